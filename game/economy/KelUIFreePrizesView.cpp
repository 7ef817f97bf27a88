/*
 * Shows the prize chances and the state of the day's spin, and starts a spin when the button is
 * clicked. Render takes in the chances and the spin state, then Rerender derives the visibility of
 * every part from isTutorial and isFreeSpinAvailable. While the view is enabled, a ResetSpinsEvent
 * refreshes that state, and update keeps the countdown moving once the free spin is used.
 */
#include "game/economy/KelUIFreePrizesView.h"

#include <cstdio>

#include "engine/core/messenger.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/core/TimerText.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelLuckySpinController* spin() { return gm() ? gm()->luckySpinController : nullptr; }
}  // namespace

void KelUIFreePrizesView::Render(const std::map<KelLuckySpinItemType, int>& chances) {
    // Without a spin controller the free spin counts as available.
    isFreeSpinAvailable = !(spin() && spin()->FreeSpinUsed());
    chanceByType = chances;
    Rerender();
}

void KelUIFreePrizesView::Rerender() {
    IKelTutorialProgress* t = gm() ? gm()->TutorialProgress() : nullptr;
    // Unknown progress counts as tutorial, so the free label is shown until the main chain is
    // known to be completed.
    isTutorial = !(t && t->IsTutorialCompleted(TutorialChain::Main));
    // The two flags select exactly one button face: the free label in the tutorial, otherwise the
    // ad icon or the gold price.
    if (adButtonIcon) adButtonIcon->setActive(!isTutorial && isFreeSpinAvailable);
    if (goldCoinsButtonGroup) goldCoinsButtonGroup->setActive(!isTutorial && !isFreeSpinAvailable);
    if (freeButtonText) freeButtonText->setActive(isTutorial);
    if (resetInContainer) resetInContainer->setActive(!isFreeSpinAvailable);
    if (!isFreeSpinAvailable) {
        DrawCountdown();
        if (goldCoinsButtonText)
            goldCoinsButtonText->setText(std::to_string(KelLuckySpinController::GoldCoinsSpinCostForNonFreeSpin));
    }
    // Labels and item types are paired by index, and the shorter list ends the loop. A type
    // missing from the map is shown as 0%.
    for (std::size_t i = 0; i < chancesTexts.size() && i < std::size(itemTypes); ++i) {
        const auto it = chanceByType.find(itemTypes[i]);
        if (chancesTexts[i])
            chancesTexts[i]->setText(KelLuckySpinController::GetLocalizedNameForLuckySpinItemType(itemTypes[i]) + " " +
                                     std::to_string(it == chanceByType.end() ? 0 : it->second) + "%");
    }
}

void KelUIFreePrizesView::DrawCountdown() {
    if (!resetInText) return;
    const auto now = engine::WallClock::now();
    // Building today's midnight first and then adding a day lets the date type handle the ends of
    // months and years.
    const auto midnight = engine::DateTime(now.year(), now.month(), now.day(), engine::DateTimeKind::Local).addDays(1);
    const long long left = TimerText::ShownSeconds(midnight.secondsSince(now), 24 * 3600 - 1);
    char buffer[128];
    // A value of 3725 seconds prints as 1, 2 and 5. Text longer than 127 characters is cut by
    // snprintf instead of running past the buffer.
    std::snprintf(buffer, sizeof buffer, "%s: %lld%s %lld%s %lld%s", engine::Localization::get("UI.RESET_IN").c_str(),
                  left / 3600 % 24, engine::Localization::get("UI.HOURS_SHORT").c_str(), left / 60 % 60,
                  engine::Localization::get("UI.MINUTES_SHORT").c_str(), left % 60,
                  engine::Localization::get("UI.SECONDS_SHORT").c_str());
    resetInText->setText(buffer);
}

void KelUIFreePrizesView::update() {
    if (!isFreeSpinAvailable) DrawCountdown();
}

void KelUIFreePrizesView::onEnable() {
    engine::Messenger::global().subscribe<KelLuckySpinController::ResetSpinsEvent>(
        this, [this](const KelLuckySpinController::ResetSpinsEvent&) {
            isFreeSpinAvailable = !(spin() && spin()->FreeSpinUsed());
            Rerender();
        });
}

// The subscription captures a raw this, so it must not outlive the enabled state.
void KelUIFreePrizesView::onDisable() { engine::Messenger::global().unsubscribeAll(this); }

void KelUIFreePrizesView::OnBackgroundClicked() {
    if (canExit && gm() && gm()->uiController) gm()->uiController->HideFreePrizesView();
}

void KelUIFreePrizesView::OnButtonClicked() {
    KelLuckySpinController* s = spin();
    if (!s) return;
    // The number is fixed at click time, so the spin shown after the video is the one that was
    // asked for.
    const int n = s->UsedSpinsCount + 1;
    if (isTutorial) {
        s->ShowNewLuckySpin(true, n);
        return;
    }
    if (s->FreeSpinUsed() || !gm()->adsController) return;
    gm()->adsController->PlayRewardVideoAd(
        [n] {
            // The controller is looked up again because it may have gone away while the video
            // played.
            if (KelLuckySpinController* c = spin()) c->ShowNewLuckySpin(true, n);
        },
        UIScreen::FreePrizes);
}
