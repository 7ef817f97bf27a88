/*
 * Turns a press on the cage scene into the choice of an upgrade slot. Each update takes the press
 * point, casts a ray through the animal detail camera and reads the slot number from the collider
 * it hits. The number is checked against the linked animal's cage before the slot is made active,
 * selected and handed to the slot menu. Going back hides this menu and opens the screen named by
 * returnScreen.
 */
#include "game/shelter/KelUICageUpgradeMenu.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/IntVarHolder.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}

// A null animal clears the link but leaves the old name and icon on show.
void KelUICageUpgradeMenu::SetUp(KelAnimal* animal) {
    linkedAnimal = animal;
    if (!animal) return;
    if (NameLabelText) NameLabelText->setText(animal->Name());
    if (ImageLabelIcon && gm() && gm()->SpeciesController)
        ImageLabelIcon->setSpriteName(gm()->SpeciesController->GetSpeciesProperties(animal->Species()).Icon);
}

// A mouse press takes precedence over a touch in the same frame.
std::optional<engine::Vector2> KelUICageUpgradeMenu::PressPoint() {
    if (engine::Input::getMouseButtonDown(0)) return engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) return engine::Input::getTouch(0).position;
    return std::nullopt;
}

// A miss, a null camera or a collider without an IntVarHolder gives no slot, and update then does
// nothing.
std::optional<int> KelUICageUpgradeMenu::PickSlot(engine::Camera* camera, engine::Vector2 screenPoint) {
    if (!camera) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(screenPoint), hit, PickDistance, SlotLayerMask))
        return std::nullopt;
    if (!hit.collider) return std::nullopt;
    auto* holder = hit.collider->gameObject().getComponent<IntVarHolder>();
    if (!holder) return std::nullopt;
    return holder->Value();
}

void KelUICageUpgradeMenu::update() {
    const auto at = PressPoint();
    if (!at || !gm() || !gm()->cameraController) return;
    if (const auto slot = PickSlot(gm()->cameraController->GetAnimalDetailCamera(), *at)) OnSlotLabelClicked(*slot);
}

void KelUICageUpgradeMenu::OnSlotLabelClicked(int slot) {
    KelCage* cage = linkedAnimal ? linkedAnimal->MyCage.get() : nullptr;
    KelCageCustomisationController* cages = gm() ? gm()->cageCustomisationController : nullptr;
    if (!cage || !cages || !gm()->uiController) return;
    const auto* slots = cages->SlotsOf(cage);
    // The number comes from an object in the scene, so it is checked before it is used as an
    // index: a cage with 4 slots accepts 0 to 3.
    if (!slots || slot < 0 || slot >= static_cast<int>(slots->size())) {
        engine::Log::warning("Refused cage slot " + std::to_string(slot) + " of cage " + std::to_string(cage->ID));
        return;
    }
    cages->SetActiveSlot(cage, slot);
    cages->SelectSlot(cage, slot);
    // The slot's address is passed on, so the slot must stay in place for as long as the slot menu
    // uses it.
    gm()->uiController->ShowCageUpgradeSlotMenu(&cages->GetCustomisationSlot(cage, slot), cage);
}

void KelUICageUpgradeMenu::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    KelUIController* ui = gm()->uiController;
    ui->HideCageUpgradeMenu(linkedAnimal);
    if (returnScreen == UIScreen::PhotoMode)
        ui->ShowPhotoModeMenu(linkedAnimal);
    else if (linkedAnimal)
        ui->ShowAnimalDetailsMenu(linkedAnimal->AnimalID);
}
