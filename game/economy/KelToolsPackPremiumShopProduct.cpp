/*
 * Unlocks the tools of a single-family pack and tells whether the pack is still worth offering.
 * The pack type selects both the tool family for unlock calls and the list that receives the ids
 * in AddContentTo, so the two mappings must agree.
 */
#include "game/economy/KelToolsPackPremiumShopProduct.h"

#include "game/core/KelLogger.h"
#include "game/economy/KelShopUnlocks.h"

namespace {
KelShopUnlocks::ToolFamily familyOf(KelToolsPackPremiumShopProduct::ToolsPackTypes type) {
    using T = KelToolsPackPremiumShopProduct::ToolsPackTypes;
    switch (type) {
        case T::Broom: return KelShopUnlocks::ToolFamily::Broom;
        case T::Hose: return KelShopUnlocks::ToolFamily::Hose;
        case T::Balls: break;
    }
    return KelShopUnlocks::ToolFamily::Ball;
}
}  // namespace

// Purchased is set before the first unlock, so code reacting to an unlock no longer sees the pack
// as available. Ids that aren't found are logged and skipped.
void KelToolsPackPremiumShopProduct::UnlockContent() {
    Purchased = true;
    for (const std::string& id : ToolsIdsList)
        if (!KelShopUnlocks::UnlockTool(familyOf(ToolsPackType), id))
            KelLogger::LogError("Not found tool with " + id + " id");
}

void KelToolsPackPremiumShopProduct::AddContentTo(KelShopUnlocks::Grants& grants) const {
    using T = ToolsPackTypes;
    std::vector<std::string>& to = ToolsPackType == T::Broom  ? grants.brooms
                                   : ToolsPackType == T::Hose ? grants.hoses
                                                              : grants.balls;
    to.insert(to.end(), ToolsIdsList.begin(), ToolsIdsList.end());
}

// The limit is strict: 1 of 3 owned gives true, 2 of 4 gives false. The empty check also avoids
// dividing by zero.
bool KelToolsPackPremiumShopProduct::PlayerHasLessThanHalfOfItemsInPack() const {
    if (ToolsIdsList.empty()) return false;
    int owned = 0;
    for (const std::string& id : ToolsIdsList) owned += KelShopUnlocks::IsToolUnlocked(familyOf(ToolsPackType), id);
    return static_cast<double>(owned) / static_cast<double>(ToolsIdsList.size()) < 0.5;
}
