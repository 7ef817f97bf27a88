/*
 * Runs one bowl care action from set-up to clean-up. The constructor creates the bowl, picks its
 * destination and scales it for the animal; the MoveBowlToAnimal routine then glides it there and
 * starts the eating animation. The running flag links the two halves: while the glide sets it,
 * CheckForProgress holds back, and afterwards it turns frame time into single steps that empty the
 * bowl and fill the menu's bar. StopMinigame ends the animation and sound and leaves the bowl to a
 * routine that doesn't need this object.
 */
#include "game/care/KelFoodAndMedicineMinigame.h"

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/physics/locomotion.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalBowlSettings.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalSo.h"
#include "game/care/KelBowl.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelTutorialAnimationController.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// These helpers pass null along: no animal gives no model, and no model gives no locomotion, so
// callers need only test the last result.
KelAnimalModel* ModelOf(KelAnimal* animal) { return animal ? animal->MyModel.get() : nullptr; }

engine::AnimalLocomotion* LocomotionOf(KelAnimal* animal) {
    KelAnimalModel* model = ModelOf(animal);
    return model ? model->MyAnimalController() : nullptr;
}

// Uses find, so a model name without an entry gives null and adds nothing to the map. The pointer
// is borrowed from the factory's table and must not be deleted by the caller.
const KelAnimalBowlSettings* BowlSettingsOf(KelAnimal* animal) {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!animal || !gm || !gm->animalFactory) return nullptr;
    auto& animals = gm->animalFactory->Animals;
    auto it = animals.find(animal->ModelName);
    return it == animals.end() ? nullptr : it->second.BowlSettings.get();
}

}  // namespace

// A missing menu, model, camera or prefab skips its own step or falls back to zero, so the object
// can be built without them. The glide doesn't start here; it needs a call to MoveBowlToAnimal.
KelFoodAndMedicineMinigame::KelFoodAndMedicineMinigame(KelUIStandartMinigameMenu* minigameMenu, KelAnimal* animal,
                                                       Template bowlPrefab, Template heartParticleSystemPrefab,
                                                       bool isSuper, MinigameType currentType)
    : bowlPrefab(std::move(bowlPrefab)),
      heartParticleSystemPrefab(std::move(heartParticleSystemPrefab)),
      minigameMenu(minigameMenu),
      animal(animal),
      isSuper(isSuper),
      currentType(currentType) {
    smoothTime = 0.33f;
    currentTime = 0;
    _progressValue = 0;
    if (minigameMenu) {
        tutorialController = minigameMenu->getComponent<KelTutorialAnimationController>();
        minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
    }

    KelAnimalModel* model = ModelOf(animal);
    // The parameter of the same name was moved from in the initialiser list, so the member has to
    // be named through this-> here.
    if (this->bowlPrefab) {
        KelGameManager* gm = KelGameManager::instance.get();
        engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
        const Vector3 from = camera ? camera->transform().position() : Vector3{0, 0, 0};
        const float y = model ? model->transform().position().y : 0.f;
        if (GameObject* instance = this->bowlPrefab(nullptr)) {
            // Takes x and z from the camera but the height from the animal, so the bowl starts
            // level with the model's origin.
            instance->transform().setPosition({from.x, y, from.z});
            instance->transform().setRotation(engine::Quaternion::identity);
            bowlInstance = instance;
            bowl = instance->getComponent<KelBowl>();
        }
    }

    if (model) {
        const bool water = currentType == MinigameType::Water;
        const bool inHand = water ? model->IsDrinkingInHand() : model->IsEatingInHand();
        // Sets one kind of target only: a hand rig, whose position is read again during the glide,
        // or a floor point, read once here. With neither, the target stays at the origin.
        if (inHand) {
            moveBowlToHandRig = true;
            desiredTransform = water ? model->DrinkHandRigTransform() : model->HandRigTransform();
        } else if (GameObject* point = model->DefaulBowlPoint()) {
            desiredPosition = point->transform().position();
        }
    }

    GameObject* instance = bowlInstance.get();
    const KelAnimalBowlSettings* settings = BowlSettingsOf(animal);
    if (instance && settings) {
        engine::Transform& t = instance->transform();
        switch (currentType) {
            case MinigameType::Food:
            case MinigameType::Water:
            case MinigameType::Snack:
                // Without the override flag the bowl keeps the scale it has from its prefab.
                if (settings->OverrideBowlScaleForFoodMinigames) t.setLocalScale(settings->BowlScaleForFoodMinigames);
                break;
            case MinigameType::Medicine:
                if (settings->OverrideBowlScaleForMedicineMinigame) {
                    t.setLocalScale(settings->BowlScaleForMedicineMinigame);
                    // Adds to the bowl's current angles instead of replacing them, and is reached
                    // only when the medicine scale override is on.
                    if (settings->AddExtraBowlRotationForMedicineMinigame)
                        t.setLocalEulerAngles(t.localEulerAngles() + settings->ExtraBowlRotationForMedicineMinigame);
                }
                break;
            case MinigameType::Examine:  // the bowl runs only as the four bowl kinds
            case MinigameType::Bandage:
            case MinigameType::BandageStageTwo:
            case MinigameType::Clean:
            case MinigameType::Wash:
            case MinigameType::Walk:
            case MinigameType::Pet:
            case MinigameType::Ball:
            case MinigameType::Null:
            case MinigameType::Nutriment:
                break;
        }
    }

    // A height of 1 is a full bowl and matches progress 0, the same scale IncreaseProgress uses.
    if (KelBowl* b = bowl.get()) b->SetBowlContentHeight(1);
    if (engine::AnimalLocomotion* locomotion = LocomotionOf(animal)) locomotion->interruptMode();
}

Vector3 KelFoodAndMedicineMinigame::Target() const {
    if (moveBowlToHandRig) {
        GameObject* rig = desiredTransform.get();
        return rig ? rig->transform().position() : desiredPosition;
    }
    return desiredPosition;
}

engine::Routine KelFoodAndMedicineMinigame::MoveBowlToAnimal() {
    BindRoutine();
    running = true;
    // smoothDamp updates this by reference, so it must live across frames; resetting it inside the
    // loop would lose the speed built up so far.
    Vector3 velocity{0, 0, 0};
    // An animal that eats from its paw starts the animation before the glide, so the bowl heads
    // for the rig as the animation moves it. A floor bowl has to arrive first.
    if (moveBowlToHandRig) StartEatingAnimation();
    // Without a bowl the animal eats where it stands.
    while (GameObject* instance = bowlInstance.get()) {
        const Vector3 target = Target();
        const Vector3 position = instance->transform().position();
        // The limit is a squared distance: 0.0001 means the bowl counts as arrived within 0.01
        // units.
        if ((position - target).sqrMagnitude() <= ArrivalSqrDistance) break;
        instance->transform().setPosition(
            engine::smoothDamp(position, target, velocity, smoothTime, engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
    if (moveBowlToHandRig) {
        GameObject* rig = desiredTransform.get();
        if (GameObject* instance = bowlInstance.get(); instance && rig) instance->setParent(rig, true);
    } else {
        StartEatingAnimation();
    }
    // Cleared before the wait, so progress can already count during the 0.65 seconds until the
    // particles and sound start.
    running = false;

    co_await engine::waitSeconds(EffectsDelay);
    StartBowlEffects();
}

void KelFoodAndMedicineMinigame::StartEatingAnimation() {
    engine::AnimalLocomotion* locomotion = LocomotionOf(animal);
    if (!locomotion) return;
    locomotion->setState(EatingState, true);
    locomotion->setMode(EatingMode, true);
    KelAnimalModel* model = ModelOf(animal);
    // Water uses the drinking ability only on models that have one; others play the eating ability
    // for water too.
    const bool drink = currentType == MinigameType::Water && model && model->hasDrinkingAbility;
    locomotion->setAbility(drink ? DrinkingAbility : EatingAbility, true);
}

void KelFoodAndMedicineMinigame::StartBowlEffects() {
    if (GameObject* instance = bowlInstance.get())
        if (auto* particles = instance->getComponentInChildren<KelParticleSystem>(); particles)
            particles->Play();
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->audioController) return;
    if (currentType == MinigameType::Water)
        gm->audioController->PlayRandomSFX({"Water01", "Water02"});
    else
        gm->audioController->PlayRandomSFX({"Food01", "Food02"});
}

// Meant to be called every frame. The time left over after a step is dropped, not carried on: at
// 0.03 s a frame, a step comes every second frame, at 0.06 s, and a long frame still gives one
// step.
void KelFoodAndMedicineMinigame::CheckForProgress() {
    if (running) return;
    currentTime += KelGameManager::DeltaTime;
    if (currentTime < timeToIncreaseProgress) return;
    if (isSuper && engine::Random::global().range(1, HeartChance + 1) == HeartChance) SpawnHeart();
    currentTime = 0;
    IncreaseProgress(1);
}

void KelFoodAndMedicineMinigame::SpawnHeart() {
    GameObject* instance = bowlInstance.get();
    if (!heartParticleSystemPrefab || !instance) return;
    GameObject* heart = heartParticleSystemPrefab(nullptr);
    if (!heart) return;
    // The heart starts where the bowl is now, and no reference to it is kept, so this class
    // neither moves nor destroys it later.
    heart->transform().setPosition(instance->transform().position());
    if (auto* particles = heart->getComponentInChildren<KelParticleSystem>()) particles->Play();
}

// The sum is cut back to 8 bits before the clamp, so it must not pass 255: from 100, n may be at
// most 155.
void KelFoodAndMedicineMinigame::IncreaseProgress(std::uint8_t n) {
    _progressValue = static_cast<std::uint8_t>(_progressValue + n);
    if (_progressValue > maxProgressValue) {
        _progressValue = maxProgressValue;
        if (minigameMenu) {
            minigameMenu->HandleMinigameFinished();
            if (KelTutorialAnimationController* hand = tutorialController.get())
                hand->PlayMinigameFinishedTutorialAnimation(minigameMenu->FinishButtonPosition());
        }
    }
    // The contents mirror the progress after clamping: at 25 the height is (100 - 25) / 100 =
    // 0.75, and at 100 the bowl is empty.
    if (KelBowl* b = bowl.get()) b->SetBowlContentHeight((maxProgressValue - _progressValue) / 100.f);
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelFoodAndMedicineMinigame::StopMinigame() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->StopSFXThreadSafe("");
    if (engine::AnimalLocomotion* locomotion = LocomotionOf(animal)) {
        locomotion->setAbility(EatingAbility, false);
        locomotion->interruptMode();
    }
    running = false;
    if (KelTutorialAnimationController* hand = tutorialController.get()) hand->EndAnimations();
    // The delayed removal needs an active controller to run the routine; without one the bowl is
    // destroyed at once so that it isn't left in the scene.
    if (GameObject* instance = bowlInstance.get()) {
        if (gm && gm->minigameController && gm->minigameController->isActiveAndEnabled())
            gm->minigameController->startRoutine(RemoveBowlLater(instance));
        else
            engine::Destroy(instance);
    }
}

// Static, with the bowl passed as a ref by value, so the routine uses nothing of the minigame and
// may outlast it. The ref is checked after the wait because the bowl may have been destroyed
// meanwhile.
engine::Routine KelFoodAndMedicineMinigame::RemoveBowlLater(engine::Ref<GameObject> bowl) {
    co_await engine::waitSeconds(BowlRemoveDelay);
    if (GameObject* o = bowl.get()) engine::Destroy(o);
}
