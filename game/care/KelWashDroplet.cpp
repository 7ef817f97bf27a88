#include "game/care/KelWashDroplet.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/paint.h"

void KelWashDroplet::TryPaint() {
    engine::PaintableTexture* texture = target.get();
    auto* sphere = getComponent<engine::PaintSphere>();
    if (!texture || !sphere) return;
    // The sphere paints where the droplet meets a body (the animal's colliders, or anything else it hits).
    const auto hits = engine::Physics::overlapSphere(transform().position(), contactRadius, engine::Physics::AllLayers, false);
    if (hits.empty()) return;
    sphere->paintOn(*texture);
    engine::Destroy(&gameObject());
}

void KelWashDroplet::fixedUpdate() { TryPaint(); }

void KelWashDroplet::update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) engine::Destroy(&gameObject());
}
