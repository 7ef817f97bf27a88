/*
 * Moves a spectator's body up and down in code, according to the state and speed that its setters
 * store.
 */
#include "game/agility/championship/KelChampionshipAudience.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/core/It.h"

void KelChampionshipAudience::SetMaterial(engine::MaterialPtr material) {
    if (skinnedMeshRenderer) skinnedMeshRenderer->setSharedMaterial(0, std::move(material));
}

void KelChampionshipAudience::SetIdle(int value) {
    state = value;
    animatorSpeed = ItNamespace::It::rand().range(0.9f, 1.1f);
}

void KelChampionshipAudience::update() {
    if (!skinnedMeshRenderer) return;
    engine::GameObject& body = skinnedMeshRenderer->gameObject();
    // The rest height is read once, before the first bob is applied; reading it again later would
    // add the bob to itself and make the body drift.
    if (!placed) {
        baseHeight = body.transform().localPosition().y;
        placed = true;
    }
    // Idle 0 stands, Applause 1-2 claps, Celebration 3-5 jumps.
    const float amplitude = state == 0 ? 0.f : state <= 2 ? 0.06f : 0.22f;
    const float rate = state <= 2 ? 10.f : 7.f;
    phase += engine::Time::deltaTime() * rate * animatorSpeed;
    engine::Vector3 p = body.transform().localPosition();
    // The absolute value keeps the body at or above its rest height.
    p.y = baseHeight + amplitude * std::abs(std::sin(phase));
    body.transform().setLocalPosition(p);
}
