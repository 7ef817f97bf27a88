/*
 * Runs one lucky spin from the filled wheel to the claimed prize. Show resets the state, and
 * OnSpinButtonClicked draws the prize and records the spin before Turn animates the wheel to it,
 * so the animation has no influence on the result. ShowPrize then offers the claim and, for money
 * or gold, a doubling video. A non-null drawnItem marks a prize that is drawn but not yet claimed,
 * and the later steps depend on it.
 */
#include "game/economy/KelUILuckySpinView.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelLuckySpin.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/services/ads/KelAdsController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelLuckySpinController* spin() { return gm() ? gm()->luckySpinController : nullptr; }
std::string slotTitle(const KelLuckySpinItem& item) {
    if (item.Type == KelLuckySpinItemType::Money || item.Type == KelLuckySpinItemType::Gold)
        return std::to_string(item.IntValue);
    return item.GetLocalizedRarityText();
}
}  // namespace

void KelUILuckySpinView::Show(const KelLuckySpin* wheel, bool freeSpin, int number) {
    luckySpin = wheel;
    isFreeSpin = freeSpin;
    spinNumber = number;
    doubled = false;
    drawnItem = nullptr;
    // Slots and items are matched by index, so a wheel of another size cannot be shown.
    if (!wheel || wheel->Items().size() != itemSlots.size()) {
        engine::Log::error("Not correct");
        Hide();
        return;
    }
    for (std::size_t i = 0; i < itemSlots.size(); ++i) itemSlots[i]->setText(slotTitle(*wheel->Items()[i]));
    if (prizeView) prizeView->setActive(false);
    if (spinButtonGroup) spinButtonGroup->setActive(true);
    // Turn computes its angles from zero, so the rotation left by an earlier spin is cleared.
    if (wheelTransform) wheelTransform->gameObject().transform().setLocalEulerAngles({0, 0, 0});
    gameObject().setActive(true);
}

void KelUILuckySpinView::Hide() {
    rotating = false;
    gameObject().setActive(false);
}

void KelUILuckySpinView::OnSpinButtonClicked() {
    KelLuckySpinController* s = spin();
    if (!s || !luckySpin || rotating) return;
    if (spinButtonGroup) spinButtonGroup->setActive(false);
    const auto& settings = isFreeSpin ? s->DefaultLuckySpinDrawSettings : s->AdLuckySpinDrawSettings;
    drawnItem = luckySpin->DrawForSpin(spinNumber, settings);
    // The item is found by pointer identity, not by equal content, so two slots with the same
    // prize stay distinct. Slot 0 is used if nothing matches.
    int target = 0;
    for (std::size_t i = 0; i < luckySpin->Items().size(); ++i)
        if (luckySpin->Items()[i] == drawnItem) {
            target = static_cast<int>(i);
            break;
        }
    stopAllRoutines();
    startRoutine(Turn(target));
    // The spin is recorded as the wheel starts, not when it stops, so it counts even if the view
    // closes during the turn.
    s->UseSpin(drawnItem);
}

engine::Routine KelUILuckySpinView::Turn(int targetSlot) {
    rotating = true;
    const float slotAngle = 360.f / static_cast<float>(std::max<std::size_t>(1, itemSlots.size()));
    // Full circles plus the slot's own angle. With 30 slots of 12 degrees and 4 circles, slot 5
    // gives 1440 + 60 = 1500 degrees.
    const float wanted = drawAnimationCirclesRotate * 360.f + slotAngle * static_cast<float>(targetSlot);
    float time = 0;
    while (time < drawAnimationDuration) {
        co_await engine::nextFrame();
        time += KelGameManager::DeltaTime;
        const float p = std::min(1.f, time / drawAnimationDuration);
        // Cubic ease-out: halfway through the time the wheel has covered 0.875 of the way. Since p
        // is capped at 1, the last step lands exactly on the wanted angle.
        const float eased = 1.f - (1.f - p) * (1.f - p) * (1.f - p);
        if (wheelTransform) wheelTransform->gameObject().transform().setLocalEulerAngles({0, 0, wanted * eased});
    }
    co_await engine::waitSeconds(0.25);
    rotating = false;
    ShowPrize();
}

void KelUILuckySpinView::ShowPrize() {
    if (!drawnItem) return;
    const bool currency =
        drawnItem->Type == KelLuckySpinItemType::Money || drawnItem->Type == KelLuckySpinItemType::Gold;
    if (prizeNameText) prizeNameText->setText(drawnItem->GetLocalizedName());
    if (prizeAmountText) prizeAmountText->setText(currency ? std::to_string(drawnItem->IntValue) : "");
    if (x2Button) x2Button->setActive(currency);
    if (prizeView) prizeView->setActive(true);
}

void KelUILuckySpinView::OnDoubleItemClicked() {
    if (!gm() || !gm()->adsController || !drawnItem) return;
    engine::Ref<KelUILuckySpinView> self(this);
    gm()->adsController->PlayRewardVideoAd(
        [self] {
            // OnClaimItem clears drawnItem, so a video that finishes after the claim doubles
            // nothing.
            if (!self || !self->drawnItem) return;
            self->doubled = true;
            if (KelLuckySpinController* s = spin()) s->DoubleUnclaimedPrize();
            if (self->x2Button) self->x2Button->setActive(false);
            // The item keeps its single value; the doubled amount is worked out for display, so
            // 500 shows as 1000, and the claim passes the doubled flag instead.
            if (self->prizeAmountText) self->prizeAmountText->setText(std::to_string(2 * self->drawnItem->IntValue));
        },
        UIScreen::LuckySpin);
}

void KelUILuckySpinView::OnClaimItem() {
    KelLuckySpinController* s = spin();
    if (!s || !drawnItem) return;
    const KelLuckySpinItem* item = drawnItem;
    // Cleared before the controller is called, so a repeated click stops at the guard above; the
    // local pointer still names the prize.
    drawnItem = nullptr;
    s->ClaimPrize(*item, doubled);
    s->HideLuckySpin();
}
