/*
 * Turns its object by DeltaTime * Speed degrees per update; multiplying on the right turns about
 * its own axes, on the left about the world's.
 */
#include "game/ui/KelRotator.h"

#include "game/core/KelGameManager.h"

void KelRotator::update() {
    const engine::Quaternion turn = engine::Quaternion::angleAxis(KelGameManager::DeltaTime * Speed, Direction);
    engine::Transform& t = transform();
    if (Space == RotationSpace::Self)
        t.setLocalRotation(t.localRotation() * turn);
    else
        t.setRotation(turn * t.rotation());
}
