#pragma once
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

class KelUISearchAnimalTypeOption;
class KelUIMapMenu;

/// The map's species search: one option per species with its price or its locks; a paid search
/// opens a location of three animals of that species that never expires.
class KelUIMapSearchScreen : public engine::Component {
public:
    using AnimalSearchEvenetHandler = void(Species);

    /// Makes one option under the container.
    std::function<KelUISearchAnimalTypeOption*(engine::GameObject* container)> searchAnimalTypeOptionTemplate;
    /// The scrolled content holding the options.
    engine::GameObject* optionsContainer = nullptr;
    std::vector<KelUISearchAnimalTypeOption*> searchAnimalTypeOptions;
    engine::Signal<Species> onAnimalSearchOk;
    engine::Signal<Species> onAnimalSearchFailed;
    /// The map menu the search belongs to.
    KelUIMapMenu* mapMenu = nullptr;

    void Show();
    void Hide();
    void OnBackButtonClicked();
    void OnOptionClick(KelUISearchAnimalTypeOption* option);
    /// False (the failed callback raised, the build-cage screen open) when every built cage is taken.
    bool CageNumberCheck(Species species);
    /// False (the car pop-up open) when the car is below the level.
    bool CarLevelCheck(int requiredCarLevel);
    /// Shows the price 0 on option i (display only).
    void SetOptionButtonFreePrice(int i);
    /// A search for rabbits without payment (test aid).
    void TestSearchForRabbits();
    engine::Connection RegisteAnimalSearchOkEvent(std::function<void(Species)> action);
    engine::Connection RegisterAnimalSearchFailedEvent(std::function<void(Species)> action);

    /// The species offered, in the order shown: with the car gating on, every species the catalogue
    /// shows in the search that some car level carries, else cats, dogs, rabbits and a mix; by price.
    static std::vector<Species> SpeciesToShow(bool& allUnlocked);
    /// The species of a search location: a random mix for Unknown, else the species alone.
    static std::vector<Species> SearchSpecies(Species species);
};
