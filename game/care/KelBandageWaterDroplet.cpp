/*
 * Looks for a contact on each physics step and counts the droplet's age on each frame; either one
 * can end the droplet.
 */
#include "game/care/KelBandageWaterDroplet.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/CareMinigameParts.h"
#include "game/care/KelBandageMinigame.h"
#include "game/care/KelMinigameController.h"

void KelBandageWaterDroplet::fixedUpdate() {
    // A droplet counts one contact: once done_ is set, a later physics step returns before it
    // could score or splash again.
    if (done_) return;
    const engine::Vector3 at = transform().position();
    for (engine::Collider* other : engine::Physics::overlapSphere(at, radius, engine::Physics::AllLayers, false)) {
        if (&other->gameObject() == &gameObject()) continue;
        done_ = true;
        if (other->gameObject().layer() == KelAnimalModel::AnimalLayer) {
            KelGameManager* gm = careparts::Manager();
            KelBandageMinigame* bandage = gm && gm->minigameController ? gm->minigameController->bandageMinigame.get() : nullptr;
            // The wound distance is measured from the collider's point nearest the droplet, not
            // from the droplet's centre.
            if (bandage && bandage->CheckForProgress(other->closestPoint(at)))
                careparts::SpawnEffect(healthBurstParticleEffect, at);
        }
        careparts::SpawnEffect(waterSplashParticleEffect, at);
        engine::Destroy(&gameObject());
        return;
    }
}

void KelBandageWaterDroplet::update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) engine::Destroy(&gameObject());
}
