#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"
#include "game/care/KelCareMinigame.h"

class KelAnimal;
class KelBowl;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;

// The bowl care actions (food, water, snack, medicine and the agility
// nutriment, which runs as food): a full bowl glides from in front of the
// camera to the animal (or into its paw), the animal eats and the bowl empties
// while progress climbs to 100. Built, polled and stopped by the minigame
// controller, which runs MoveBowlToAnimal on itself.
class KelFoodAndMedicineMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr float timeToIncreaseProgress = 0.05f;
    // Squared distance at which the glide has arrived.
    static constexpr float ArrivalSqrDistance = 0.0001f;
    // Seconds after the arrival until the bowl effects start.
    static constexpr float EffectsDelay = 0.65f;
    // Seconds the bowl stays after the stop.
    static constexpr float BowlRemoveDelay = 1.f;
    // Locomotion numbers of the eating animation.
    static constexpr int EatingState = 0;
    static constexpr int EatingMode = 4;
    static constexpr int EatingAbility = 4002;
    static constexpr int DrinkingAbility = 4007;
    // One premium heart per this many progress steps on average.
    static constexpr int HeartChance = 15;

    KelFoodAndMedicineMinigame(KelUIStandartMinigameMenu* minigameMenu, KelAnimal* animal, Template bowlPrefab,
                               Template heartParticleSystemPrefab, bool isSuper, MinigameType currentType);

    // The glide of the bowl to the animal, one step per frame, then the bowl effects.
    engine::Routine MoveBowlToAnimal();
    // Every frame: one progress step every timeToIncreaseProgress once the bowl has arrived.
    void CheckForProgress();
    void IncreaseProgress(std::uint8_t n);
    void StopMinigame();

    std::uint8_t Progress() const { return _progressValue; }
    bool Running() const { return running; }
    MinigameType CurrentType() const { return currentType; }
    bool IsSuper() const { return isSuper; }
    bool MovesBowlToHandRig() const { return moveBowlToHandRig; }
    engine::GameObject* BowlInstance() const { return bowlInstance.get(); }
    KelBowl* Bowl() const { return bowl.get(); }
    // Where a floor bowl goes, or the hand rig's current position.
    engine::Vector3 Target() const;

    float smoothTime = 0.33f;

    // ---- KelCareMinigame ----
    engine::Routine Start() override { return MoveBowlToAnimal(); }
    void CheckProgress() override { CheckForProgress(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Stop() override { StopMinigame(); }

private:
    void StartEatingAnimation();
    void StartBowlEffects();
    void SpawnHeart();
    static engine::Routine RemoveBowlLater(engine::Ref<engine::GameObject> bowl);

    Template bowlPrefab;
    Template heartParticleSystemPrefab;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    engine::Ref<KelAnimal> animal;
    bool isSuper = false;
    MinigameType currentType = MinigameType::Food;
    engine::Ref<KelTutorialAnimationController> tutorialController;

    engine::Ref<engine::GameObject> bowlInstance;
    engine::Ref<KelBowl> bowl;

    std::uint8_t _progressValue = 0;
    float currentTime = 0.f;
    engine::Vector3 desiredPosition{0, 0, 0};
    engine::Ref<engine::GameObject> desiredTransform;
    bool moveBowlToHandRig = false;
    bool running = false;
    // Cleared by the destructor, so a glide outliving this object stops.
};
