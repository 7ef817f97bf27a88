/*
 * Shows the gold coin reward popup and pays it when the player leaves. The two Show forms differ
 * in the animal they keep and in who hands over the reward, and share ShowAmountAndTitle, which
 * also starts a new payout. Both buttons end in OnExit, with 1 for OK and 2 after the video. The
 * kept animal decides how the popup is hidden and whether a message may follow it.
 */
#include "game/ui/KelUIRewardScreen.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageController.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

void KelUIRewardScreen::ShowAmountAndTitle(std::uint32_t reward, const char* titleKey) {
    currentReward = reward;
    payout.NewShowing();
    if (rewardAmountLabel)
        if (auto* text = rewardAmountLabel->getComponentInChildren<engine::TextLabel>(true))
            text->setText(std::to_string(reward));
    if (KelGameManager::instance && KelGameManager::instance->audioController)
        KelGameManager::instance->audioController->PlaySFXThreadSafe("ActionComplete01");
    if (rewardTitleLabel && rewardTitleLabel->childCount() > 0) {
        engine::GameObject* title = rewardTitleLabel->child(0);
        // Both the key and the text are set, so a title without a LocalizedText component still
        // changes.
        if (auto* localized = title->getComponent<engine::LocalizedText>()) localized->setKey(titleKey);
        if (auto* text = title->getComponent<engine::TextLabel>()) text->setText(engine::Localization::get(titleKey));
    }
}

void KelUIRewardScreen::Show(std::uint32_t reward) {
    // Clears the animal of an earlier showing; a leftover one would make OnExit run the message
    // check for it.
    animal = nullptr;
    ShowAmountAndTitle(reward, "UI.AWESOME");
    if (shelterLadyRewardGiver) shelterLadyRewardGiver->setActive(true);
    if (vetRewardGiver) vetRewardGiver->setActive(false);
    if (goodJobLabel) goodJobLabel->setActive(false);
}

void KelUIRewardScreen::Show(std::uint32_t reward, StatType type, KelAnimal* a) {
    animal = a;
    // Health rewards come from the vet with the "good job" label; other stats use the shelter lady
    // without it.
    const bool health = type == StatType::Health;
    ShowAmountAndTitle(reward, health ? "UI.YOUHELPED" : "UI.AWESOME");
    if (vetRewardGiver) vetRewardGiver->setActive(health);
    if (shelterLadyRewardGiver) shelterLadyRewardGiver->setActive(!health);
    if (goodJobLabel) goodJobLabel->setActive(health);
}

void KelUIRewardScreen::OnOkButtonClicked() { OnExit(1); }

void KelUIRewardScreen::On2XButtonClicked() { payout.RequestVideo(UIScreen::RewardScreen, [this] { OnExit(2); }); }

void KelUIRewardScreen::OnExit(std::uint32_t multiplier) {
    // Stops a refused claim before anything is paid, cleared or hidden.
    if (!payout.Claim()) return;
    KelGameManager* gm = KelGameManager::instance.get();
    if (FPP && FPP->IsFFPEnabled() && statsMenu) statsMenu->ClearAnimal();
    KelGameManager::AddGoldCoins(multiplier * currentReward, true, true);
    // Read once before hiding, so the hide flag and the message check below agree on the same
    // animal even if the member changes meanwhile.
    KelAnimal* shownAnimal = animal;
    if (gm && gm->uiController) gm->uiController->HideRewardScreen(shownAnimal == nullptr, BUI::ShowCanvasMode::SingleSync);
    if (shownAnimal && gm && gm->messageController && gm->uiController) {
        auto [messageAnimal, message] = gm->messageController->CheckForMessageCondidtions(shownAnimal);
        gm->uiController->ShowMessage(messageAnimal, message);
    }
    if (auto* toggle = FPPToggle::Find()) toggle->HandleCurrentState();
}
