#pragma once
#include <map>

#include "game/economy/KelLuckySpinItem.h"

// Draw weights of a spin by prize kind and by rarity.
struct KelLuckySpinDrawSettings {
    std::map<KelLuckySpinItemType, int> ChanceByType;
    std::map<KelLuckySpinItemRarity, int> ChanceByRarity;
};
