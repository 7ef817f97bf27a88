/*
 * Counts down a slot's waiting time and offers ways to end it sooner. update() runs its own clock
 * from the value SetUp read and asks the adoption controller again once that clock drops below
 * zero. The coin and video paths have a candidate generated instead of waiting. Whichever path
 * ends the wait calls Close first and then shows the candidate through the UI controller.
 */
#include "game/animals/KelUIFindAdoptionCandidateMenu.h"

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

void KelUIFindAdoptionCandidateMenu::SetUp(std::uint8_t slot) {
    secondsCounter = 0;
    currentSlot = slot;
    slotCooldown = gm() && gm()->adoptionController ? gm()->adoptionController->SlotRemaingTime(slot) : 0;
    open = true;
    if (CooldownTimeText) CooldownTimeText->setText(KelUIAdoptionMenu::FormatCooldown(slotCooldown));
}

void KelUIFindAdoptionCandidateMenu::Close() {
    open = false;
    if (gm() && gm()->uiController && gm()->uiController->masterCanvas)
        gm()->uiController->masterCanvas->Hide("UI_FindAdoptionCandidateMenu");
}

void KelUIFindAdoptionCandidateMenu::update() {
    if (!open) return;
    secondsCounter += KelGameManager::DeltaTime;
    if (secondsCounter < 1) return;
    // Subtracting keeps the fraction: 0.9 plus a frame of 0.25 gives 1.15 and carries 0.15 over.
    // After a long frame the surplus is worked off one second per frame.
    secondsCounter -= 1;
    slotCooldown -= engine::DateTime::TicksPerSecond;
    KelAdoptionController* adoption = gm() ? gm()->adoptionController : nullptr;
    if (slotCooldown < 0 && adoption) {
        const std::int64_t remaining = adoption->SlotRemaingTime(currentSlot);
        // The controller's time decides, so a clock that ran ahead is set right instead of ending
        // the wait early.
        if (remaining > 0) {
            slotCooldown = remaining;
        } else {
            Close();
            std::optional<KelAdoptionCandidate> found;
            if (adoption->TryGetSlotCandidate(currentSlot, found) && found && gm()->uiController)
                gm()->uiController->ShowCandidateFoundScreen(*found);
            return;
        }
    }
    if (CooldownTimeText) CooldownTimeText->setText(KelUIAdoptionMenu::FormatCooldown(slotCooldown));
}

void KelUIFindAdoptionCandidateMenu::OnWaitButtonClicked() {
    Close();
    if (gm() && gm()->uiController) gm()->uiController->ReturnToAdoptionMenu();
}

void KelUIFindAdoptionCandidateMenu::OnFindCandidateForMoneyButtonClicked() {
    if (!gm() || !gm()->adoptionController) return;
    // Payment comes before Close, so a refused one leaves the screen open.
    if (!KelGameManager::PayGoldCoins(RefillPrice, true)) return;
    Close();
    const KelAdoptionCandidate found = gm()->adoptionController->GenerateNewSlotCandidate(currentSlot, true);
    if (gm()->uiController) gm()->uiController->ShowCandidateFoundScreen(found);
}

void KelUIFindAdoptionCandidateMenu::OnFindCandidateForAddButtonClicked() {
    if (!gm() || !gm()->adsController) return;
    engine::Ref<KelUIFindAdoptionCandidateMenu> self(this);
    // The slot is copied because SetUp may assign currentSlot anew before the video's callback
    // runs. The callback tests self in case the component has gone by then.
    const std::uint8_t slot = currentSlot;
    gm()->adsController->PlayRewardVideoAd(
        [self, slot] {
            if (!self || !gm() || !gm()->adoptionController) return;
            self->Close();
            const KelAdoptionCandidate found = gm()->adoptionController->GenerateNewSlotCandidate(slot, false);
            if (gm()->uiController) gm()->uiController->ShowCandidateFoundScreen(found);
        },
        UIScreen::AdoptionMenu);
}
