/*
 * Turns a lucky spin prize into text: a localized name and rarity for the player, and an
 * unlocalized summary from ToString. The name depends on the type first and, for upgrades, on the
 * subtype. Tools, decorations and animals are looked up by StringValue, while money and gold print
 * IntValue. Without a running game an upgrade has an empty name and an animal shows its id.
 */
#include "game/economy/KelLuckySpinItem.h"

#include "engine/ui/localization.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelShopUnlocks.h"

const char* KelLuckySpinItemTypeName(KelLuckySpinItemType type) {
    switch (type) {
        case KelLuckySpinItemType::None: return "None";
        case KelLuckySpinItemType::Upgrade: return "Upgrade";
        case KelLuckySpinItemType::Animal: return "Animal";
        case KelLuckySpinItemType::Money: return "Money";
        case KelLuckySpinItemType::Gold: return "Gold";
    }
    return "None";
}

namespace {
// A template, so one search serves the brooms, hoses and balls; an element only needs ID() and
// Name(). Name() is a localization key, not the text to show. An id not in the list gives an empty
// string.
template <class List>
std::string toolName(const List& tools, const std::string& id) {
    for (const auto& t : tools)
        if (t.ID() == id) return engine::Localization::get(t.Name());
    return {};
}
}  // namespace

std::string KelLuckySpinItem::GetLocalizedName() const {
    KelGameManager* gm = KelGameManager::instance.get();
    switch (Type) {
        case KelLuckySpinItemType::Upgrade: {
            KelMinigameController* m = gm ? gm->minigameController : nullptr;
            if (!m) return {};
            switch (SubType) {
                case KelLuckySpinItemSubType::UpgradeBroom: return toolName(m->CleanBrooms, StringValue);
                case KelLuckySpinItemSubType::UpgradeHose: return toolName(m->WashHoses, StringValue);
                case KelLuckySpinItemSubType::UpgradeBall: return toolName(m->BallToys, StringValue);
                case KelLuckySpinItemSubType::UpgradePenDecoration:
                case KelLuckySpinItemSubType::UpgradeCageDecoration: {
                    const std::string key = SubType == KelLuckySpinItemSubType::UpgradePenDecoration
                                                ? KelShopUnlocks::PenDecorationNameKey(StringValue)
                                                : KelShopUnlocks::CageDecorationNameKey(StringValue);
                    // A decoration without a name key shows its raw id, whereas an unknown tool
                    // shows nothing.
                    return key.empty() ? StringValue : engine::Localization::get(key);
                }
                default: return {};
            }
        }
        case KelLuckySpinItemType::Animal: {
            KelAnimalFactory* f = gm ? gm->animalFactory : nullptr;
            // Name is returned as it stands, without a localization lookup. A model id missing
            // from Animals is shown itself.
            if (f && f->Animals.contains(StringValue)) return f->Animals.at(StringValue).Name;
            return StringValue;
        }
        case KelLuckySpinItemType::Money:
            return engine::Localization::get("UI.CASH") + " " + std::to_string(IntValue);
        case KelLuckySpinItemType::Gold:
            return engine::Localization::get("UI.GOLD") + " " + std::to_string(IntValue);
        case KelLuckySpinItemType::None: break;
    }
    return {};
}

std::string KelLuckySpinItem::GetLocalizedRarityText() const {
    switch (Rarity) {
        case KelLuckySpinItemRarity::Normal: return engine::Localization::get("UI.SPIN_NORMAL");
        case KelLuckySpinItemRarity::Rare: return engine::Localization::get("UI.SPIN_RARE");
        case KelLuckySpinItemRarity::Epic: return engine::Localization::get("UI.SPIN_EPIC");
    }
    return {};
}

// A Normal gold prize of 50 gives "Item type: Gold, rarity: Normal, intValue: 50". The subtype
// appears as its number, and an animal prints both its model id and its coat index.
std::string KelLuckySpinItem::ToString() const {
    static const char* const rarities[] = {"Normal", "Rare", "Epic"};
    std::string s = std::string("Item type: ") + KelLuckySpinItemTypeName(Type);
    if (Type == KelLuckySpinItemType::Upgrade) s += ", subtype: " + std::to_string(static_cast<int>(SubType));
    s += std::string(", rarity: ") + rarities[static_cast<int>(Rarity) % 3];
    if (HasStringValue()) s += ", stringValue: " + StringValue;
    if (hasIntValue()) s += ", intValue: " + std::to_string(IntValue);
    return s;
}
