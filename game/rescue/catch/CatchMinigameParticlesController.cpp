/*
 * Drives three effects from the pet's state, polled each frame once the spawn event has supplied
 * the pet. The sad and happy effects follow the pet while their state lasts and stop when it ends.
 * The finished effect is placed only at the moment it starts.
 */
#include "game/rescue/catch/CatchMinigameParticlesController.h"

#include "game/care/KelParticleSystem.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"

using AnimalState = CatchMinigameAnimal::CatchAnimalState;

namespace {
void Follow(KelParticleSystem* effect, bool on, engine::Vector3 at) {
    if (!effect) return;
    if (on) {
        effect->transform().setPosition(at);
        // Runs each frame, so Play is issued only when the effect is idle, while the position is
        // refreshed every time.
        if (!effect->isPlaying()) effect->Play();
    } else if (effect->isPlaying()) {
        effect->Stop();
    }
}
}  // namespace

void CatchMinigameParticlesController::start() {
    spawned = engine::Messenger::global().subscribe<CatchMinigameAnimalSpawnedEvent>(
        [this](const CatchMinigameAnimalSpawnedEvent& e) { Animal = e.Animal; });
}

void CatchMinigameParticlesController::onDestroy() { spawned.reset(); }

void CatchMinigameParticlesController::update() {
    if (!Animal) return;
    const engine::Vector3 at = Animal->Node().position();
    Follow(SadParticles, Animal->State == AnimalState::AngryAtSnack, at);
    Follow(HappyParticles, Animal->State == AnimalState::EatingSnack, at);
    if (Animal->State == AnimalState::Caught && FinishedParticles && !FinishedParticles->isPlaying()) {
        FinishedParticles->transform().setPosition(at);
        FinishedParticles->Play();
    }
}
