/*
 * Turns taps into a walk and the walk into progress. IncreaseWalk raises walkCounter, while
 * CheckForProgress, called each frame, drains it, steers the animal and passes the counter on to
 * IncreaseProgress at short intervals. The constructor announces the walk with an event and
 * StopMinigame announces its end, so each game has to be stopped to complete the pair.
 */
#include "game/care/KelWalkMinigame.h"

#include <cmath>

#include "engine/core/messenger.h"
#include "engine/core/random.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/CareMinigameParts.h"
#include "game/core/KelWalkMinigameEvent.h"
#include "game/core/KelCameraController.h"

using namespace careparts;
using engine::Vector3;

KelWalkMinigame::KelWalkMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, Template hearts)
    : heartParticleSystemPrefab(std::move(hearts)), minigameMenu(menu), animal(a) {
    tutorialController = HandOf(menu);
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, maxProgressValue);
    // The first target is the animal's own place, so the wandering below begins from there.
    currentAnimalTarget = PositionOf(animal);
    if (tutorialController) tutorialController->PlayWalkTutorialAnimation(false);
    yOffset = HeightOf(animal);
    engine::Messenger::global().publish(KelWalkMinigameEvent{true});
}

void KelWalkMinigame::IncreaseWalk() {
    KelAnimalModel* model = ModelOf(animal);
    // Only a tap from standstill starts the movement; later taps just add to the counter. The cap
    // is applied in the next CheckForProgress, not here.
    if (walkCounter <= 0.f && model) model->MoveAnimalToTarget(currentAnimalTarget);
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PauseAnimations();
    walkCounter += walkIncreasePerTap;
}

void KelWalkMinigame::CheckForProgress() {
    KelGameManager* gm = Manager();
    KelAnimalModel* model = ModelOf(animal);
    // Comes before the early return, so the camera also follows an animal that stands still.
    if (gm && gm->cameraController && model)
        gm->cameraController->TurnAnimalDetailCameraTowardsTarget(model->transform().position() + Vector3{0, yOffset, 0});
    const float dt = KelGameManager::DeltaTime;
    // Also grows while the animal stands, so after a pause the first progress step can come right
    // with the next tap.
    checkForProgressCounter += dt;
    // A single tap lasts half a second; a full counter of 4.2 lasts 2.1 seconds.
    walkCounter -= drainPerSecond * dt;
    running = walkCounter > runThreshold;
    if (walkCounter > walkCap) {
        walkCounter = walkCap;
    } else if (walkCounter <= 0.f) {
        if (_progressValue < maxProgressValue && tutorialController)
            tutorialController->PlayWalkTutorialAnimation(true);
        walkCounter = 0.f;
        return;
    }
    if (checkForProgressCounter > progressInterval) {
        if (engine::Random::global().range(1, 11) >= 8) SpawnHearts();
        checkForProgressCounter = 0.f;
        IncreaseProgress();
    }
    if (model) {
        const Vector3 position = model->transform().position();
        // Within about 0.71 units of the target, a random draw each frame lets the animal linger a
        // little before it moves on.
        if ((position - currentAnimalTarget).sqrMagnitude() <= 0.51f && engine::Random::global().value() < 0.2f) {
            // The zero vector means no centre yet. It is set at the first arrival, and later
            // targets are measured from it, so the animal does not drift away.
            if (center == Vector3{0, 0, 0}) center = position;
            auto& random = engine::Random::global();
            const float a = random.range(1.f, 3.f);
            const float b = random.range(1.f, 3.f);
            const float sx = random.range(0, 2) == 0 ? -1.f : 1.f;
            const float sz = random.range(0, 2) == 0 ? -1.f : 1.f;
            // Each axis is 1 to 3 units off the centre: centre (5, 0, 5) with -2 and +1.5 gives
            // (3, 0, 6.5).
            currentAnimalTarget = center + Vector3{a * sx, 0, b * sz};
            model->StopAnimalMovement();
            model->MoveAnimalToTarget(currentAnimalTarget);
        }
        model->AllowRunning(running);
    }
}

void KelWalkMinigame::IncreaseProgress() {
    // Faster tapping pays more: a counter of 0.4 rounds to 0, 0.8 to 1 and the capped 4.2 to 4.
    // CheckForProgress caps first, so the sum reaches at most 104 and fits the 8-bit type.
    const auto step = static_cast<std::uint8_t>(std::lround(walkCounter));
    _progressValue = static_cast<std::uint8_t>(_progressValue + step);
    // For example, 98 plus 4 gives 102, which is cut back to 100 and finishes the game.
    if (_progressValue > maxProgressValue) {
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->HandleMinigameFinished();
        ShowFinishedHint(tutorialController, minigameMenu);
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelWalkMinigame::SpawnHearts() {
    KelAnimalModel* model = ModelOf(animal);
    if (!heartParticleSystemPrefab || !model) return;
    // Reuse the oldest effect once it has finished playing.
    engine::GameObject* effect = nullptr;
    while (!heartParticlesInstances.empty() && !heartParticlesInstances.front()) heartParticlesInstances.pop_front();
    if (!heartParticlesInstances.empty()) {
        engine::GameObject* oldest = heartParticlesInstances.front().get();
        auto* p = oldest->getComponentInChildren<KelParticleSystem>(true);
        // If even the oldest effect is still playing, a new one is made.
        if (!p || !p->isPlaying()) {
            effect = oldest;
            heartParticlesInstances.pop_front();
        }
    }
    if (!effect) {
        effect = heartParticleSystemPrefab(nullptr);
        if (!effect) return;
        if (auto* p = effect->getComponentInChildren<KelParticleSystem>(true)) {
            // A finished effect is switched off instead of destroyed, so that it can be used
            // again; hence the setActive below.
            p->destroyOnFinish = false;
            p->deactivateOnFinish = true;
        }
    }
    effect->setActive(true);
    engine::AnimalLocomotion* l = LocomotionOf(animal);
    const float speed = l ? l->currentSpeed() : 0.f;
    // The faster the animal, the further ahead the hearts appear, so it moves into them.
    effect->transform().setPosition(model->transform().position() + model->transform().forward() * speed +
                                    Vector3{0, 0.3f, 0});
    if (auto* p = effect->getComponentInChildren<KelParticleSystem>(true)) p->Play();
    // Back in as the newest, which keeps the oldest in front.
    heartParticlesInstances.push_back(effect);
}

void KelWalkMinigame::StopMinigame() {
    KelGameManager* gm = Manager();
    KelAnimalModel* model = ModelOf(animal);
    if (model) model->RotateAnimalModelToSpecificAngle({0, 0, 0});
    if (gm && gm->animalPositionController && animal) gm->animalPositionController->MoveAnimalToFunPoint(animal, true);
    if (gm && gm->cameraController && animal) gm->cameraController->MoveAnimalDetailsCameraToAnimal(animal, 1);
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) l->setState(1, false);
    if (model) model->StopAnimalMovement();
    if (tutorialController) tutorialController->EndAnimations();
    engine::Messenger::global().publish(KelWalkMinigameEvent{false});
    // The effects do not destroy themselves, so they are removed here; a Ref may already be empty.
    for (auto& heart : heartParticlesInstances)
        if (engine::GameObject* o = heart.get()) engine::Destroy(o);
    heartParticlesInstances.clear();
}
