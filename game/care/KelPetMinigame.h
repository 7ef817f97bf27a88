#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"

class KelAnimal;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;

// The pet care action: a hand follows the finger over the animal and every
// 0.05 of hand travel is one progress step (times the model's multiplier);
// the petting animation lasts while petting goes on.
class KelPetMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr float maxProgressValue = 100.f;
    static constexpr float pettingToIncreaseProgress = 0.05f;
    static constexpr float chanceForHeartsToSpawnOnIncrease = 0.05f;
    static constexpr float smoothTime = 0.2f;
    static inline const engine::Vector3 handPositionOffset{-0.1f, -0.05f, 0.f};

    KelPetMinigame(KelUIStandartMinigameMenu* minigameMenu, Template handPrefab, Template heartParticleSystemPrefab,
                   KelAnimal* animal);
    ~KelPetMinigame();

    // True when the controller must start MovePettingHand.
    bool PrepForHandMovement(engine::Vector3 point, engine::Vector3 direction);
    engine::Routine MovePettingHand();
    // Every frame: the petting buffer runs down; at 0 the animation stops.
    void CheckIfPetted();
    void IncreaseProgress(float n);
    void StopPettingHand();
    void StopMinigame();

    float Progress() const { return _progressValue; }
    float PettingBuffer() const { return pettingBuffer; }
    engine::GameObject* Hand() const { return handInstance.get(); }
    bool Running() const { return running; }

    // ---- KelCareMinigame ----
    // The hand follows a touch on the animal.
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    void CheckProgress() override { CheckIfPetted(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Stop() override { StopMinigame(); }

private:
    void CheckForProgressIncrease();
    void StartPettingAnimation();
    void StopPettingAnimation();

    Template handPrefab;
    Template heartParticleSystemPrefab;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    engine::Ref<KelAnimal> animal;
    KelTutorialAnimationController* tutorialController = nullptr;
    engine::Ref<engine::GameObject> handInstance;
    float _progressValue = 0.f;
    float currentPetting = 0.f;
    float pettingMultiplier = 1.f;
    engine::Vector3 desiredHandPosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    float pettingBuffer = 0.f;
    bool running = false;
    int movement = 0;
};
