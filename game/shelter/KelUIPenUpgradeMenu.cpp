/*
 * Runs the pen overview, where labels lie over the slot markers and a press on a marker opens that
 * slot's tray. SetUp writes the title and hides the labels, and a delayed routine places them from
 * the pen's viewport positions. While enabled, update turns a press into a slot number and sends
 * it through OnSlotLabelClicked, which checks it.
 */
#include "game/shelter/KelUIPenUpgradeMenu.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelAnimalPenCustomisationController* pen() { return gm() ? gm()->penCustomizationController : nullptr; }
}  // namespace

void KelUIPenUpgradeMenu::onEnable() {
    IsVisible = true;
    // The toggle is fetched from the UI controller only if none was set, and is then kept for
    // onDisable.
    if (!FPP && gm() && gm()->uiController) FPP = gm()->uiController->FPP;
    if (FPP) FPP->SetPenUpgradeMenuVisibility(true);
}

void KelUIPenUpgradeMenu::onDisable() {
    IsVisible = false;
    if (FPP) FPP->SetPenUpgradeMenuVisibility(false);
}

void KelUIPenUpgradeMenu::update() {
    const auto at = KelUICageUpgradeMenu::PressPoint();
    if (!at || !gm() || !gm()->cameraController) return;
    if (const auto slot = KelUICageUpgradeMenu::PickSlot(gm()->cameraController->GetShelter3DCamera(), *at))
        OnSlotLabelClicked(*slot);
}

void KelUIPenUpgradeMenu::SetUp() {
    if (TitleText && pen())
        TitleText->setText(engine::Localization::get("UI.UPGRADEPEN") + " - " +
                           std::to_string(pen()->NumberOfFilledSlots()) + "/6");
    for (engine::GameObject* label : Labels)
        if (label) label->setActive(false);
    // The game manager hosts the routine, so the wait does not depend on this component being
    // active. The labels stay hidden until it ends.
    if (gm() && gm()->isActiveAndEnabled()) gm()->startRoutine(PlaceLabelsLater(this));
}

engine::Routine KelUIPenUpgradeMenu::PlaceLabelsLater(engine::Ref<KelUIPenUpgradeMenu> menu) {
    co_await engine::waitSeconds(0.5);
    // The menu may be destroyed during the wait; the Ref then tests false.
    if (menu) menu->SetUpLabels();
}

void KelUIPenUpgradeMenu::SetUpLabels() {
    if (!pen()) return;
    engine::Vector2 size{1920, 1080};
    if (gm() && gm()->uiController && gm()->uiController->CanvasScaler())
        if (auto* r = gm()->uiController->CanvasScaler()->gameObject().getComponent<engine::RectTransform>())
            size = r->rect().size();
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        if (!Labels[i]) continue;
        // The index in Labels doubles as the slot number, so the labels must be listed in slot
        // order.
        const engine::Vector3 p = pen()->GetSlotViewportPosition(static_cast<int>(i));
        // Viewport coordinates run from 0 to 1 from a corner, while the anchored position counts
        // from the centre. On a 1920 x 1080 canvas, (0.75, 0.5) becomes (480, 0).
        if (auto* r = Labels[i]->getComponent<engine::RectTransform>())
            r->setAnchoredPosition({p.x * size.x - size.x * 0.5f, p.y * size.y - size.y * 0.5f});
        Labels[i]->setActive(true);
    }
}

void KelUIPenUpgradeMenu::OnSlotLabelClicked(int slot) {
    if (!pen() || !gm()->uiController) return;
    if (slot < 0 || slot >= KelAnimalPenCustomisationController::SlotCount) {
        engine::Log::warning("Refused pen slot " + std::to_string(slot));
        return;
    }
    // A non-null pen() implies a game manager, which is why the check above tests only the former.
    pen()->SetActiveSlot(slot);
    gm()->uiController->ShowPenSlotMenu(&pen()->GetCustomisationSlot(slot));
}

void KelUIPenUpgradeMenu::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    KelUIController* ui = gm()->uiController;
    ui->HidePenUpgradeMenu();
    if (ui->ActiveScreen() != UIScreen::PhotoMode) {
        ui->ShowShelterMenu();
        return;
    }
    if (gm()->cameraController) {
        gm()->cameraController->TurnOffActiveCamera();
        gm()->cameraController->TurnOnAnimalDetailsCamera();
    }
    ui->ShowPhotoModeMenu(nullptr);
}
