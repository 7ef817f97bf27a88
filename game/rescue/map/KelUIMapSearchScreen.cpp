/*
 * Runs the map's species search from building the option list to opening a location. Show fills a
 * reusable pool of options, locking species by player and car level, and routes their clicks to
 * OnOptionClick. A click passes the level, cage and car checks before coins are taken; then the
 * screen hides and the map menu opens a temporary location. Two signals tell subscribers how a
 * search ended, though not every refusal raises the failed one.
 */
#include "game/rescue/map/KelUIMapSearchScreen.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/animals/SpeciesNames.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUISearchAnimalTypeOption.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// Null means no car gating, either because there is no car controller or because its system is
// off. A non-null result also proves that the game manager exists, so callers may then use gm()
// unchecked.
KelCarController* gatingCar() {
    KelCarController* car = gm() ? gm()->carController : nullptr;
    return car && car->SystemEnabled() ? car : nullptr;
}
int price(Species s) {
    return gm() && gm()->SpeciesController ? gm()->SpeciesController->GetSpeciesProperties(s).SearchProperties.CoinsPrice
                                           : 0;
}
}  // namespace

std::vector<Species> KelUIMapSearchScreen::SpeciesToShow(bool& allUnlocked) {
    std::vector<Species> species;
    KelCarController* car = gatingCar();
    allUnlocked = !car;
    if (car) {
        if (const KelSpeciesController* catalogue = gm()->SpeciesController)
            for (Species s : catalogue->Species())
                // A species that no car level carries cannot be rescued, so it is not offered.
                if (catalogue->GetSpeciesProperties(s).SearchProperties.ShowInSearchMenu &&
                    car->GetRequiredCarLevelForSpecies({s}) != KelCarController::Unreachable)
                    species.push_back(s);
    } else {
        species = {Species::Cat, Species::Dog, Species::Rabbit, Species::Unknown};
    }
    // The stable sort keeps equally priced species in their earlier order. Without a species
    // controller each price is 0, so the fixed list stays cat, dog, rabbit, mix.
    std::stable_sort(species.begin(), species.end(), [](Species a, Species b) { return price(a) < price(b); });
    return species;
}

std::vector<Species> KelUIMapSearchScreen::SearchSpecies(Species species) {
    if (species != Species::Unknown) return {species};
    // Draws 0, 1 and 2 each have their own mix; every other draw falls to cats and dogs.
    switch (engine::Random::global().range(0, 10)) {
        case 0: return {Species::Cat, Species::Dog, Species::Rabbit};
        case 1: return {Species::Dog, Species::Rabbit};
        case 2: return {Species::Cat, Species::Rabbit};
        default: return {Species::Cat, Species::Dog};
    }
}

void KelUIMapSearchScreen::Show() {
    gameObject().setActive(true);
    bool allUnlocked = false;
    const std::vector<Species> species = SpeciesToShow(allUnlocked);
    // The pool only grows: with 4 options and 6 species two more are made, and a later list of 4
    // leaves the last two inactive. A template that returns null ends the loop, which would
    // otherwise never finish.
    while (searchAnimalTypeOptions.size() < species.size() && searchAnimalTypeOptionTemplate && optionsContainer)
        if (KelUISearchAnimalTypeOption* o = searchAnimalTypeOptionTemplate(optionsContainer))
            searchAnimalTypeOptions.push_back(o);
        else
            break;
    std::string names;
    for (Species s : species) names += (names.empty() ? "" : ",") + SpeciesName(s);
    KelLogger::Log("speciesToShow.Count " + std::to_string(species.size()) + " " + names);
    KelLogger::Log("searchAnimalTypeOptions.Count " + std::to_string(searchAnimalTypeOptions.size()));
    KelMapController* map = gm() ? gm()->mapController : nullptr;
    KelCarController* car = gatingCar();
    const int playerLevel = gm() ? static_cast<int>(gm()->Level()) : 1;
    for (std::size_t i = 0; i < searchAnimalTypeOptions.size(); ++i) {
        KelUISearchAnimalTypeOption* option = searchAnimalTypeOptions[i];
        option->gameObject().setActive(i < species.size());
        if (i >= species.size()) continue;
        const Species s = species[i];
        const bool alwaysOpen = s == Species::Cat || s == Species::Dog || s == Species::Rabbit ||
                                s == Species::Unknown || s == Species::SpecialOther;
        if (allUnlocked || alwaysOpen || !car) {
            option->SetSpecies(s);
        } else {
            // Stays 0, meaning no player level limit, when no range lists the species. Otherwise
            // the first range that contains it decides: one starting at level 5 requires level 5.
            int playerRequired = 0;
            if (map)
                for (const auto& [range, rangeSpecies] : map->Settings.SpeciesByLevelRange)
                    if (std::find(rangeSpecies.begin(), rangeSpecies.end(), s) != rangeSpecies.end()) {
                        playerRequired = range.Min;
                        break;
                    }
            const int carRequired = car->GetRequiredCarLevelForSpecies({s});
            // Either shortfall locks the option, and both levels are handed over. For example, a
            // level 6 player with a level 2 car sees a species that needs 5 and 3 as locked,
            // because of the car alone.
            if (playerLevel < playerRequired || car->CarLevel() < carRequired)
                option->SetSpecies(s, playerRequired, carRequired);
            else
                option->SetSpecies(s);
        }
        option->SetOnClick([this](KelUISearchAnimalTypeOption* o) { OnOptionClick(o); });
    }
    if (auto* content = optionsContainer ? optionsContainer->getComponent<engine::RectTransform>() : nullptr)
        content->setAnchoredPosition({0, 0});
}

void KelUIMapSearchScreen::Hide() {
    gameObject().setActive(false);
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui) return;
    if (ui->masterCanvas) ui->masterCanvas->Hide("UI_MapSearchMenu");
    ui->ShowMapMenu(false);
}

void KelUIMapSearchScreen::OnBackButtonClicked() { Hide(); }

// Equal counts mean no free cage: 3 active cages with 3 caged animals refuse, 3 with 2 pass. If a
// manager needed for counting is absent, the search is let through.
bool KelUIMapSearchScreen::CageNumberCheck(Species species) {
    KelGameManager* g = gm();
    if (!g || !g->cageManager || !g->animalController) return true;
    if (g->cageManager->NumberOfActiveCages() != g->animalController->GetNumberOfAnimalsInCages()) return true;
    onAnimalSearchFailed.emit(species);
    if (g->uiController) g->uiController->ShowBuildCageScreen();
    return false;
}

// Raises no failed signal, unlike the cage check and a refused payment; the upgrade pop-up is the
// only reaction.
bool KelUIMapSearchScreen::CarLevelCheck(int requiredCarLevel) {
    KelCarController* car = gm() ? gm()->carController : nullptr;
    if (!car || car->CarLevel() >= requiredCarLevel) return true;
    KelUIController* ui = gm()->uiController;
    if (ui && ui->carUpgradePopup) ui->carUpgradePopup->Show(true, UIScreen::MapSearchMenu);
    return false;
}

void KelUIMapSearchScreen::OnOptionClick(KelUISearchAnimalTypeOption* option) {
    if (!option) return;
    KelMapController* map = gm() ? gm()->mapController : nullptr;
    if (!map || !mapMenu) return;
    // During the agility tutorial whichever option is clicked leads to the tutorial's location,
    // with no level or cage check here, no payment and no signal.
    if (KelMapController::AgilityTutorialActive()) {
        Hide();
        mapMenu->ShowLocationScreen(map->GetLocationForAgilityTutorial());
        return;
    }
    // Too low a player level ends the click silently. An option locked only by the car goes on, so
    // that CarLevelCheck can offer the upgrade.
    if (static_cast<int>(gm()->Level()) < option->PlayerRequiredLevel) return;
    const Species species = option->Species;
    if (!CageNumberCheck(species)) return;
    if (!CarLevelCheck(option->CarRequiredLevel)) return;
    // Payment comes after the checks, so a refused search costs nothing. The amount is read from
    // the species' properties, not from the text on the option.
    if (!KelGameManager::PayGoldCoins(price(species), true)) {
        onAnimalSearchFailed.emit(species);
        return;
    }
    // Hide also calls ShowMapMenu, so it has to run before the location screen is opened.
    Hide();
    mapMenu->ShowLocationScreen(map->GenerateTemporaryLocation(SearchSpecies(species)));
    onAnimalSearchOk.emit(species);
}

// An index outside the pool is ignored. A click still charges the full price, and the next Show
// writes the real price back on an unlocked option.
void KelUIMapSearchScreen::SetOptionButtonFreePrice(int i) {
    if (i >= 0 && i < static_cast<int>(searchAnimalTypeOptions.size())) searchAnimalTypeOptions[i]->SetPrice(0);
}

void KelUIMapSearchScreen::TestSearchForRabbits() {
    KelMapController* map = gm() ? gm()->mapController : nullptr;
    // Unknown is only the value the failed signal would carry; the location is asked for with
    // rabbits directly. Success raises no signal here.
    if (!map || !mapMenu || !CageNumberCheck(Species::Unknown)) return;
    Hide();
    mapMenu->ShowLocationScreen(map->GenerateTemporaryLocation({Species::Rabbit}));
}

engine::Connection KelUIMapSearchScreen::RegisteAnimalSearchOkEvent(std::function<void(Species)> action) {
    return onAnimalSearchOk.connect(std::move(action));
}

engine::Connection KelUIMapSearchScreen::RegisterAnimalSearchFailedEvent(std::function<void(Species)> action) {
    return onAnimalSearchFailed.connect(std::move(action));
}
