/*
 * Reports the championship on two levels: the manager's schedule and unlock state, and the run
 * inside the championship scene. AddTo writes a null "championship" without a manager; otherwise
 * it fills the schedule and calls Run if the manager has a scene controller. Run reads the phase
 * first, since the phase decides whether the touch target and the result are given or null.
 * Positions come out both as world coordinates and as screen pixels, so a target outside the view
 * can still be located.
 */
#include "app/ChampionshipInspector.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "game/agility/championship/KelChampionshipCameraController.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipData.h"
#include "game/agility/championship/KelChampionshipLevel.h"
#include "game/agility/championship/KelChampionshipObstacle.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/agility/championship/KelChampionshipUIController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"

using nlohmann::ordered_json;
using Phase = KelChampionshipSceneController::Phase;

namespace {

// Mind the names: Phase::Table is the list before the race and becomes "entrants", while "table"
// stands for Phase::Result. Scripts see these words, so changing one changes the dump's format.
const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Table: return "entrants";
        case Phase::Intro: return "intro";
        case Phase::Countdown: return "countdown";
        case Phase::Running: return "running";
        case Phase::Paused: return "paused";
        case Phase::Finished: return "finished";
        case Phase::Result: return "table";
    }
    return "entrants";
}

ordered_json Point(engine::Vector3 v) { return ordered_json::array({v.x, v.y, v.z}); }

// Screen pixels (lower-left origin) of a world point the camera sees; null when behind it or off the screen.
ordered_json ScreenPixels(const engine::Camera* camera, engine::Vector3 world) {
    if (!camera) return nullptr;
    const engine::Vector3 s = camera->worldToScreenPoint(world);
    // The limits are the camera's own pixel size. The depth test comes first because points behind
    // the camera can project to plausible x and y values.
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(camera->pixelWidth()) ||
        s.y > static_cast<float>(camera->pixelHeight()))
        return nullptr;
    return ordered_json::array({std::round(s.x), std::round(s.y)});
}

ordered_json Run(const KelChampionshipSceneController& scene) {
    ordered_json run;
    const Phase phase = scene.CurrentPhase();
    run["phase"] = PhaseName(phase);
    const KelChampionshipLevel* level = scene.CurrentLevel();
    const int total = level ? static_cast<int>(level->Obstacles().size()) : 0;
    // Counts the obstacles already checked off; without a level both this and the total are 0.
    const int checked = level ? static_cast<int>(std::count_if(level->Obstacles().begin(), level->Obstacles().end(),
                                                               [](const auto* o) { return o->IsChecked(); }))
                              : 0;
    run["obstaclesChecked"] = checked;
    run["obstaclesTotal"] = total;
    const engine::Camera* camera = scene.cameraController ? scene.cameraController->Camera() : nullptr;
    const bool running = phase == Phase::Running;
    // During a run this can be null while "nextWorld" is set, when the target is off the screen.
    run["next"] = running ? ScreenPixels(camera, scene.NextTarget()) : ordered_json(nullptr);
    run["nextWorld"] = running ? Point(scene.NextTarget()) : ordered_json(nullptr);
    // With 8 obstacles this turns true at the eighth check. It is also true in a running phase
    // with no obstacles, as 0 equals 0.
    run["nextIsFinish"] = running && checked == total;
    run["animal"] = scene.Animal() ? Point(scene.Animal()->transform().position()) : ordered_json(nullptr);
    run["runTime"] = scene.RunTime();
    run["countdown"] = scene.championshipUIController ? scene.championshipUIController->CountdownText() : std::string{};
    ordered_json entrants = ordered_json::array();
    if (const KelChampionshipData* data = scene.ChampionshipData())
        for (const auto& p : data->Participants) {
            ordered_json e;
            e["player"] = p.IsPlayer;
            e["animal"] = p.AnimalName;
            e["owner"] = p.OwnerName();
            e["level"] = p.AnimalTrainingLevel;
            e["time"] = p.Time;
            // The text uses the game's own formatting, next to the raw "time" for calculations.
            e["timeText"] = KelChampionshipParticipantRunData::GetTimeString(p.Time);
            entrants.push_back(e);
        }
    run["entrants"] = entrants;
    const KelChampionshipData* data = scene.ChampionshipData();
    // The result is held back until the result phase, so a null means undecided or not yet shown,
    // not a loss.
    if (phase == Phase::Result && data)
        run["result"] = data->PlayerWins() ? "won" : "lost";
    else
        run["result"] = nullptr;
    return run;
}

}  // namespace

void ChampionshipInspector::AddTo(ordered_json& dump) {
    KelGameManager* gm = KelGameManager::instance.get();
    const KelChampionshipController* manager = gm ? gm->championshipController : nullptr;
    ordered_json c;
    if (!manager) {
        dump["championship"] = nullptr;
        return;
    }
    c["current"] = manager->CurrentChampionshipIndex();
    c["track"] = manager->ChampionshipLevelId();
    // Converted to local time, unlike "resetTime" in the agility field, so the two strings can
    // differ for the same moment.
    c["resetAt"] = manager->ChampionshipResetDateTime().toLocal().toIsoString();
    c["unlocked"] = manager->IsChampionshipUnlocked();
    // MaxValue stands for no unlock date, so it becomes null instead of a far-off date. The test
    // comes before the conversion to local time.
    c["unlockAt"] = manager->GetUnlockChampionshipDateTime() == engine::DateTime::MaxValue()
                        ? ordered_json(nullptr)
                        : ordered_json(manager->GetUnlockChampionshipDateTime().toLocal().toIsoString());
    c["previewShown"] = manager->ShowedChampionshipPreview();
    c["finished"] = manager->FinishedChampionshipCount();
    c["entryFeeHeld"] = manager->RunEntryFee();
    const KelChampionshipSceneController* scene = manager->SceneController();
    // False exactly when "run" is null.
    c["loaded"] = scene != nullptr;
    c["run"] = scene ? Run(*scene) : ordered_json(nullptr);
    dump["championship"] = c;
}
