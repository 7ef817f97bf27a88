/*
 * Takes the wash camera's field of view from the washed animal's model when a wash starts and
 * restores the default when it finishes. The change at the start waits in a routine until the end
 * of the frame, so both phases first cancel one that is still pending.
 */
#include "game/care/WashCameraZoom.h"

#include <cstdio>

#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"

namespace {
std::string Describe(float fov, MinigamePhase phase, const std::string& animal) {
    char text[160];
    std::snprintf(text, sizeof text, "Wash Camera FOV: %g, phase: %d, animal: %s", fov, static_cast<int>(phase),
                  animal.c_str());
    return text;
}
}  // namespace

void WashCameraZoom::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    // The registration is tried only here, so without a controller at this moment the view does
    // not react to washes.
    if (!gm || !gm->minigameController) return;
    washed_ = gm->minigameController->RegisterWashEvents(
        [this](std::uint8_t previous, std::uint8_t current, MinigamePhase phase, KelAnimal* animal) {
            OnWash(previous, current, phase, animal);
        });
}

void WashCameraZoom::OnWash(std::uint8_t, std::uint8_t, MinigamePhase phase, KelAnimal* animal) {
    if (phase == MinigamePhase::Start) {
        if (delay.running()) stopRoutine(delay);
        if (!isActiveAndEnabled()) return;
        // The values go in as parameters because a coroutine keeps copies of those, while captures
        // would vanish with the temporary lambda. The Ref lets the routine notice an animal
        // destroyed during the wait.
        delay = startRoutine([](WashCameraZoom* self, engine::Ref<KelAnimal> washed,
                                MinigamePhase p) -> engine::Routine {
            co_await engine::endOfFrame();
            self->CurrentAnimal = washed ? washed->ModelName : std::string();
            if (self->WashCamera && washed && washed->MyModel) {
                self->WashCamera->setFieldOfView(washed->MyModel->WashCameraFOV());
                KelLogger::Log(Describe(self->WashCamera->fieldOfView(), p, self->CurrentAnimal));
            }
        }(this, animal, phase));
    } else if (phase == MinigamePhase::Finished) {
        // A change still waiting would otherwise override the default restored below.
        if (delay.running()) stopRoutine(delay);
        if (WashCamera) {
            WashCamera->setFieldOfView(DefaultCameraFOV);
            KelLogger::Log(Describe(DefaultCameraFOV, phase, CurrentAnimal));
        }
    }
}
