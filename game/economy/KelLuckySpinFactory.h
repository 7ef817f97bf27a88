#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/economy/KelLuckySpin.h"
#include "game/economy/KelLuckySpinItem.h"

// The prize catalogue and the builder of a wheel of 30 prizes.
class KelLuckySpinFactory {
public:
    static constexpr int WheelSize = 30;
    static constexpr int MaxUpgradesPerKind = 3;
    static constexpr int MinimumPerGroup = 5;

    std::vector<KelLuckySpinItem> Items;

    // Loads the catalogue from the resource "luckyspin" (items only).
    bool LoadItems(const std::string& json);
    const KelLuckySpinItem* FindById(const std::string& id) const;
    const KelLuckySpinItem* FindByStringValue(const std::string& value) const;

    // A new wheel: up to three open upgrades of each kind, then money, gold and animal
    // prizes (at least five each, the rest split at random), shuffled. A group without
    // catalogue items hands its slots to the groups that have some.
    KelLuckySpin Create() const;

    std::vector<const KelLuckySpinItem*> GetMoneyItems() const { return OfType(KelLuckySpinItemType::Money); }
    std::vector<const KelLuckySpinItem*> GetGoldItems() const { return OfType(KelLuckySpinItemType::Gold); }
    std::vector<const KelLuckySpinItem*> GetAnimalItems() const { return OfType(KelLuckySpinItemType::Animal); }
    std::vector<const KelLuckySpinItem*> GetUpgradeItems(KelLuckySpinItemSubType subType) const;

    // `count` different open items (all in catalogue order when count equals the open ones).
    static std::vector<const KelLuckySpinItem*> GetUpgrades(int count,
                                                            const std::vector<const KelLuckySpinItem*>& items,
                                                            const std::function<bool(const std::string&)>& isOpen);
    // The rarity mix of a money, gold or animal group: Normal, Rare, Epic first, then random.
    static std::vector<const KelLuckySpinItem*> GetCosTam(int count,
                                                          const std::vector<const KelLuckySpinItem*>& typedItems);

    // Whether an upgrade prize is still open (its tool locked, its decoration not won).
    std::function<bool(KelLuckySpinItemSubType, const std::string&)> isUpgradeOpen;

private:
    std::vector<const KelLuckySpinItem*> OfType(KelLuckySpinItemType type) const;
};
