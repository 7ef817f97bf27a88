/*
 * Reads the prize catalogue from JSON and assembles wheels from it. Create takes still open
 * upgrades first, then fills up with money, gold and animal prizes through GetCosTam, and shuffles
 * the result. Lookups and wheels hold pointers into Items, so loading the catalogue again
 * invalidates every pointer given out before.
 */
#include "game/economy/KelLuckySpinFactory.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/core/It.h"

namespace {
// Turns a JSON word into an enum value by its position in the list, so the list must follow the
// enum's order. "Rare" in the rarity list is at position 1. A missing or unknown word gives value
// 0, the first entry.
template <class E>
E enumValue(const nlohmann::json& j, const char* name, std::initializer_list<const char*> names) {
    const std::string v = j.value(name, "");
    int i = 0;
    for (const char* n : names) {
        if (v == n) return static_cast<E>(i);
        ++i;
    }
    return static_cast<E>(0);
}
}  // namespace

bool KelLuckySpinFactory::LoadItems(const std::string& text) {
    // Entries are appended one by one, so when one fails to parse, those before it stay in Items
    // although the result is false.
    Items.clear();
    try {
        const auto doc = nlohmann::json::parse(text);
        for (const auto& j : doc.at("items")) {
            KelLuckySpinItem item;
            // The id is the one required field; without it the whole load fails, while the others
            // fall back to defaults.
            item.Id = j.at("id").get<std::string>();
            item.Type = enumValue<KelLuckySpinItemType>(j, "type", {"None", "Upgrade", "Animal", "Money", "Gold"});
            item.SubType = enumValue<KelLuckySpinItemSubType>(
                j, "subType", {"None", "UpgradeBroom", "UpgradeHose", "UpgradeBall", "UpgradePenDecoration",
                               "UpgradeCageDecoration"});
            item.Rarity = enumValue<KelLuckySpinItemRarity>(j, "rarity", {"Normal", "Rare", "Epic"});
            item.spriteBetter = j.value("sprite", "");
            item.StringValue = j.value("stringValue", "");
            item.IntValue = j.value("intValue", 0);
            Items.push_back(std::move(item));
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The lucky spin catalogue is not valid: ") + e.what());
        return false;
    }
}

const KelLuckySpinItem* KelLuckySpinFactory::FindById(const std::string& id) const {
    for (const auto& item : Items)
        if (item.Id == id) return &item;
    return nullptr;
}

const KelLuckySpinItem* KelLuckySpinFactory::FindByStringValue(const std::string& value) const {
    for (const auto& item : Items)
        if (item.StringValue == value) return &item;
    return nullptr;
}

std::vector<const KelLuckySpinItem*> KelLuckySpinFactory::OfType(KelLuckySpinItemType type) const {
    std::vector<const KelLuckySpinItem*> out;
    for (const auto& item : Items)
        if (item.Type == type) out.push_back(&item);
    return out;
}

std::vector<const KelLuckySpinItem*> KelLuckySpinFactory::GetUpgradeItems(KelLuckySpinItemSubType subType) const {
    std::vector<const KelLuckySpinItem*> out;
    for (const auto& item : Items)
        if (item.Type == KelLuckySpinItemType::Upgrade && item.SubType == subType) out.push_back(&item);
    return out;
}

std::vector<const KelLuckySpinItem*> KelLuckySpinFactory::GetUpgrades(
    int count, const std::vector<const KelLuckySpinItem*>& items,
    const std::function<bool(const std::string&)>& isOpen) {
    std::vector<const KelLuckySpinItem*> candidates;
    for (const auto* item : items)
        if (isOpen(item->StringValue)) candidates.push_back(item);
    const int n = static_cast<int>(candidates.size());
    // Asking for more than is open gives an empty list, not a shorter one. Create avoids this by
    // capping its count at the number of open items.
    if (count > n || count <= 0) return {};
    if (count == n) return candidates;
    std::vector<const KelLuckySpinItem*> picked;
    for (int i = 0; i < count; ++i) {
        const auto* choice = ItNamespace::It::RandomElement(candidates);
        picked.push_back(choice);
        // Removing the choice keeps a later round from picking the same item again, so the
        // upgrades of one kind are distinct.
        candidates.erase(std::find(candidates.begin(), candidates.end(), choice));
    }
    return picked;
}

std::vector<const KelLuckySpinItem*> KelLuckySpinFactory::GetCosTam(
    int count, const std::vector<const KelLuckySpinItem*>& typedItems) {
    if (count <= 0 || typedItems.empty()) return {};
    // Only rarities that occur among the items are listed. As typedItems is not empty here and
    // loaded items have one of these three rarities, there is at least one to draw from.
    std::vector<KelLuckySpinItemRarity> available;
    for (auto r : {KelLuckySpinItemRarity::Normal, KelLuckySpinItemRarity::Rare, KelLuckySpinItemRarity::Epic})
        if (std::any_of(typedItems.begin(), typedItems.end(), [r](const auto* i) { return i->Rarity == r; }))
            available.push_back(r);
    const auto orAvailable = [&](KelLuckySpinItemRarity r) {
        return std::find(available.begin(), available.end(), r) != available.end() ? r : ItNamespace::It::RandomElement(available);
    };
    std::vector<KelLuckySpinItemRarity> rarities;
    const KelLuckySpinItemRarity fixed[] = {KelLuckySpinItemRarity::Normal, KelLuckySpinItemRarity::Rare,
                                            KelLuckySpinItemRarity::Epic};
    // The first three slots aim at one prize of each rarity and the rest are random. A count of 5
    // gives Normal, Rare, Epic and two random ones; if no Rare item exists, the second slot takes
    // a random available rarity.
    for (int i = 0; i < std::min(count, 3); ++i) rarities.push_back(orAvailable(fixed[i]));
    for (int i = 3; i < count; ++i) rarities.push_back(ItNamespace::It::RandomElement(available));
    std::vector<const KelLuckySpinItem*> out;
    for (auto r : rarities) {
        std::vector<const KelLuckySpinItem*> ofRarity;
        for (const auto* item : typedItems)
            if (item->Rarity == r) ofRarity.push_back(item);
        // The list cannot be empty because each rarity came from available. Slots are drawn
        // independently, so the same item may appear twice.
        out.push_back(ItNamespace::It::RandomElement(ofRarity));
    }
    return out;
}

KelLuckySpin KelLuckySpinFactory::Create() const {
    using S = KelLuckySpinItemSubType;
    const std::array<S, 5> kinds = {S::UpgradeBroom, S::UpgradeHose, S::UpgradeBall, S::UpgradePenDecoration,
                                    S::UpgradeCageDecoration};
    std::vector<const KelLuckySpinItem*> wheel;
    int upgrades = 0;
    for (S kind : kinds) {
        const auto items = GetUpgradeItems(kind);
        // Without an isUpgradeOpen callback every upgrade counts as open.
        const auto open = [&](const std::string& id) { return isUpgradeOpen ? isUpgradeOpen(kind, id) : true; };
        int openCount = 0;
        for (const auto* item : items) openCount += open(item->StringValue) ? 1 : 0;
        const int count = std::min(openCount, MaxUpgradesPerKind);
        for (const auto* item : GetUpgrades(count, items, open)) wheel.push_back(item);
        upgrades += count;
    }
    // Slots left after the upgrades and the guaranteed minimum of the three groups. If WheelSize
    // were 12, MinimumPerGroup 2 and 4 upgrades were placed, 12 - 6 - 4 would leave 2. A negative
    // result becomes 0, so the wheel can then exceed WheelSize.
    const int extra = std::max(0, WheelSize - 3 * MinimumPerGroup - upgrades);
    std::array<int, 3> counts = {MinimumPerGroup, MinimumPerGroup, MinimumPerGroup};
    for (int i = 0; i < extra; ++i) {
        const float r = ItNamespace::It::rand().range(0.f, 1.f);
        // Index 0 is money, 1 gold and 2 animals, matching groups below. A roll of 0.5 adds a gold
        // slot.
        ++counts[r < 0.33f ? 0 : r < 0.66f ? 1 : 2];
    }
    const std::array<std::vector<const KelLuckySpinItem*>, 3> groups = {GetMoneyItems(), GetGoldItems(),
                                                                        GetAnimalItems()};
    // An empty group cannot be drawn from: its slots go to the next group that has items.
    for (int g = 0; g < 3; ++g)
        if (groups[g].empty())
            for (int k = 1; k < 3; ++k)
                if (!groups[(g + k) % 3].empty()) {
                    // The search wraps around: empty animals pass their slots to money first, then
                    // to gold. With counts 3, 2, 4 and no money items, gold ends with 5.
                    counts[(g + k) % 3] += counts[g];
                    counts[g] = 0;
                    break;
                }
    for (int g = 0; g < 3; ++g)
        for (const auto* item : GetCosTam(counts[g], groups[g])) wheel.push_back(item);
    // Shuffling mixes the prizes, which up to here stand grouped by kind.
    return KelLuckySpin(ItNamespace::It::Shuffle(wheel));
}
