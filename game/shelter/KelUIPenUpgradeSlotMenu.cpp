/*
 * Adapts the shared slot tray to the outdoor pen: it supplies the previews, the scroll position
 * and the actions of the option cards. A card press publishes an attempt, and once the option is
 * paid for or found unlocked the pen applies it. The touch phase is tracked here so that only a
 * fresh touch stops the auto-scroll.
 */
#include "game/shelter/KelUIPenUpgradeSlotMenu.h"

#include "engine/core/messenger.h"
#include "engine/scene/input.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCustomisationSlot.h"
#include "game/shelter/KelPenUpgradeEvent.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelAnimalPenCustomisationController* pen() { return gm() ? gm()->penCustomizationController : nullptr; }
}  // namespace

void KelUIPenUpgradeSlotMenu::SetUp(KelCustomisationSlot* slot) {
    // The Premium tab starts 20 cards after the Normal one; at the default step of 420 that is
    // 8400 units.
    SetUpTray(slot, KelCustomisationSlot::DefaultCameraOffset, KelCustomisationSlot::DefaultCameraEuler, 20,
              [](const KelCustomisationOption* option) {
                  // The card calls this before it asks for payment, so an attempt is published
                  // even when the player cannot pay.
                  engine::Messenger::global().publish(
                      KelPenUpgradeEvent{0, 0, option->NameKey, BuildingStatus::Attempted});
              },
              [](const KelCustomisationOption* option) {
                  if (!pen()) return;
                  pen()->HideAnimalPenUpgradeMarkers();
                  pen()->ApplyPenUpgrade(option);
              });
}

std::shared_ptr<engine::Texture2D> KelUIPenUpgradeSlotMenu::Preview(int option) {
    return currentSlot ? currentSlot->CreateTexture(option) : nullptr;
}

float KelUIPenUpgradeSlotMenu::PositionTarget(float installedCardX) const {
    // With the default width of 400, the card of option 1 lies at x 990, and the tray moves to 200
    // - 990 + 20 + 150 = -620.
    return MenuElementWidth * 0.5f - installedCardX + spaceBetweenPreviewElements + startPositionOfPreviewContentOffsetX;
}

void KelUIPenUpgradeSlotMenu::update() {
    const bool touching = engine::Input::touchCount() > 0;
    using P = InputPhase;
    // Began and Ended each last one frame: a touch held for three frames gives Began, Active,
    // Active, then Ended and None. This must run before the base update, which reads Phase through
    // PressStopsScroll.
    if (Phase == P::None || Phase == P::Ended)
        Phase = touching ? P::Began : P::None;
    else
        Phase = touching ? P::Active : P::Ended;
    KelUIUpgradeSlotTray::update();
}

bool KelUIPenUpgradeSlotMenu::PressStopsScroll() const {
    // A finger that stays down does not stop the scroll after its first frame. The mouse counts
    // only when no touch is present or just ending.
    if (engine::Input::touchCount() > 0 || Phase != InputPhase::None)
        return Phase == InputPhase::Began;
    return engine::Input::getMouseButton(0);
}

void KelUIPenUpgradeSlotMenu::OnEmptyButtonClicked() {
    if (!KelGameManager::PayMoney(EmptyCost) || !pen()) return;
    pen()->RemovePenUpgrade(currentSlot);
    pen()->HideAnimalPenUpgradeMarkers();
}

void KelUIPenUpgradeSlotMenu::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->ShowPenUpgradeMenu();
    if (pen() && currentSlot) pen()->DeselectSlot(*currentSlot);
}
