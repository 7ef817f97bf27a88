/*
 * Grants the contents of a special pack and measures how much of it the player already owns.
 * UnlockContent applies the grants to the running game, while AddContentTo only collects the ids
 * of tools and decorations for a later merge into the save. The ownership counts query current
 * unlock state instead of the Purchased flag, so items gained in other ways count too.
 */
#include "game/economy/KelSpecialPackPremiumShopProduct.h"

#include <cstdint>

#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/services/ads/KelAdsController.h"

using KelShopUnlocks::ToolFamily;

namespace {
// An id that can't be unlocked is logged and skipped, so one bad entry doesn't stop the rest of
// the pack.
void unlockTools(const std::vector<std::string>& ids, ToolFamily family) {
    for (const std::string& id : ids)
        if (!KelShopUnlocks::UnlockTool(family, id)) KelLogger::LogError("Not found tool with " + id + " id");
}
void unlockDecorations(const std::vector<std::string>& ids, bool (*unlock)(const std::string&)) {
    for (const std::string& id : ids)
        if (!unlock(id)) KelLogger::LogError("Not found decoration with " + id + " id");
}
// An id listed twice is counted twice, which matches the total, as that uses list sizes.
int countOwned(const std::vector<std::string>& ids, ToolFamily family) {
    int n = 0;
    for (const std::string& id : ids) n += KelShopUnlocks::IsToolUnlocked(family, id) ? 1 : 0;
    return n;
}
int countOwned(const std::vector<std::string>& ids, bool (*owned)(const std::string&)) {
    int n = 0;
    for (const std::string& id : ids) n += owned(id) ? 1 : 0;
    return n;
}
}  // namespace

// Purchased is set first, so code that reacts to one of the grants below already sees the pack as
// bought.
void KelSpecialPackPremiumShopProduct::UnlockContent() {
    Purchased = true;
    if (AddNoAds && KelAdsController::InterstitialAdsActive) KelAdsController::DisableInterstitialAds();
    // The cast drops the fraction, so 99.9 adds 99. The check for a positive amount matters
    // because converting a negative float such as -5 to an unsigned type is undefined.
    if (AddMoney && MoneyAmount > 0) KelGameManager::AddMoney(static_cast<std::uint32_t>(MoneyAmount));
    if (AddGoldCoins && GoldCoinsAmount > 0)
        KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(GoldCoinsAmount), true, true);
    unlockTools(AddBroomsIdList, ToolFamily::Broom);
    unlockTools(AddHosesIdList, ToolFamily::Hose);
    unlockTools(AddBallsIdList, ToolFamily::Ball);
    unlockDecorations(AddPenDecorationsIdList, &KelShopUnlocks::UnlockPenDecoration);
    unlockDecorations(AddCageDecorationsIdList, &KelShopUnlocks::UnlockCageDecoration);
}

// Appends without looking for duplicates, since AddToSave skips ids already in the list. Money,
// gold and the no-ads step are not part of the grants.
void KelSpecialPackPremiumShopProduct::AddContentTo(KelShopUnlocks::Grants& grants) const {
    const auto add = [](std::vector<std::string>& to, const std::vector<std::string>& ids) {
        to.insert(to.end(), ids.begin(), ids.end());
    };
    add(grants.brooms, AddBroomsIdList);
    add(grants.hoses, AddHosesIdList);
    add(grants.balls, AddBallsIdList);
    add(grants.penDecorations, AddPenDecorationsIdList);
    add(grants.cageDecorations, AddCageDecorationsIdList);
}

// Money and gold are left out because they are spent, not owned.
int KelSpecialPackPremiumShopProduct::GetTotalProductsCount() const {
    return (AddNoAds ? 1 : 0) + static_cast<int>(AddBroomsIdList.size() + AddHosesIdList.size() +
                                                AddBallsIdList.size() + AddPenDecorationsIdList.size() +
                                                AddCageDecorationsIdList.size());
}

// The no-ads step counts as owned whenever interstitial ads are off, whatever turned them off.
int KelSpecialPackPremiumShopProduct::GetUnlockedProductsCount() const {
    return (AddNoAds && !KelAdsController::InterstitialAdsActive ? 1 : 0) +
           countOwned(AddBroomsIdList, ToolFamily::Broom) + countOwned(AddHosesIdList, ToolFamily::Hose) +
           countOwned(AddBallsIdList, ToolFamily::Ball) +
           countOwned(AddPenDecorationsIdList, &KelShopUnlocks::IsPenDecorationUnlocked) +
           countOwned(AddCageDecorationsIdList, &KelShopUnlocks::IsCageDecorationUnlocked);
}

// The comparison is strict: 2 of 4 gives 0.5 and false, 3 of 5 gives 0.6 and true. A pack with
// nothing to count returns false before the division.
bool KelSpecialPackPremiumShopProduct::PlayerHasMoreThanHalfProductsOfSpecialPack() const {
    const int total = GetTotalProductsCount();
    if (total == 0) return false;
    return static_cast<double>(GetUnlockedProductsCount()) / total > 0.5;
}
