/*
 * Gathers the state of the agility pen into one "agility" object: slots with their animals,
 * nutriments, open screens, the current championship, the map marker and the newsletter card.
 * AddTo writes null and stops when there is no pen controller; past that point the game manager is
 * known to exist, so the helpers take it by reference. Each helper follows its own chain of UI
 * pointers and falls back to null or an empty array when a link is missing. The data is read from
 * both the controllers and the widgets, so a script can compare the game's state with what the
 * screen shows.
 */
#include "app/AgilityInspector.h"

#include <string>

#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

using nlohmann::ordered_json;

namespace {

// Turns the bar's fill colour back into a word by comparing it with the controller's own
// constants, so the thresholds behind the colour are not repeated here. "red" is the fallback: a
// colour matching neither the high nor the medium constant gets it too.
const char* BarColour(const KelAnimalChampionshipController& s) {
    const engine::Color c = s.GetTrainingLevelBarColor();
    // The comparison is exact and leaves out alpha, so a faded bar keeps its name, but a tinted or
    // blended one would fall through to "red".
    const auto same = [&c](engine::Color o) { return c.r == o.r && c.g == o.g && c.b == o.b; };
    if (same(KelAnimalChampionshipController::highTrainingLevelFillColor)) return "green";
    if (same(KelAnimalChampionshipController::mediumTrainingLevelFillColor)) return "yellow";
    return "red";
}

// Gives null for an empty slot. An animal whose model or championship controller is missing yields
// just "id" and "name", so a reader must allow for the training keys being absent.
ordered_json Animal(KelAnimal* animal) {
    if (!animal) return nullptr;
    ordered_json a;
    a["id"] = animal->AnimalID;
    a["name"] = animal->Name();
    const KelAnimalChampionshipController* s = animal->MyModel ? animal->MyModel->MyChampionshipController : nullptr;
    if (!s) return a;
    a["trainingLevel"] = s->TrainingLevel;
    a["firstNutrimentChecked"] = s->FirstNutrimentChecked;
    a["firstTrainingChecked"] = s->FirstTrainingChecked;
    a["ready"] = s->IsReadyForChampionship();
    a["bar"] = BarColour(*s);
    a["started"] = s->StartedChampionshipsCount;
    a["completed"] = s->CompletedChampionshipsCount;
    a["won"] = s->WonChampionshipsCount;
    return a;
}

ordered_json Nutriment(const KelNutriment& n) {
    return {{"price", n.GoldCoinsPrice}, {"boost", n.TrainingLevelBoost}, {"extraGoldCoins", n.ExtraGoldCoins}};
}

// The agility screens shown now, by canvas name.
ordered_json OpenViews(const KelGameManager& gm) {
    ordered_json open = ordered_json::array();
    const BUI::UIMasterCanvas* master = gm.uiController ? gm.uiController->masterCanvas : nullptr;
    if (!master) return open;
    // Canvases outside the list below are passed over, so a new agility screen stays out of the
    // dump until its canvas name is added there. The names must match exactly, case included.
    for (const BUI::UICanvas* canvas : master->FindVisibleCanvases()) {
        const std::string& name = canvas->CanvasName();
        for (const char* agility : {"UI_TrainForAgilityChampionship", "UI_SelectNutrimentView", "UI_FinishedNutrimentView",
                                    "UI_NoEmptyAgilitySlotPopup", "UI_ChampionshipCageAnimalDetails",
                                    "UI_ChampionshipAnimalsView", "UI_GoToChampionshipView", "UI_GoToDinoTrainingView"})
            if (name == agility) open.push_back(name);
    }
    return open;
}

// The rescue map's agility marker while a player can see it: its look and the path to tap.
ordered_json Marker(const KelGameManager& gm) {
    const KelUIMapMenu* map = gm.uiController ? gm.uiController->mapMenu : nullptr;
    const KelUIAgilityMarker* marker = map ? map->agilityMarker : nullptr;
    // A marker that is hidden itself or sits under a hidden parent counts as not shown.
    if (!marker || !marker->gameObject().activeInHierarchy()) return nullptr;
    // The padlock's own switch decides the look; a marker without a padlock object reads as
    // "default".
    const bool gray = marker->padlock && marker->padlock->activeSelf();
    return {{"look", gray ? "gray" : "default"},
            {"text", marker->unlockAtText ? marker->unlockAtText->text() : std::string()},
            {"path", "MapMenu/AgilityMarker/Button"}};
}

// The newsletter's championship card while it shows: `current` (prize and time left) or `upcoming`.
ordered_json Card(const KelGameManager& gm) {
    const KelUINewsletterScreen* letter = gm.uiController ? gm.uiController->NewsletterScreen : nullptr;
    if (!letter) return nullptr;
    for (const auto& tab : letter->tabController.tabs) {
        // The cast picks out the lost pets tab: another kind of content, or a null one, gives null
        // and the loop moves on.
        const auto* losts = dynamic_cast<const KelUILostsTabContent*>(tab.TabContent);
        const KelUINewsletterChampionshipElement* card = losts ? losts->championshipElement : nullptr;
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        // The card has no explicit state to read, so the visible "starts in" label is what marks
        // it as upcoming. The same flag then picks which label supplies "time".
        const bool upcoming = card->startsInText && card->startsInText->gameObject().activeSelf();
        const engine::TextLabel* time = upcoming ? card->startsInText : card->endsInText;
        // The first visible card ends the search. Its "path" is null while the button is missing
        // or switched off, which tells a script there is nothing to tap.
        return {{"look", upcoming ? "upcoming" : "current"},
                {"prize", card->goldCoinsPrizeText ? card->goldCoinsPrizeText->text() : std::string()},
                {"time", time ? time->text() : std::string()},
                {"path", card->button && card->button->activeSelf() ? ordered_json("ChampionshipElement/Button")
                                                                     : ordered_json(nullptr)}};
    }
    return nullptr;
}

}  // namespace

void AgilityInspector::AddTo(ordered_json& dump) {
    const KelGameManager* gm = KelGameManager::instance.get();
    const KelAgilityPenController* pen = gm ? gm->AgilityPenController : nullptr;
    if (!pen) {
        dump["agility"] = nullptr;
        return;
    }
    ordered_json o;
    ordered_json slots = ordered_json::array();
    // Null slots are dropped, so a place in this array need not equal the place in the pen; use
    // "id".
    for (const KelAgilityPenSlot* slot : pen->slots)
        if (slot) slots.push_back({{"id", slot->Id()}, {"animal", Animal(slot->Animal())}});
    o["slots"] = slots;
    o["viewed"] = pen->AnimalOnAdoptionPoint() ? ordered_json(pen->AnimalOnAdoptionPoint()->AnimalID) : ordered_json(nullptr);
    o["nutriments"] = {{"normal", Nutriment(pen->Settings().NormalNutriment)},
                       {"super", Nutriment(pen->Settings().SuperNutriment)}};
    o["views"] = OpenViews(*gm);
    const KelChampionshipController* c = gm->championshipController;
    const KelChampionshipSo* current = c ? c->CurrentChampionship() : nullptr;
    // A non-null `current` implies a non-null `c`, which is why the reset time can be read without
    // another test.
    o["championship"] = current ? ordered_json{{"prize", current->GoldCoinsPrize},
                                               {"fee", current->ParticipateGoldCoinsPrice},
                                               {"resetTime", c->ChampionshipResetDateTime().toIsoString()}}
                                : ordered_json(nullptr);
    o["marker"] = Marker(*gm);
    o["card"] = Card(*gm);
    dump["agility"] = o;
}
