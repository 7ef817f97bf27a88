/*
 * Turns each fired droplet into a predicted landing point on the screen and moves the crosshair
 * there. The droplet event starts a routine that stores the prediction after a physics step, and
 * update reads it each frame, hiding the crosshair once it is out of date.
 */
#include "game/care/WashMinigameCrosshair.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/ballistics.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/care/WashDropletHitEvent.h"

namespace {
constexpr float kAccuracy = 0.985f;
// With steps of 1 - 0.985 = 0.015 seconds, 150 of them look 2.25 seconds ahead, a little beyond a
// droplet's default lifetime of 2.
constexpr int kIterations = 150;
}  // namespace

void WashMinigameCrosshair::onEnable() {
    LastPrediction.reset();
    engine::Messenger::global().subscribe<WashDropletHitEvent>(
        this, [this](const WashDropletHitEvent& e) { UpdateLastHitEvent(e); });
}

// Forgetting the prediction keeps an old landing point from showing when the component is enabled
// again.
void WashMinigameCrosshair::onDisable() {
    LastPrediction.reset();
    if (CrosshairTransform) CrosshairTransform->transform().setLocalScale({0, 0, 0});
    engine::Messenger::global().unsubscribe<WashDropletHitEvent>(this);
}

std::optional<engine::Vector2> WashMinigameCrosshair::Predict(engine::Vector3 start, engine::Vector3 velocity) const {
    // Steps of (1 - accuracy) seconds: the finer the accuracy, the shorter each step.
    const auto hit = engine::predictTrajectory(start, velocity, 1.f - kAccuracy, kIterations);
    if (!hit || !MinigameCamera) return std::nullopt;
    const engine::Vector3 s = MinigameCamera->worldToScreenPoint(hit->point);
    return engine::Vector2{s.x, s.y};
}

void WashMinigameCrosshair::UpdateLastHitEvent(const WashDropletHitEvent& e) {
    engine::Ref<engine::Rigidbody> body = e.Droplet;
    startRoutine([](WashMinigameCrosshair* self, engine::Ref<engine::Rigidbody> droplet) -> engine::Routine {
        co_await engine::fixedStep();
        engine::Rigidbody* b = droplet.get();
        // The droplet may have hit something and been destroyed during the wait, or the event
        // carried no body.
        if (!b) co_return;
        if (auto landing = self->Predict(b->transform().position(), b->velocity())) {
            self->LastPredictionTime = engine::Time::realtimeSinceStartup();
            self->LastPrediction = landing;
        }
    }(this, body));
}

bool WashMinigameCrosshair::HasFreshPrediction() const {
    return LastPrediction && engine::Time::realtimeSinceStartup() - LastPredictionTime <= 1.f;
}

void WashMinigameCrosshair::update() {
    if (!CrosshairTransform) return;
    engine::Transform& t = CrosshairTransform->transform();
    if (!HasFreshPrediction()) {
        t.setLocalScale({0, 0, 0});
        return;
    }
    t.setLocalScale({1, 1, 1});
    // At 60 frames per second this is 15 / 60 = 0.25, a quarter of the remaining way per frame.
    // The upper limit keeps frames longer than 1/15 second from overshooting.
    const float k = std::clamp(engine::Time::deltaTime() * LerpSpeed, 0.f, 1.f);
    const engine::Vector3 p = t.position();
    t.setPosition({p.x + (LastPrediction->x - p.x) * k, p.y + (LastPrediction->y - p.y) * k, p.z});
}
