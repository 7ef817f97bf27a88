/*
 * Builds the "training" part of the dump from the live game, reading the trainer first, then its
 * scene, then the scene's UI. Each layer may be missing: no trainer makes the whole value null, no
 * scene ends the object at a null "phase", and missing UI only turns the hint and summary null.
 * The helpers in the unnamed namespace turn enums, labels and the summary view into plain JSON
 * values.
 */
#include "app/TrainingInspector.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"
#include "game/agility/jumprunner/KelDinoTrainingUIController.h"
#include "game/agility/jumprunner/KelDinoTrainingUISummaryView.h"
#include "game/agility/jumprunner/KelDinoTrainingUITutorialView.h"
#include "game/core/KelGameManager.h"
#include "game/ui/UIButton.h"

using nlohmann::ordered_json;
using Scene = KelDinoTrainingSceneController;

namespace {
// `places` is a multiplier, not a digit count: 1000 keeps three decimals (1.23456 becomes 1.235)
// and 100 keeps two.
double Round(double v, double places = 1000.0) { return std::round(v * places) / places; }

// The switch has no default, so a value outside the listed phases falls through to the empty
// string at the end and the result is never null.
const char* PhaseName(Scene::Phase p) {
    switch (p) {
        case Scene::Phase::Idle: return "Idle";
        case Scene::Phase::Prepared: return "Prepared";
        case Scene::Phase::Running: return "Running";
        case Scene::Phase::Ended: return "Ended";
        case Scene::Phase::Summary: return "Summary";
        case Scene::Phase::Left: return "Left";
    }
    return "";
}

const char* TutorialPhaseName(Scene::TutorialPhase p) {
    switch (p) {
        case Scene::TutorialPhase::None: return "None";
        case Scene::TutorialPhase::SmallObstacles: return "SmallObstacles";
        case Scene::TutorialPhase::TapToJump: return "TapToJump";
        case Scene::TutorialPhase::BigObstacles: return "BigObstacles";
        case Scene::TutorialPhase::DoubleTapToJumpHigher: return "DoubleTapToJumpHigher";
        case Scene::TutorialPhase::Done: return "Done";
    }
    return "";
}

// A missing label and one hidden by itself or a parent both give "", so text left over on a hidden
// label is not reported.
std::string Text(const engine::Ref<engine::TextLabel>& label) {
    return label && label->gameObject().activeInHierarchy() ? label->text() : std::string();
}

// Returns JSON null while the view is missing or hidden, so a reader can tell "no summary on
// screen" from a summary with empty texts.
ordered_json Summary(const KelDinoTrainingUISummaryView* view) {
    if (!view || !view->gameObject().activeInHierarchy()) return nullptr;
    ordered_json s;
    s["success"] = view->successRibbon && view->successRibbon->activeSelf();
    s["distance"] = Text(view->distanceText);
    s["time"] = Text(view->timeText);
    s["level"] = Text(view->trainingLevelPercentText);
    s["gain"] = Text(view->gainTrainingLevelText);
    // Null means the bonus group is off; an empty string means the group is on but its label is
    // missing or hidden.
    s["bonus"] = view->bonusGainTrainingLevelGroup && view->bonusGainTrainingLevelGroup->activeSelf()
                     ? ordered_json(Text(view->bonusGainTrainingLevelGroupText))
                     : ordered_json(nullptr);
    // Gates the cost and the video mark below: with the button hidden, the cost is null and the
    // video flag false whatever their own objects say.
    const bool again = view->trainAgainButton && view->trainAgainButton->gameObject().activeInHierarchy();
    s["trainAgain"] = again;
    s["trainAgainCost"] = again && view->trainAgainCostText && view->trainAgainCostText->gameObject().activeSelf()
                              ? ordered_json(view->trainAgainCostText->text())
                              : ordered_json(nullptr);
    s["trainAgainVideo"] = again && view->trainAgainVideoMark && view->trainAgainVideoMark->activeSelf();
    return s;
}
}  // namespace

void TrainingInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelDinoTrainingController* trainer = gm ? gm->dinoTrainingController : nullptr;
    if (!trainer) {
        dump["training"] = nullptr;
        return;
    }
    ordered_json t;
    t["active"] = trainer->IsDinoTrainingActive;
    // Looked up separately from the active flag, so the two can differ in a dump.
    t["sceneLoaded"] = engine::SceneManager::getSceneByName(KelDinoTrainingController::DinoTrainingSceneName) != nullptr;
    t["timeScale"] = Round(engine::Time::timeScale());
    t["gravity"] = Round(engine::Physics::gravity().y);
    const auto& record = trainer->currentDinoTrainingPlayerAnimalData;
    // Pairs that start with a string make nlohmann build an object here, not an array of arrays.
    t["record"] = record ? ordered_json{{"animal", record->AnimalId}, {"level", record->AnimalTrainingLevel},
                                        {"gain", record->TrainingLevelGain}, {"maxGain", record->MaxPossibleTrainLevelGain}}
                         : ordered_json(nullptr);
    // The training level of every pen animal, which a training raises when it is left.
    ordered_json levels = ordered_json::object();
    // `gm` needs no check here, since a non-null trainer can only have come from it. Each step
    // from animal to championship controller is checked, and an animal lacking one is skipped. If
    // two share an AnimalID, the later level replaces the earlier.
    if (gm->animalController)
        for (KelAnimal* a : gm->animalController->animalsInAgilityPenSlots())
            if (a && a->MyModel && a->MyModel->MyChampionshipController)
                levels[a->AnimalID] = a->MyModel->MyChampionshipController->TrainingLevel;
    t["penLevels"] = levels;
    const Scene* scene = trainer->SceneController();
    // `t` must be stored before this early return, or the fields gathered so far would be lost.
    // The keys after "phase" are then absent.
    if (!scene) {
        t["phase"] = nullptr;
        dump["training"] = t;
        return;
    }
    t["phase"] = PhaseName(scene->phase());
    t["tutorial"] = scene->activeTutorial;
    t["tutorialPhase"] = TutorialPhaseName(scene->tutorialPhase());
    t["progress"] = Round(scene->runProgress);
    t["runTime"] = Round(scene->runTime, 100.0);
    t["grounded"] = scene->isAnimalGrounded;
    t["jumpsLeft"] = scene->JumpsLeft();
    t["jumps"] = scene->jumpsMade;
    // Comes from the scene's own animal data and falls back to 0, whereas the gain under "record"
    // is read from the trainer's record.
    t["gain"] = scene->playerAnimalData ? scene->playerAnimalData->TrainingLevelGain : 0;
    t["speedUp"] = Round(scene->speedUpProgress);
    const engine::Vector3 at = scene->AnimalPosition();
    t["animal"] = {{"x", Round(at.x)}, {"y", Round(at.y)}};
    float distance = 0;
    bool big = false;
    // The call fills `distance` and `big` as the condition, so both are set before the object is
    // built from them. When it returns false, the result is null and their values go unused.
    t["nextObstacle"] = scene->NextObstacle(distance, big) ? ordered_json{{"distance", Round(distance)}, {"big", big}}
                                                             : ordered_json(nullptr);
    const KelDinoTrainingUIController* ui = scene->uiController.get();
    const KelDinoTrainingUITutorialView* hint = ui ? ui->tutorialView.get() : nullptr;
    // Indexed by ShownStage(), so the order must match its numbers 0 to 2: stage 1 reads
    // "DoubleTapToJumpHigher". A new stage needs its name added here.
    static const char* const stages[] = {"TapToJump", "DoubleTapToJumpHigher", "TapToStart"};
    // The check for a negative stage has to come before the array is indexed; a negative stage or
    // a hidden view gives null.
    t["hint"] = hint && hint->gameObject().activeInHierarchy() && hint->ShownStage() >= 0
                    ? ordered_json(stages[hint->ShownStage()])
                    : ordered_json(nullptr);
    t["summary"] = Summary(ui ? ui->summaryView.get() : nullptr);
    dump["training"] = t;
}
