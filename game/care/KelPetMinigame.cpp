/*
 * Turns finger movement over the animal into petting progress. TouchMove stores the newest target
 * and starts MovePettingHand unless it is already running; that routine glides the hand towards
 * the target each frame and adds up the distance covered. CheckForProgressIncrease trades that
 * distance for progress steps, each of which also tops up pettingBuffer. CheckIfPetted drains the
 * buffer separately, so the animal's animation outlasts short pauses of the hand.
 */
#include "game/care/KelPetMinigame.h"

#include "engine/core/random.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalSo.h"
#include "game/care/CareMinigameParts.h"
#include "game/core/Species.h"

using namespace careparts;
using engine::Vector3;

KelPetMinigame::KelPetMinigame(KelUIStandartMinigameMenu* menu, Template hand, Template hearts, KelAnimal* a)
    : handPrefab(std::move(hand)), heartParticleSystemPrefab(std::move(hearts)), minigameMenu(menu), animal(a) {
    tutorialController = HandOf(menu);
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, 100);
    if (tutorialController) tutorialController->PlayPetTutorialAnimation(false);
    KelGameManager* gm = Manager();
    // A model without an entry or without its own multiplier keeps the default of 1.
    if (gm && gm->animalFactory && animal) {
        auto it = gm->animalFactory->Animals.find(animal->ModelName);
        if (it != gm->animalFactory->Animals.end() && it->second.HasPetMinigameProgressMultiplier)
            pettingMultiplier = it->second.PetMinigameProgressMultiplier;
    }
}

KelPetMinigame::~KelPetMinigame() {
    if (engine::GameObject* h = handInstance.get()) engine::Destroy(h);
}

bool KelPetMinigame::PrepForHandMovement(Vector3 point, Vector3 direction) {
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PauseAnimations();
    const Vector3 target = point + handPositionOffset;
    // The hand is made on the first touch, and again on the first touch after StopPettingHand
    // destroyed it.
    if (!handInstance) {
        if (engine::GameObject* hand = Spawn(handPrefab, target)) {
            hand->transform().setRotation(engine::Quaternion::identity);
            if (animal && animal->Species() == Species::Rabbit) hand->transform().setLocalScale({3, 3, 3});
            if (animal && animal->Species() == Species::Cat) hand->transform().setLocalScale({3.5f, 3.5f, 3.5f});
            handInstance = hand;
        }
    }
    // A zero direction gives no rotation to look along, so the hand keeps its last one.
    if (engine::GameObject* hand = handInstance.get())
        if (direction.sqrMagnitude() > 0.f) hand->transform().setRotation(engine::lookRotation(direction));
    // Set even while the routine runs, since that routine reads the target anew each frame.
    desiredHandPosition = target;
    return !running;
}

engine::Routine KelPetMinigame::MovePettingHand() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    // A newer movement replaces this one.
    const int mine = ++movement;
    // After a stop, a new touch can set running again before the old routine resumes. The movement
    // number makes the old one leave, so two routines never push the same hand.
    while (running && movement == mine) {
        engine::GameObject* hand = handInstance.get();
        if (!hand) break;
        const Vector3 from = hand->transform().position();
        const Vector3 to = engine::smoothDamp(from, desiredHandPosition, velocity, smoothTime, engine::Time::deltaTime());
        hand->transform().setPosition(to);
        // Counts the smoothed travel of the hand, not of the finger, so a hand that has reached a
        // resting finger earns nothing more.
        currentPetting += (to - from).magnitude();
        CheckForProgressIncrease();
        co_await engine::nextFrame();
    }
    // A replaced routine must not clear the flag that now belongs to its successor.
    if (movement == mine) running = false;
}

void KelPetMinigame::CheckForProgressIncrease() {
    // At most one step is paid per call and the rest carries over: a travel of 0.12 pays one step
    // and leaves 0.07, which pays another on the next frame.
    if (currentPetting <= pettingToIncreaseProgress) return;
    // Must come before the top-up, because an empty buffer is the sign that the animation isn't
    // playing.
    if (pettingBuffer <= 0.f) StartPettingAnimation();
    // Steps add 0.3 only below 1.5, so long petting can't store up more than about 1.8 of
    // animation time.
    if (pettingBuffer < 1.5f) pettingBuffer += 0.3f;
    if (engine::Random::global().value() < chanceForHeartsToSpawnOnIncrease)
        if (engine::GameObject* hand = handInstance.get())
            if (engine::GameObject* heart = SpawnEffect(heartParticleSystemPrefab, hand->transform().position()))
                if (auto* p = heart->getComponentInChildren<KelParticleSystem>()) p->destroyOnFinish = true;
    currentPetting -= pettingToIncreaseProgress;
    IncreaseProgress(1);
}

void KelPetMinigame::IncreaseProgress(float n) {
    _progressValue += pettingMultiplier * n;
    if (_progressValue > maxProgressValue) {
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->HandleMinigameFinished();
        ShowFinishedHint(tutorialController, minigameMenu);
    }
    // The cast drops the fraction, so a progress of 37.5 shows as 37.
    if (minigameMenu) minigameMenu->UpdateProgressBar(static_cast<std::uint32_t>(_progressValue), 100);
}

void KelPetMinigame::CheckIfPetted() {
    // Returning here while the buffer is empty lets the stop below run once per petting spell, not
    // every frame.
    if (pettingBuffer <= 0.f) {
        pettingBuffer = 0.f;
        return;
    }
    pettingBuffer -= KelGameManager::DeltaTime;
    if (pettingBuffer <= 0.f) {
        StopPettingAnimation();
        // The tutorial comes back only while progress is missing, so it doesn't replace the
        // finished hint.
        if (_progressValue < maxProgressValue && tutorialController) tutorialController->PlayPetTutorialAnimation(true);
    }
}

void KelPetMinigame::StartPettingAnimation() {
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setState(11, false);
        l->setState(0, true);
        l->setMode(4003, true);
    }
    if (KelAnimalModel* m = ModelOf(animal))
        if (m->MyAnimationController) m->MyAnimationController->blendPetting = true;
}

// Reverses each switch made by StartPettingAnimation, so a change to one belongs in the other too.
void KelPetMinigame::StopPettingAnimation() {
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setState(0, false);
        l->setState(11, true);
        l->setMode(4003, false);
        l->interruptMode();
    }
    if (KelAnimalModel* m = ModelOf(animal))
        if (m->MyAnimationController) m->MyAnimationController->blendPetting = false;
}

void KelPetMinigame::StopPettingHand() {
    // Ends the routine at its next loop check. Progress and leftover travel are kept, so a later
    // touch carries on from them.
    running = false;
    velocity = {0, 0, 0};
    if (engine::GameObject* h = handInstance.get()) engine::Destroy(h);
    handInstance = nullptr;
}

void KelPetMinigame::StopMinigame() {
    StopPettingAnimation();
    StopPettingHand();
    if (tutorialController) tutorialController->EndAnimations();
}

engine::Routine KelPetMinigame::TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2) {
    // A touch during a running movement only updates the target and returns an empty routine.
    if (PrepForHandMovement(point, direction)) return MovePettingHand();
    return {};
}
