/*
 * Moves the animal between its places for a photo and keeps the buttons, the place flags and the
 * camera in step. A click marks its button, has a controller move the animal, and then records the
 * place and aims the camera. The flags are read by the photo menu to decide about upgrades.
 */
#include "game/animals/KelUIPhotoModePlaceScreen.h"

#include "engine/ui/ui_controls.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
void SetClickable(engine::GameObject* button, bool clickable) {
    if (button)
        if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(clickable);
}
}  // namespace

// Starts at the housing as if its button had been clicked, so the animal really is moved there and
// the flags are reset.
void KelUIPhotoModePlaceScreen::SetUp(std::function<void()> onReturnAction, KelAnimal* animal) {
    onBackClicked = std::move(onReturnAction);
    currentAnimal = animal;
    OnAnimalHousingButtonClicked();
}

// The old button is freed before the new one is locked, so choosing the same button twice still
// leaves it locked. The event goes out before the animal has moved and before the flags change.
void KelUIPhotoModePlaceScreen::Select(engine::GameObject* button) {
    SetClickable(selectedButton, true);
    selectedButton = button;
    SetClickable(button, false);
    if (gm() && gm()->photoModeController) gm()->photoModeController->PhotoPlaceChangedEvent.emit();
}

// Call it after the animal has been moved, because the orbit is centred on the model's position at
// that moment. The flags are set even when the camera or the model is missing.
void KelUIPhotoModePlaceScreen::Moved(bool cage, bool pen, bool clinic, bool baths) {
    AnimalInCage = cage;
    AnimalInPen = pen;
    AnimalInClinic = clinic;
    AnimalInBaths = baths;
    KelCameraController* c = gm() ? gm()->cameraController : nullptr;
    if (!c || !currentAnimal || !currentAnimal->MyModel) return;
    c->MoveAnimalDetailsCameraToAnimal(currentAnimal, 1);
    engine::AnimalLocomotion* locomotion = currentAnimal->MyModel->MyAnimalController();
    c->SetUpCameraOrbitParameters(currentAnimal->MyModel->transform().position(), 20, 8, 1,
                                  locomotion ? locomotion->height() : 0.f);
}

void KelUIPhotoModePlaceScreen::OnAnimalHousingButtonClicked() {
    Select(AnimalHousingButton);
    KelGameManager* g = gm();
    if (g && currentAnimal) {
        // An animal outside the normal cages goes to the adoption point instead, yet both cases
        // are recorded as AnimalInCage.
        if (currentAnimal->IsInNormalCage()) {
            if (g->animalPositionController) g->animalPositionController->MoveAnimalToCage(currentAnimal, false);
        } else if (g->AgilityPenController) {
            g->AgilityPenController->PlaceAnimalOnAdoptionPoint(currentAnimal, false);
        }
    }
    Moved(true, false, false, false);
}

// Same order as the other places: mark the button, move the animal, then update flags and camera.
void KelUIPhotoModePlaceScreen::OnAnimalPenButtonClicked() {
    Select(AnimalPenButton);
    if (gm() && gm()->animalPositionController && currentAnimal)
        gm()->animalPositionController->MoveAnimalToFunPoint(currentAnimal, false);
    Moved(false, true, false, false);
}

void KelUIPhotoModePlaceScreen::OnClinicButtonClicked() {
    Select(ClinicButton);
    if (gm() && gm()->animalPositionController && currentAnimal)
        gm()->animalPositionController->MoveAnimalToHealthPoint(currentAnimal, false);
    Moved(false, false, true, false);
}

void KelUIPhotoModePlaceScreen::OnBathsButtonClicked() {
    Select(BathsButton);
    if (gm() && gm()->animalPositionController && currentAnimal)
        gm()->animalPositionController->MoveAnimalToWashPoint(currentAnimal, false);
    Moved(false, false, false, true);
}

void KelUIPhotoModePlaceScreen::OnBackButtonClicked() {
    // Runs a copy, so the callback can safely lead to a new SetUp that replaces onBackClicked.
    if (auto back = onBackClicked) back();
}
