/*
 * Fills the developer page's lists from the animal catalogue and the track settings, and starts a
 * test run from what is chosen in them. The options hold the catalogue keys and track ids
 * themselves, so the chosen text can be used directly for the lookup.
 */
#include "game/agility/championship/KelDevMenuChampionshipElement.h"

#include <string>
#include <vector>

#include "engine/ui/ui_controls.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/It.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/ui/KelUIController.h"

namespace {
std::string Selected(const engine::Dropdown* list) {
    // An empty list has value 0 but no option 0, so the range is checked against the options; the
    // result is then an empty string.
    if (!list || list->value() < 0 || list->value() >= static_cast<int>(list->options().size())) return {};
    return list->options()[static_cast<std::size_t>(list->value())];
}
}  // namespace

void KelDevMenuChampionshipElement::Setup() {
    KelGameManager* gm = KelGameManager::instance.get();
    std::vector<std::string> models;
    if (gm && gm->animalFactory)
        for (const auto& [key, so] : gm->animalFactory->Animals)
            if (so.CanParticipateInChampionship) models.push_back(key);
    // Setup runs on each enable, so the lists are replaced and the choice goes back to the first
    // entry.
    for (engine::Dropdown* list : animalDropdowns)
        if (list) {
            list->setOptions(models);
            list->setValueWithoutNotify(0);
        }
    std::vector<std::string> tracks;
    if (gm && gm->championshipController)
        for (const KelChampionshipLevelSo* level : gm->championshipController->Settings().Levels) tracks.push_back(level->Id);
    if (mapDropdown) {
        mapDropdown->setOptions(tracks);
        mapDropdown->setValueWithoutNotify(0);
    }
}

void KelDevMenuChampionshipElement::OnStartChampionshipClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelChampionshipController* manager = gm ? gm->championshipController : nullptr;
    if (!manager) return;
    KelChampionshipLevelSo* track = manager->Settings().FindLevel(Selected(mapDropdown));
    KelChampionshipPlayerAnimalData entrant;
    entrant.AnimalName = "TestName";
    const std::string model = Selected(animalDropdowns[0]);
    // A model that is not in the catalogue, such as the empty string of an empty list, leaves
    // AnimalModel at its default.
    if (gm->animalFactory && gm->animalFactory->Animals.contains(model)) entrant.AnimalModel = model;
    entrant.AnimalMaterialIndex = 0;
    // The level is a multiple of ten: a draw of 3 gives 30.
    entrant.AnimalTrainingLevel = 10 * ItNamespace::It::rand().range(1, 10);
    // The developer page closes with the options, so that the run has the screen to itself.
    if (track && gm->uiController && gm->uiController->optionsMenu) gm->uiController->optionsMenu->HideMenu();
    manager->LoadChampionship(false, nullptr, track, entrant);
}
