/*
 * Presents the poster, the success summary and the failure summary on one shared canvas, which is
 * active while at least one of them is. Showing or hiding a view is followed by UpdateCanvas,
 * which derives the canvas state from the views' own flags. The poster's button callbacks are kept
 * here and run from the lambdas handed to the view. Both ways of claiming a reward meet in Pay,
 * which differs only by its factor.
 */
#include "game/rescue/lostpets/CatchMinigameUIMain.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }

void playClick() {
    if (KelGameManager* g = gm(); g && g->audioController) g->audioController->PlayUIClick();
}

// Uses the object's own flag, not its state in the hierarchy: under an inactive canvas the latter
// would be false for each view, and UpdateCanvas could never switch the canvas back on.
bool active(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
bool active(const engine::GameObject* o) { return o && o->activeSelf(); }
}  // namespace

bool CatchMinigameUIMain::IsPosterViewActive() const { return active(posterView); }
bool CatchMinigameUIMain::IsSuccessViewActive() const { return active(SummarySuccess); }
bool CatchMinigameUIMain::IsFailViewActive() const { return active(SummaryFailure); }

void CatchMinigameUIMain::UpdateCanvas() {
    // This component sits on the views' canvas, in the answer layer over every other screen.
    gameObject().setActive(IsPosterViewActive() || IsSuccessViewActive() || IsFailViewActive());
}

void CatchMinigameUIMain::ShowPoster(const KelLostAnimal& poster, KelLostAnimal::PosterTypes type,
                                     PosterViewType viewType,
                                     std::function<void(const KelLostAnimal&, KelLostAnimal::PosterTypes)> onAccepted,
                                     std::function<void()> onRefused) {
    accepted = std::move(onAccepted);
    refused = std::move(onRefused);
    if (!posterView) return;
    // The lambdas outlive this call, so they hold a Ref and skip the callback if this component is
    // gone by the time a button is pressed.
    engine::Ref<CatchMinigameUIMain> self(this);
    posterView->Show(
        poster, type, viewType,
        [self](CatchMinigameUIPosterView&, const KelLostAnimal& a, KelLostAnimal::PosterTypes t) {
            playClick();
            if (self && self->accepted) {
                // Runs a copy, because the callback may call ShowPoster, which replaces the stored
                // function while it is still executing.
                const auto accept = self->accepted;
                accept(a, t);
            }
        },
        [self] {
            playClick();
            if (self && self->refused) {
                const auto refuse = self->refused;
                refuse();
            }
        });
    UpdateCanvas();
}

void CatchMinigameUIMain::HidePoster() {
    if (posterView) posterView->Hide();
    UpdateCanvas();
}

void CatchMinigameUIMain::ShowSummarySuccess(int money, int coins, std::function<void()> onClaimed) {
    // A reward that was not claimed yet is replaced, not added to.
    moneyRewardOnSuccess = money;
    coinRewardOnSuccess = coins;
    onGetReward = std::move(onClaimed);
    if (CoinRewardOnSummary) CoinRewardOnSummary->setText(std::to_string(coins));
    if (MoneyRewardOnSummary) MoneyRewardOnSummary->setText(std::to_string(money));
    if (SummarySuccess) SummarySuccess->setActive(true);
    UpdateCanvas();
}

void CatchMinigameUIMain::Pay(int factor) {
    // Once: a second press of the summary's buttons finds nothing left to pay.
    if (!IsSuccessViewActive()) return;
    // The test for a positive amount also keeps a negative one from wrapping to a huge unsigned
    // number. A reward of 30 coins pays 30 with factor 1 and 60 with factor 2.
    if (coinRewardOnSuccess > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(coinRewardOnSuccess * factor));
    if (moneyRewardOnSuccess > 0) KelGameManager::AddMoney(static_cast<std::uint32_t>(moneyRewardOnSuccess * factor));
    // Cleared before the callback runs: the summary is still active then, so the check at the top
    // would not stop a nested claim from paying again.
    coinRewardOnSuccess = moneyRewardOnSuccess = 0;
    // Moved out first, so the callback is run at most once and the member can be reassigned while
    // it runs.
    auto claimed = std::move(onGetReward);
    onGetReward = nullptr;
    if (claimed) claimed();
    HideSummarySuccess();
}

void CatchMinigameUIMain::ClaimSummarySuccess() { Pay(1); }

void CatchMinigameUIMain::TryClaimDoubleAd() {
    KelGameManager* g = gm();
    // Without an ads controller nothing happens, and the summary stays open for the ordinary
    // claim.
    if (!g || !g->adsController) return;
    engine::Ref<CatchMinigameUIMain> self(this);
    // Payment waits for the callback. If the plain reward was claimed in the meantime, the summary
    // is closed and Pay does nothing.
    g->adsController->PlayRewardVideoAd(
        [self] {
            if (self) self->ClaimDoubleAd();
        },
        UIScreen::CatchSuccess);
}

void CatchMinigameUIMain::ClaimDoubleAd() { Pay(2); }

void CatchMinigameUIMain::HideSummarySuccess() {
    if (SummarySuccess) SummarySuccess->setActive(false);
    UpdateCanvas();
}

void CatchMinigameUIMain::ShowSummaryFailure() {
    if (SummaryFailure) SummaryFailure->setActive(true);
    UpdateCanvas();
}

void CatchMinigameUIMain::HideSummaryFailure() {
    if (SummaryFailure) SummaryFailure->setActive(false);
    UpdateCanvas();
}

// Only closes the failure summary; no new catch is started from here.
void CatchMinigameUIMain::TryAgain() { HideSummaryFailure(); }
