/*
 * Rescales capsule colliders by writing the scaled values back into them, so repeated calls
 * compound: 2 and then 3 gives six times the first size.
 */
#include "game/core/MultiplyColliders.h"

#include "engine/physics/physics.h"

void MultiplyColliders::Multiply(float value, bool alsoChildren) {
    const auto capsules = alsoChildren ? gameObject().getComponentsInChildren<engine::CapsuleCollider>(true)
                                       : gameObject().getComponents<engine::CapsuleCollider>();
    for (engine::CapsuleCollider* c : capsules) {
        c->setCenter(c->center() * value);
        c->setRadius(c->radius() * value);
        c->setHeight(c->height() * value);
    }
}
