/*
 * Lets a heart rise through its parent by moving its anchors, then starts it again from the bottom
 * with new random values. The coordinates are fractions of the parent's size, so the speed is in
 * parent heights per second.
 */
#include "game/ui/HeartParticle.h"

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "game/core/KelGameManager.h"

void HeartParticle::onEnable() {
    if (Trans.unset()) Trans = getComponent<engine::RectTransform>();
    x = engine::Random::global().value();
    const engine::GameObject* parent = gameObject().parent();
    const int siblings = parent ? parent->childCount() : 1;
    // The first of four siblings starts at 1 / 5 = 0.2, the last at 0.8.
    const int index = parent ? gameObject().siblingIndex() : 0;
    // Spread the hearts over the height by their order.
    y = static_cast<float>(index + 1) / static_cast<float>(siblings + 1);
    Spawn();
}

void HeartParticle::update() {
    y += speed * KelGameManager::DeltaTime;
    Place();
    // Respawning waits until the anchor is a fifth of the height past the top.
    if (y > 1.2f) Respawn();
}

void HeartParticle::Respawn() {
    x = engine::Random::global().value();
    y = 0;
    Spawn();
}

void HeartParticle::Spawn() {
    Place();
    auto& random = engine::Random::global();
    speed = random.range(1.f / 3.f, 1.f);
    const float scale = random.range(0.8f, 1.2f);
    transform().setLocalScale({scale, scale, scale});
    transform().setLocalEulerAngles({0, 0, random.range(-20.f, 20.f)});
}

void HeartParticle::Place() {
    if (!Trans) return;
    Trans->setAnchors({x, y}, {x, y});
    Trans->setAnchoredPosition({0, 0});
}
