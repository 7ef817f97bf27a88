/*
 * Draws one day of the daily rewards and works out which item that day would unlock. SetUp fills
 * the title and state, then picks the reward text by type. For decoration rewards it also leaves
 * the chosen item in itemToUnlock, with hasItemToUnlock telling whether there is one.
 */
#include "game/economy/KelUIRewardElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/core/IKelCarUpgrade.h"

void KelUIRewardElement::SetUp(const DailyReward& reward, int day, State state) {
    currentReward = reward;
    currentDay = day;
    if (TitleText) TitleText->setText(engine::Localization::get("UI.DAY") + " " + std::to_string(day));
    if (StateText)
        StateText->setText(engine::Localization::get(state == State::Claimed   ? "UI.CLAIMED"
                                                     : state == State::Current ? "UI.TODAY"
                                                                               : "UI.SOON"));
    KelGameManager* gm = KelGameManager::instance.get();
    // The plain number is the fallback text, kept unless a case below finds a better one.
    std::string amount = std::to_string(reward.Amount);
    // Cleared on every call, so an element set up again does not carry over the item of its former
    // reward.
    hasItemToUnlock = false;
    itemToUnlock.clear();
    switch (reward.Type) {
        case RewardType::RareAnimal: amount = engine::Localization::get("UI.RAREANIMAL"); break;
        case RewardType::CarUpgrade:
            // The upgrade text is used just at car level 1 or 2; at other levels, or with no car
            // upgrade object, the number stays.
            if (gm && gm->CarUpgrade() && (gm->CarUpgrade()->CarLevel() == 1 || gm->CarUpgrade()->CarLevel() == 2))
                amount = engine::Localization::get("UI.CAR_UPGRADE");
            break;
        case RewardType::AnimalPenDecoration:
        case RewardType::AnimalCageDecorationSlot1:
        case RewardType::AnimalCageDecorationSlot2: {
            const bool pen = reward.Type == RewardType::AnimalPenDecoration;
            itemToUnlock = KelDailyRewardsController::FirstLockedOption(
                reward.RareAnimalKey,
                pen ? &KelShopUnlocks::IsPenDecorationUnlocked : &KelShopUnlocks::IsCageDecorationUnlocked);
            // An empty result and a name the matching pen or cage check does not know both count
            // as no item, and the text then stays the number.
            hasItemToUnlock = !itemToUnlock.empty() &&
                              (pen ? KelShopUnlocks::PenDecorationExists(itemToUnlock)
                                   : KelShopUnlocks::CageDecorationExists(itemToUnlock));
            if (!hasItemToUnlock) itemToUnlock.clear();
            if (hasItemToUnlock && gm && gm->luckySpinController)
                if (const auto* item = gm->luckySpinController->LuckySpinFactory.FindByStringValue(itemToUnlock))
                    amount = item->GetLocalizedName();
            break;
        }
        default: break;
    }
    if (RewardAmountText) RewardAmountText->setText(amount);
}
