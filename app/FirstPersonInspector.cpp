/*
 * Collects the first-person mode's state into one "firstPerson" object: the player's place, what
 * the hand points at or carries, the edge arrows, the task list and the coins. AddTo looks up each
 * component in the scenes separately, so one missing part does not empty the others. The object is
 * written even when the mode is off; "chosen" and "active" tell whether its values matter. Keys
 * that need a missing component are mostly left out, so readers should test for them.
 */
#include "app/FirstPersonInspector.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/KelAnimal.h"
#include "game/fpp/FPPCoinList.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorial.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/ShitMarkers.h"
#include "game/fpp/TaskUI.h"

using nlohmann::ordered_json;

namespace {
// Rows of type None are filtered out before this is called, so a "None" in the dump means a task
// type that has no case here.
const char* TaskName(FPPTasks t) {
    switch (t) {
        case FPPTasks::CollectCoins: return "CollectCoins";
        case FPPTasks::PickUpPoop: return "PickUpPoop";
        case FPPTasks::ThrowAwayPoop: return "ThrowAwayPoop";
        case FPPTasks::WashAnimal: return "WashAnimal";
        case FPPTasks::CleanCages: return "CleanCages";
        case FPPTasks::FeedAnimals: return "FeedAnimals";
        case FPPTasks::WaterAnimals: return "WaterAnimals";
        default: return "None";
    }
}
ordered_json Vec(engine::Vector3 v) { return ordered_json::array({v.x, v.y, v.z}); }
}  // namespace

void FirstPersonInspector::AddTo(ordered_json& dump) {
    using engine::SceneManager;
    ordered_json o;
    auto* toggle = SceneManager::findObjectOfType<FPPToggle>(true);
    auto* hand = SceneManager::findObjectOfType<FPPInteractions>(true);
    auto* mobility = SceneManager::findObjectOfType<FPPMobility>(true);
    o["chosen"] = toggle && toggle->IsFFPEnabled();
    o["active"] = toggle && toggle->IsFPPActive();
    // Without a body there is no "position" or "heading" key at all.
    if (mobility && mobility->Body) {
        const auto& t = mobility->Body->transform();
        o["position"] = Vec(t.position());
        o["heading"] = t.eulerAngles().y;
    }
    // 0 can mean the first stage or no tutorial.
    o["tutorialStage"] = mobility && mobility->Tutorial ? mobility->Tutorial->TutorialIndex : 0;
    if (hand) {
        o["target"] = hand->HitObjectName.empty() ? ordered_json(nullptr) : ordered_json(hand->HitObjectName);
        // The key decides whether there is a prompt, while the text shown to the player is what
        // gets written.
        o["prompt"] = hand->PromptKey.empty() ? ordered_json(nullptr) : ordered_json(hand->PromptText());
        o["hold"] = hand->CrosshairLoading;
        // The tests run in order and the first match wins: animal, then poop, then ball.
        // HeldAnimal is read only after HoldingAnimal has returned true.
        o["carrying"] = hand->HoldingAnimal() ? ordered_json("animal " + hand->HeldAnimal->AnimalID)
                        : hand->HoldingShit() ? ordered_json("poop")
                        : hand->HoldingBall() ? ordered_json("ball")
                                              : ordered_json(nullptr);
        o["freeAnimals"] = hand->FreeRoamAnimals.size();
        o["chasingBall"] = hand->ChasingAnimals.size();
    }
    // The red arrows at the screen's edge: canvas point from the centre, turn in degrees, scale.
    ordered_json markers = ordered_json::array();
    if (auto* arrows = SceneManager::findObjectOfType<ShitMarkers>(true))
        for (const auto& m : arrows->Markers)
            if (auto* marker = m.get()) {
                // An arrow without a RectTransform is still listed, with a default position, so
                // its angle and scale are not lost.
                const auto* rect = marker->getComponent<engine::RectTransform>();
                const engine::Vector2 at = rect ? rect->anchoredPosition() : engine::Vector2{};
                markers.push_back({{"position", ordered_json::array({at.x, at.y})},
                                   {"angle", marker->transform().localEulerAngles().z},
                                   {"scale", marker->transform().localScale().x}});
            }
    o["markers"] = markers;
    ordered_json tasks = ordered_json::array();
    // "tasks" is written even without a list, as an empty array, but "poopTutorialDone" is not.
    if (auto* list = SceneManager::findObjectOfType<FPPTaskList>(true)) {
        for (auto* row : list->UITasks)
            if (row->TaskType != FPPTasks::None)
                tasks.push_back({{"task", TaskName(row->TaskType)}, {"progress", row->Progress()}, {"done", row->IsDone()}});
        o["poopTutorialDone"] = list->Tutorial && list->Tutorial->ThrowPoopComplete;
    }
    o["tasks"] = tasks;
    if (auto* coins = SceneManager::findObjectOfType<FPPCoinList>(true)) {
        o["coinsOut"] = coins->ActiveCoins();
        o["coinsCollected"] = coins->CollectedCoins;
        // Derived from the refresh limit: with a limit of 10 and 3 collected it gives 7, whatever
        // number is out now.
        o["coinsLeftToday"] = FPPCoinList::CoinsPerRefresh - coins->CollectedCoins;
    }
    dump["firstPerson"] = o;
}
