#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/map/KelLocationRoulette.h"

namespace engine {
class Image;
}
class KelMapLocation;
class KelUIMapMenu;

/// One location of the map: its three animals with their chances, the boosts, the rescue
/// draw with its roulette, the paid redraw and the trip of the drawn animal to the shelter.
class KelUILocationScreen : public engine::Component {
public:
    /// Where the screen is: the animals and chances, the draw running, the drawn animal shown.
    enum class State { Choosing, Drawing, Found };

    static constexpr std::uint32_t BoostPrice = 5;
    static constexpr std::uint32_t RedrawPrice = 15;

    std::string highlightedBackground = "HighlightedAnimalBackground";
    std::string highlightedLabel = "HighlightedNameLabel";
    std::string normalBackground = "AnimalCardBackground";
    std::string normalLabel = "NameLabel";
    std::string greenBackground = "GreenLocationBackground";
    std::string orangeBackground = "OrangeLocationBackground";
    std::string purpleBackground = "PurpleLocationBackground";
    /// Carries the screen's background image.
    engine::GameObject* background = nullptr;
    /// One element per animal slot: "NameLabel" (its text in "NameLabel/Text"), "AnimalPreviewMask"
    /// (the portrait and "AnimalPreviewMask/Chance"), "Chance", "Background" and "BoostButton".
    std::array<engine::GameObject*, 3> animalElements{};
    engine::GameObject* RescueAnimalButton = nullptr;
    engine::GameObject* AfterFoundButtons = nullptr;
    engine::GameObject* BackButton = nullptr;
    /// The map menu this screen belongs to.
    KelUIMapMenu* mapMenu = nullptr;
    float highlightedScale = 1.2f;
    /// The roulette's duration in seconds.
    float animalDrawAnimaitonDuration = 4.f;

    void Show(std::shared_ptr<KelMapLocation> location);
    void Hide();
    void UpdateGUI();
    void OnIncreaseChanceButtonClicked(int index);
    void OnRescueAnimalButtonClicked();
    void OnTryAgainButtonClicked();
    /// Takes the drawn animal into a free cage and opens its details; with no cage free the
    /// build-cage screen opens and the drawn animal waits here.
    void OnTakeToShelterButtonClicked();
    void OnBackButtonClicked();
    void HighlightAnimalSlot(int slot);
    /// The drawn animal shown with the redraw and take buttons; `restored` after a trip to the
    /// build-cage screen, when the back button leads to the map (the draw waits there for a cage).
    void ShowFound(bool restored = false);

    const std::shared_ptr<KelMapLocation>& CurrentLocation() const { return currentLocation; }
    State CurrentState() const { return state; }
    const KelLocationRoulette& Roulette() const { return roulette; }
    static const char* StateName(State state);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void SetChanceText(int slot);
    /// The chances and the found animal's word in the current language.
    void Relocalize();
    void SetNormalLook();
    void StartRoulette(int drawn);
    engine::Routine RunRoulette();
    void SetOnElements(const char* child, bool active);

    std::shared_ptr<KelMapLocation> currentLocation;
    State state = State::Choosing;
    bool restoredFound = false;
    KelLocationRoulette roulette;
    engine::ScopedConnection languageListener;
};
