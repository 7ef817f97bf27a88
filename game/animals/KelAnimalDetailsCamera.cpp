// The animal-details camera's move to an animal lives with the animals: the point it moves to is the
// anchor on the animal's model (the camera controller itself is in game/core).
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelCameraController.h"

void KelCameraController::MoveAnimalDetailsCameraToAnimal(KelAnimal* animal, float movementTime) {
    if (!animal || !animal->MyModel) return;
    MoveAnimalDetailsCameraToTarget(animal->MyModel->gameObject().find("CameraAnchorPoint"), movementTime);
}
