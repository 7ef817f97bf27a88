/*
 * Offers the options for one cage slot and previews them through a camera placed in front of it.
 * SetUp stores the slot and the cage, derives the camera from them and gives the shared tray two
 * callbacks, one announcing an attempt and one applying the chosen option. Emptying the slot costs
 * money and may lead back to photo mode. Applying or emptying hides the cage's slot markers, and
 * going back shows them again.
 */
#include "game/shelter/KelUICageUpgradeSlotMenu.h"

#include "engine/core/messenger.h"
#include "engine/core/smooth_damp.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageUpgradeEvent.h"
#include "game/shelter/KelCustomisationSlot.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// A non-null result also means that the game manager exists.
KelCageCustomisationController* cages() { return gm() ? gm()->cageCustomisationController : nullptr; }
}  // namespace

engine::Vector3 KelUICageUpgradeSlotMenu::PreviewCameraTarget() const {
    if (!currentSlot || !currentSlot->SlotReference || !linkedCage) return {0, 0, 0};
    // In front of the slot, on the side the cage faces, high enough to look down on it along the
    // preview's slope (0.65 down for each unit towards the slot): the slot is in the middle of the shot.
    const engine::Vector3 f = linkedCage->transform().forward();
    constexpr float height = 1.4f;
    // About 2.154 units. For a cage facing (0, 0, 1) and a slot at (2, 0, 5), the camera stands at
    // (2, 1.4, 7.154).
    constexpr float distance = height / 0.65f;
    return currentSlot->SlotReference->transform().position() + engine::Vector3{f.x * distance, height, f.z * distance};
}

engine::Vector3 KelUICageUpgradeSlotMenu::PreviewCameraEuler() const {
    if (!linkedCage) return {0, 0, 0};
    const engine::Vector3 f = linkedCage->transform().forward();
    // Looks back against the cage's facing. For (0, 0, 1) the direction is (0, -0.65, -1); over
    // the distance of 2.154 it drops 1.4, exactly the camera's height above the slot.
    return engine::lookRotation({-f.x, -0.65f - f.y, -f.z}).toEuler();
}

void KelUICageUpgradeSlotMenu::SetUp(KelCustomisationSlot* slot, KelCage* cage) {
    // Both fields must be set before the camera methods are called below, since those read them.
    linkedCage = cage;
    currentSlot = slot;
    // The offset is relative to the slot, so the slot's own position is subtracted again. A slot
    // without a scene object gets a fixed offset.
    const engine::Vector3 emptyOffset =
        slot && slot->SlotReference ? PreviewCameraTarget() - slot->SlotReference->transform().position()
                                    : engine::Vector3{1.25f, 1.4f, 0};
    // The tray calls back later, so the cage is held by a ref and nothing is applied once it is
    // gone.
    engine::Ref<KelCage> cageRef(cage);
    SetUpTray(slot, emptyOffset, PreviewCameraEuler(), 4,
              [](const KelCustomisationOption* option) {
                  engine::Messenger::global().publish(KelCageUpgradeEvent{option->NameKey, BuildingStatus::Attempted});
              },
              [cageRef](const KelCustomisationOption* option) {
                  if (!cages() || !cageRef) return;
                  cages()->HideCageUpgradeMarkers();
                  cages()->ApplyCageUpgrade(option, cageRef.get());
              });
}

// Renders the option from the same position and angle as the live preview; without a slot there is
// no texture.
std::shared_ptr<engine::Texture2D> KelUICageUpgradeSlotMenu::Preview(int option) {
    return currentSlot ? currentSlot->CreateTexture(option, PreviewCameraTarget(), PreviewCameraEuler()) : nullptr;
}

// The tray x that brings the installed card into view. A width of 2000 and a card at 500 give 1000
// - 500 = 500, plus the spacing and the start offset.
float KelUICageUpgradeSlotMenu::PositionTarget(float installedCardX) const {
    const float width = ElementsTrayRectTransform ? ElementsTrayRectTransform->sizeDelta().x : 0;
    return width * 0.5f - installedCardX + spaceBetweenPreviewElements + startPositionOfPreviewContentOffsetX;
}

void KelUICageUpgradeSlotMenu::OnEmptyButtonClicked() {
    if (!KelGameManager::PayMoney(EmptyCost) || !cages()) return;
    KelUIController* ui = gm()->uiController;
    // Noted before the removal, because the callback may run later, when returnScreen could have
    // changed.
    const bool fromPhotoMode = ui && ui->cageUpgradeMenu && ui->cageUpgradeMenu->returnScreen == UIScreen::PhotoMode;
    cages()->RemovePenUpgrade(currentSlot, linkedCage, [fromPhotoMode] {
        // The manager is fetched again, as it may be gone by the time the callback runs.
        KelGameManager* g = KelGameManager::instance.get();
        if (fromPhotoMode && g && g->uiController) g->uiController->ShowPhotoModeMenu(nullptr);
    });
    cages()->HideCageUpgradeMarkers();
}

void KelUICageUpgradeSlotMenu::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->ShowPreviousCageUpgradeMenu();
    if (cages()) {
        // Without a slot there is nothing to deselect, but the markers still come back.
        if (currentSlot) cages()->DeselectSlot(*currentSlot);
        cages()->ShowCageUpgradeMarkers(linkedCage);
    }
}
