/*
 * Reports a collision through the global messenger, so an obstacle needs no pointer to the
 * controller that ends the run.
 */
#include "game/agility/jumprunner/KelDinoTrainingObstacle.h"

#include "engine/core/messenger.h"
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"
#include "game/animals/KelAnimalModel.h"

void KelDinoTrainingObstacle::DisableCollider() {
    if (collider) collider->setEnabled(false);
}

void KelDinoTrainingObstacle::onCollisionEnter(engine::Collider& other) {
    // The touching collider may sit on a child object, so its parents are searched too.
    for (engine::GameObject* o = &other.gameObject(); o; o = o->parent())
        if (o->getComponent<KelAnimalModel>()) {
            engine::Messenger::global().publish(KelDinoTrainingSceneController::ObstacleCollisionEvent{});
            return;
        }
}
