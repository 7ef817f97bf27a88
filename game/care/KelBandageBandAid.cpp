/*
 * Looks for animal colliders around the band-aid on each physics step; the first one that belongs
 * to an animal model gets the bandage, and the band-aid then removes itself.
 */
#include "game/care/KelBandageBandAid.h"

#include "engine/physics/physics.h"
#include "engine/render/paint.h"
#include "game/animals/KelAnimalModel.h"

void KelBandageBandAid::fixedUpdate() {
    if (landed_) return;
    for (engine::Collider* other :
         engine::Physics::overlapSphere(transform().position(), radius, 1 << KelAnimalModel::AnimalLayer, false)) {
        KelAnimalModel* model = nullptr;
        for (engine::GameObject* o = &other->gameObject(); o && !model; o = o->parent())
            model = o->getComponent<KelAnimalModel>();
        if (!model) continue;
        landed_ = true;
        model->DrawBandage(getComponent<engine::PaintDecal>(), woundLevel);
        // Runs before Destroy, because the minigame's callback still reads the band-aid's
        // position.
        if (onCollision) onCollision();
        engine::Destroy(&gameObject());
        return;
    }
}
