#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"
#include "game/care/KelHose.h"
#include "game/care/MinigamePhase.h"

namespace engine {
class Camera;
class PaintableTexture;
}  // namespace engine
class KelAnimal;
class KelParticleSystem;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;
class WashMinigameCrosshair;

// The wash care action: a hose at the bottom of the screen follows the finger
// and sprays droplets on a ballistic arc toward the point under the finger;
// every droplet that reaches the animal paints its coat's dirt away, and the
// washed share of the coat is the progress.
class KelWashMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;
    using WashSignal = engine::Signal<std::uint8_t, std::uint8_t, MinigamePhase, KelAnimal*>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr float smoothTime = 0.05f;
    static constexpr float timeToSwitchSides = 10.f;
    static constexpr double timeMarginBeforeProgressCheck = 2.0;
    static constexpr float dropletInterval = 0.1f;
    static inline const engine::Vector3 hoseOffset{0, -0.2f, 0};

    // Counter threshold and the two ratios of a species.
    struct SpeciesValues {
        float counterThreshold;
        float completedDirtRatioThreshold;
        float completedDirtFlashRatio;
    };
    static SpeciesValues ValuesFor(int species);
    // The washed share scaled to the goal, 0 to 1.
    static float ScaledShare(float ratio, float completedDirtRatioThreshold);

    KelWashMinigame(KelUIStandartMinigameMenu* minigameMenu, KelAnimal* animal, const KelHose& hose,
                    Template waterDropletPrefab, const WashSignal* washEvents, engine::Vector3 hosePositionOffset,
                    WashMinigameCrosshair* crosshair, engine::Camera* camera);
    ~KelWashMinigame();

    void CheckForProgress();
    // True when the controller must start MoveHose.
    bool PrepForHoseMovement(engine::Vector3 position, engine::Vector3 rotation, engine::Vector2 screenPosition);
    engine::Routine MoveHose();
    void PauseHose();
    void StopMinigame();
    void SkipMinigame();

    std::uint8_t Progress() const { return _progressValue; }
    bool Finished() const { return finished; }
    float WashedShare() const;
    engine::GameObject* Hose() const { return hoseInstance.get(); }
    engine::Vector3 WaterDirection() const { return waterDirection; }
    int DropletsFired() const { return dropletsFired; }

    // ---- KelCareMinigame ----
    // The hose aims where the finger points.
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    void CheckProgress() override { CheckForProgress(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Finish() override { SkipMinigame(); }
    void Stop() override { StopMinigame(); }

private:
    void Raise(std::uint8_t previous, std::uint8_t current, MinigamePhase phase);
    void IncreaseProgress();
    void StartHose(engine::Vector3 position, engine::Vector3 rotation);
    void StartAnimation();
    void StopAnimation();
    void SetUpFromToolData();
    void SwitchAnimalSides();
    engine::Routine LookAtAnimal();

    KelHose hoseData;
    engine::Ref<engine::GameObject> hoseInstance;
    KelParticleSystem* hoseParticles = nullptr;
    Template waterDropletPrefab;
    engine::Vector3 HosePositionOffset{0, 0, 0};
    engine::Vector3 desiredHosePosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    float WaterVelocity = 4.2f;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    KelTutorialAnimationController* tutorialController = nullptr;
    engine::Ref<KelAnimal> animal;
    WashMinigameCrosshair* Crosshair = nullptr;
    engine::Camera* Camera = nullptr;
    std::uint8_t _progressValue = 0;
    std::uint8_t lastProgress = 0;
    float timeSinceLastSwitchSides = 0.f;
    bool onCorrectSide = true;
    SpeciesValues values{0.5f, 0.25f, 0.75f};
    engine::Ref<engine::PaintableTexture> targetTexture;
    // The controller's wash signal, raised at the start, on every progress step and at the end; the controller
    // outlives the minigame.
    const WashSignal* WashEvent = nullptr;
    double startTime = 0;
    float timePast = 0.f;
    std::string sfxName;
    bool running = false;
    bool finished = false;
    bool animating = false;
    float flash = 0.f;
    float dropletRadius = 0.f;
    float dropletStrength = 1.f;
    engine::Vector3 aimTarget{0, 0, 0};
    engine::Vector3 waterDirection{0, 0, 1};
    int dropletsFired = 0;
    std::vector<engine::Ref<engine::GameObject>> droplets;
    int movement = 0;
};
