#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
struct WashDropletHitEvent;

// Shows on the screen where the hose's water will land: each fired droplet's
// flight is predicted after the next physics step, and the crosshair glides
// to the hit for a second.
class WashMinigameCrosshair : public engine::Component {
public:
    engine::RectTransform* CrosshairTransform = nullptr;
    // The camera through which the wash aims.
    engine::Camera* MinigameCamera = nullptr;
    std::optional<engine::Vector2> LastPrediction;
    float LastPredictionTime = 0.f;
    float LerpSpeed = 15.f;

    // The landing of a droplet flying from `start` with `velocity` on the minigame camera's screen, if it lands.
    std::optional<engine::Vector2> Predict(engine::Vector3 start, engine::Vector3 velocity) const;
    // True while the last prediction is less than a second old.
    bool HasFreshPrediction() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void UpdateLastHitEvent(const WashDropletHitEvent& e);
};
