#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/care/KelBroom.h"
#include "game/care/KelCareMinigame.h"

namespace engine {
class Camera;
}
class KelAnimal;
class KelCage;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;

// The clean care action: a broom follows the finger over the cage floor and
// paints away the cage's dirt; the swept share times 133.33 is the progress,
// so three quarters swept fill the bar.
class KelCleanMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr float progressValueFunctionCoeff = 133.33333f;
    static constexpr float smoothTime = 0.05f;
    static constexpr float angleSmoothTime = 0.05f;
    static constexpr float dirtThreshold = 0.8f;
    static constexpr const char* defaultSoundClip = "Clean01";

    KelCleanMinigame(KelUIStandartMinigameMenu* minigameMenu, const KelBroom& broom, Template dirtParticleEffectPrefab,
                     KelCage* cage, engine::Camera* minigameCamera, engine::GameObject* paintObject);
    ~KelCleanMinigame();

    // True when the controller must start MoveBroom.
    bool PrepForBroomMovement(engine::Vector3 position);
    engine::Routine MoveBroom();
    void CheckForProgress();
    void IncreaseProgress(std::uint8_t value);
    void StopMinigame();
    void SkipMinigame();

    // The progress value of a swept share: its whole part times the coefficient.
    static std::uint8_t ProgressValueOf(float sweptShare);

    std::uint8_t Progress() const { return _progressValue; }
    bool Finished() const { return finished; }
    engine::GameObject* Broom() const { return broomInstance.get(); }
    KelCage* Cage() const { return cage; }
    // The cage's share already swept clean.
    float SweptShare() const;
    const std::vector<std::pair<KelAnimal*, std::uint8_t>>& CageAnimalsDirt() const { return cageAnimalsDirt; }

    // ---- KelCareMinigame ----
    // The broom follows a touch on the cage floor.
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    void CheckProgress() override { CheckForProgress(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Finish() override { SkipMinigame(); }
    void Stop() override { StopMinigame(); }

private:
    void DisableAnimalsWashTexture();
    void EnableAnimalsWashTexture();
    void InstantiateBroom(engine::Vector3 position);
    void CheckForDirtParticles(std::uint8_t value);
    void CheckForSound(float speed2);
    void Paint();
    void StopBroom();

    KelBroom broomData;
    engine::Ref<engine::GameObject> broomInstance;
    engine::Ref<engine::GameObject> paintObject;
    Template dirtParticleEffectPrefab;
    engine::Ref<engine::GameObject> dirtParticleEffectInstance;
    float dirtParticlesDelay = 0.1f;
    engine::Vector3 desiredBroomPosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    float angleVelocity = 0.f;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    KelTutorialAnimationController* tutorialController = nullptr;
    [[maybe_unused]] engine::Camera* MinigameCamera = nullptr;
    KelCage* cage = nullptr;
    std::uint8_t _progressValue = 0;
    std::vector<std::pair<KelAnimal*, std::uint8_t>> cageAnimalsDirt;
    bool running = false;
    bool finished = false;
    std::string clipName;
    int movement = 0;
};
