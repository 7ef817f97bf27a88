/*
 * Fills the level-up popup for one showing and lets that showing pay once. Show stores the
 * amounts, the animal and the exit callback and starts a new payout. Both buttons then lead to
 * OnExit: OK directly with a multiplier of 1, the 2X button with 2 through the payout's video
 * request. OnExit claims the payout, runs the callback, credits coins and money, hides the popup
 * and, after a minigame, hands the animal to the message check.
 */
#include "game/ui/KelUILevelUpScreen.h"

#include <string>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

void KelUILevelUpScreen::awake() {
    cashAmountLabelText = ComponentReference<engine::TextLabel>(cashAmountLabel, GetComponentWay::OnTarget);
    coinsAmountLabelText = ComponentReference<engine::TextLabel>(coinsAmountLabel, GetComponentWay::OnTarget);
}

void KelUILevelUpScreen::Show(std::uint32_t cashReward, std::uint32_t coinsReward, std::uint32_t currentLevel,
                              bool fromMini, KelAnimal* a, std::function<void()> exit) {
    (void)currentLevel;  // the level shown is always the game manager's
    animal = a;
    onExit = std::move(exit);
    currentCashReward = cashReward;
    currentCoinsReward = coinsReward;
    payout.NewShowing();
    // Reset on every showing, so MarkPrepaid has to be called after Show; a mark set earlier is
    // lost here.
    prepaid = false;
    if (auto* t = cashAmountLabelText.Component()) t->setText(std::to_string(cashReward));
    if (auto* t = coinsAmountLabelText.Component()) t->setText(std::to_string(coinsReward));
    if (rewardTitleLabel)
        if (auto* t = rewardTitleLabel->getComponentInChildren<engine::TextLabel>(true))
            t->setText(engine::Localization::get("UI.CONGRATULATIONS"));
    fromMinigame = fromMini;
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFXThreadSafe("ActionComplete01");
    UpdateRatingEmoji();
    if (gm)
        UpdateLevelAndMissionLabel(gm->Level(), gm->MissionsCompleted(),
                                   static_cast<std::uint32_t>(gm->MissionsToComplete()));
}

void KelUILevelUpScreen::UpdateLevelAndMissionLabel(std::uint32_t level, std::uint32_t completetMissions,
                                                    std::uint32_t totalMissions) {
    if (levelLabel) levelLabel->setText(engine::Localization::get("UI.LEVEL") + " " + std::to_string(level));
    if (missionsLabel) missionsLabel->setText(std::to_string(completetMissions) + "/" + std::to_string(totalMissions));
}

void KelUILevelUpScreen::UpdateRatingEmoji() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (hapinnessEmoji && gm && gm->ratingController)
        hapinnessEmoji->setSpriteName(gm->ratingController->GetAppropriateHappinessEmoji());
}

void KelUILevelUpScreen::OnOkButtonClicked() { OnExit(1); }

void KelUILevelUpScreen::On2XButtonClicked() { payout.RequestVideo(UIScreen::LevelUpScreen, [this] { OnExit(2); }); }

void KelUILevelUpScreen::OnExit(std::uint32_t multiplier) {
    // A refused claim ends the exit before the callback, the payment and the hiding.
    if (!payout.Claim()) return;
    if (onExit) onExit();
    // A prepaid showing has one share behind it: OK gives 1 - 1 = 0 and pays nothing, 2X gives 2 -
    // 1 = 1, so a 50 coin reward adds 50 more. Without the mark 2X adds 100. The multiplier must
    // be at least 1 when prepaid, because the subtraction is unsigned.
    const std::uint32_t times = prepaid ? multiplier - 1 : multiplier;
    if (times > 0) {
        KelGameManager::AddGoldCoins(times * currentCoinsReward, true, true);
        KelGameManager::AddMoney(times * currentCashReward);
    }
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideRewardScreen(!fromMinigame, BUI::ShowCanvasMode::SingleSync);
    // Only a level-up reached from a minigame goes on to a message, and only once the popup has
    // been told to hide.
    if (fromMinigame && gm && gm->messageController && gm->uiController) {
        auto [messageAnimal, message] = gm->messageController->CheckForMessageCondidtions(animal);
        gm->uiController->ShowMessage(messageAnimal, message);
    }
}
