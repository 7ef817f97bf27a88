#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"

class KelAnimal;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;

// The walk care action: every tap adds to a walk counter that drains by 2 a
// second; while it is above zero the animal walks (runs above 2.1) around a
// centre and every 0.1 s the progress grows by the rounded counter.
class KelWalkMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr float walkIncreasePerTap = 1.f;
    static constexpr float runThreshold = 2.1f;
    static constexpr float walkCap = 4.2f;
    static constexpr float drainPerSecond = 2.f;
    static constexpr float progressInterval = 0.1f;

    KelWalkMinigame(KelUIStandartMinigameMenu* minigameMenu, KelAnimal* animal, Template heartParticleSystemPrefab);

    // One tap.
    void IncreaseWalk();
    // Every frame while the walk runs.
    void CheckForProgress();
    void IncreaseProgress();
    void StopMinigame();

    std::uint8_t Progress() const { return _progressValue; }
    float WalkCounter() const { return walkCounter; }
    bool Running() const { return running; }
    engine::Vector3 Center() const { return center; }

    // ---- KelCareMinigame ----
    void CheckProgress() override { CheckForProgress(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Stop() override { StopMinigame(); }

private:
    void SpawnHearts();

    Template heartParticleSystemPrefab;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    engine::Ref<KelAnimal> animal;
    KelTutorialAnimationController* tutorialController = nullptr;
    std::uint8_t _progressValue = 0;
    float walkCounter = 0.f;
    bool running = false;
    engine::Vector3 currentAnimalTarget{0, 0, 0};
    engine::Vector3 center{0, 0, 0};
    float checkForProgressCounter = 0.f;
    float yOffset = 0.f;
    std::deque<engine::Ref<engine::GameObject>> heartParticlesInstances;
};
