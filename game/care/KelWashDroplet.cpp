#include "game/care/KelWashDroplet.h"

#include "engine/paint.h"
#include "engine/time.h"

void KelWashDroplet::TryPaint() {
    engine::PaintableTexture* texture = target.get();
    auto* sphere = getComponent<engine::PaintSphere>();
    if (!texture || !sphere) return;
    if (sphere->paintOn(*texture)) engine::Destroy(&gameObject());
}

void KelWashDroplet::fixedUpdate() { TryPaint(); }

void KelWashDroplet::update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) engine::Destroy(&gameObject());
}
