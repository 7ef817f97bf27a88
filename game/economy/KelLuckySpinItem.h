#pragma once
#include <cstdint>
#include <string>

#include "engine/core/math.h"

enum class KelLuckySpinItemType : std::int32_t { None = 0, Upgrade = 1, Animal = 2, Money = 3, Gold = 4 };
enum class KelLuckySpinItemSubType : std::int32_t {
    None = 0,
    UpgradeBroom = 1,
    UpgradeHose = 2,
    UpgradeBall = 3,
    UpgradePenDecoration = 4,
    UpgradeCageDecoration = 5,
};
enum class KelLuckySpinItemRarity : std::int32_t { Normal = 0, Rare = 1, Epic = 2 };

// One prize of the lucky spin's catalogue.
struct KelLuckySpinItem {
    // Catalogue id; a drawn prize is saved by it until it is claimed.
    std::string Id;
    KelLuckySpinItemType Type = KelLuckySpinItemType::None;
    KelLuckySpinItemSubType SubType = KelLuckySpinItemSubType::None;
    KelLuckySpinItemRarity Rarity = KelLuckySpinItemRarity::Normal;
    // Sprite name of the prize picture.
    std::string spriteBetter;
    // Upgrade: tool or decoration id; Animal: model id.
    std::string StringValue;
    // Money and Gold: the amount; Animal: the coat index.
    std::int32_t IntValue = 0;
    bool OverrideItemScale = false;
    engine::Vector3 OverridenItemScale{1.5f, 1.5f, 1.5f};

    bool HasStringValue() const { return Type == KelLuckySpinItemType::Upgrade || Type == KelLuckySpinItemType::Animal; }
    bool hasIntValue() const {
        return Type == KelLuckySpinItemType::Animal || Type == KelLuckySpinItemType::Money ||
               Type == KelLuckySpinItemType::Gold;
    }
    bool hasSubType() const { return Type == KelLuckySpinItemType::Upgrade; }
    // The picture: a sprite name the interface draws without loading anything.
    const std::string& BetterSprite() const { return spriteBetter; }
    void ReleaseSprite() {}
    std::string GetLocalizedName() const;
    std::string GetLocalizedRarityText() const;
    std::string ToString() const;
};

const char* KelLuckySpinItemTypeName(KelLuckySpinItemType type);
