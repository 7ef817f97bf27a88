/*
 * Draws one block of the reward calendar, collects the current day's reward and then opens the
 * menu that fits what was won. Both claim buttons end in AfterClaim: the OK button directly, the
 * doubling button from the callback of its video. They share the claiming flag, which is set on
 * the first claim and cleared by the next Show.
 */
#include "game/economy/KelUIDailyRewardScreen.h"

#include "engine/core/routine.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelUIRewardElement.h"
#include "game/services/ads/KelAdsController.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelDailyRewardsController* rewards() { return gm() ? gm()->dailyRewardsController : nullptr; }
}  // namespace

void KelUIDailyRewardScreen::Show() {
    claiming = false;
    gameObject().setActive(true);
    if (KelDailyRewardsController* r = rewards()) SetUpRewardElements(r->GetFirstDay());
}

void KelUIDailyRewardScreen::Hide() { gameObject().setActive(false); }

void KelUIDailyRewardScreen::SetUpRewardElements(int firstDay) {
    KelDailyRewardsController* r = rewards();
    if (!r) return;
    if (claimButton) claimButton->setActive(true);
    // The day after the last claimed one is the claimable day. With LastClaimedReward 7 and
    // firstDay 6, days 6 and 7 are drawn as claimed, 8 as current and 9 to 11 as pending.
    const int current = r->LastClaimedReward + 1;
    using S = KelUIRewardElement::State;
    for (std::size_t j = 0; j < RewardHolders.size(); ++j) {
        const int d = firstDay + static_cast<int>(j);
        const S state = d < current ? S::Claimed : d == current ? S::Current : S::Pending;
        RewardHolders[j]->SetUp(r->GetRewardForDay(d), d, state);
    }
    // The doubling video is offered on the first five days of a block, never on the sixth.
    if (TwoXButton) TwoXButton->setActive(current != firstDay + 5);
}

void KelUIDailyRewardScreen::OnOkButtonClicked() {
    KelDailyRewardsController* r = rewards();
    if (!r || claiming) return;
    // Set before collecting, so a second click during the celebration wait cannot collect again.
    claiming = true;
    startRoutine(AfterClaim(r->CollectCurrentReward(false)));
}

void KelUIDailyRewardScreen::On2XButtonClicked() {
    if (!gm() || !gm()->adsController || claiming) return;
    engine::Ref<KelUIDailyRewardScreen> self(this);
    gm()->adsController->PlayRewardVideoAd(
        [self] {
            KelDailyRewardsController* r = rewards();
            // Checked again because time passes while the video plays: the screen may be gone, or
            // the reward may have been claimed through the other button.
            if (!self || !r || self->claiming) return;
            self->claiming = true;
            self->startRoutine(self->AfterClaim(r->CollectCurrentReward(true)));
        },
        UIScreen::DailyRewardScreen);
}

engine::Routine KelUIDailyRewardScreen::AfterClaim(KelDailyRewardsController::ClaimDailyRewardBehaviour behaviour) {
    if (claimButton) claimButton->setActive(false);
    if (TwoXButton) TwoXButton->setActive(false);
    KelDailyRewardsController* r = rewards();
    // CollectCurrentReward has already run to supply this routine's argument, so LastClaimedReward
    // is read after the claim. Without a controller the type falls back to Money.
    const RewardType claimed = r ? r->GetRewardForDay(r->LastClaimedReward).Type : RewardType::Money;
    // Money and gold keep the screen open for the celebration, 3 seconds by default; other rewards
    // move on at once.
    if (claimed == RewardType::Money || claimed == RewardType::GoldCoins) co_await engine::waitSeconds(celebrationSeconds);
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui) co_return;
    ui->HideDailyRewardScreen();
    using B = KelDailyRewardsController::ClaimDailyRewardBehaviour;
    switch (behaviour) {
        case B::ShowCage:
            if (gm()->cageManager)
                if (KelCage* cage = gm()->cageManager->GetRandomNotEmptyCage()) {
                    ui->ShowAnimalDetailsMenuFromShelter(cage);
                    // Leaves the switch, not just the if. Without a cage manager or a cage with
                    // animals, control reaches the shelter menu below.
                    break;
                }
            ui->ShowShelterMenu();
            break;
        case B::ShowCarUpgrade:
            ui->HideBottomMenu();
            ui->ShowShelterMenu();
            KelDailyRewardsController::ShowCarUpgrade();
            break;
        case B::ShowPen:
            if (gm()->penCustomizationController) gm()->penCustomizationController->ShowAnimalPenUpgradeMarkest();
            ui->ShowPenUpgradeMenu();
            break;
        default:
            // A rare animal keeps its own screen open; everything else returns to the shelter.
            if (claimed != RewardType::RareAnimal) ui->ShowShelterMenu();
            break;
    }
}
