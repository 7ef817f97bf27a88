/*
 * Publishes a zoom-in event when an object on the animal layer enters the volume and a zoom-out
 * event when it leaves. Colliders on other layers pass through without an event.
 */
#include "game/agility/championship/CameraZoomTrigger.h"

#include "engine/core/messenger.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/animals/KelAnimalModel.h"

void CameraZoomTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == KelAnimalModel::AnimalLayer)
        engine::Messenger::global().publish(KelChampionshipSceneController::ChampionshipZoomInCameraEvent{});
}

void CameraZoomTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().layer() == KelAnimalModel::AnimalLayer)
        engine::Messenger::global().publish(KelChampionshipSceneController::ChampionshipZoomOutCameraEvent{});
}
