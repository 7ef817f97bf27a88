/*
 * Reacts to an animal's collider touching this object by asking the position controller to correct
 * the whole body's height.
 */
#include "game/animals/AnimalOutOfBoundsDetector.h"

#include "engine/core/log.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/core/KelGameManager.h"

void AnimalOutOfBoundsDetector::OnContact(engine::Collider& other) {
    engine::GameObject* object = &other.gameObject();
    // The touched collider may be just a part of the body, so the loop below climbs to the highest
    // ancestor reached without leaving the animal layer.
    if (object->layer() != animalLayer) return;
    engine::Log::info("Collision with " + object->name());
    while (object->parent() && object->parent()->layer() == animalLayer) object = object->parent();
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->animalPositionController) gm->animalPositionController->FixAnimalVerticalPosition(object);
}
