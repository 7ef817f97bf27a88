/*
 * Picks a prize from the wheel's slots, either by weighted rarity and kind or with the rarity
 * forced. DrawForSpin chooses between the two DrawItem overloads by the spin number. The results
 * are pointers copied from the wheel's list, so they are valid only as long as the catalogue items
 * they point to.
 */
#include "game/economy/KelLuckySpin.h"

#include <utility>

#include "game/core/It.h"

namespace {
// The map's value serves as the weight and its key is the result. Callers deal with an empty map
// before they get here.
template <class K>
K weighted(const std::map<K, int>& weights) {
    std::vector<std::pair<K, int>> entries(weights.begin(), weights.end());
    return ItNamespace::It::RandomElementByWeight(entries, [](const std::pair<K, int>& e) { return e.second; }).first;
}
}  // namespace

const KelLuckySpinItem* KelLuckySpin::DrawItem(const KelLuckySpinDrawSettings& settings) const {
    if (items.empty()) return nullptr;
    // Declared outside the loop because the fallback below needs the kind drawn by the last
    // attempt.
    KelLuckySpinItemType type = KelLuckySpinItemType::None;
    for (int attempt = 0; attempt < MaxDrawAttempts; ++attempt) {
        const auto rarity = settings.ChanceByRarity.empty() ? KelLuckySpinItemRarity::Normal
                                                            : weighted(settings.ChanceByRarity);
        type = settings.ChanceByType.empty() ? KelLuckySpinItemType::None : weighted(settings.ChanceByType);
        std::vector<const KelLuckySpinItem*> candidates;
        for (const auto* item : items)
            if (item->Rarity == rarity && item->Type == type) candidates.push_back(item);
        if (!candidates.empty()) return ItNamespace::It::RandomElement(candidates);
    }
    // Weights that never match the wheel: a prize of the last drawn kind, else any.
    std::vector<const KelLuckySpinItem*> ofType;
    for (const auto* item : items)
        if (item->Type == type) ofType.push_back(item);
    return ItNamespace::It::RandomElement(ofType.empty() ? items : ofType);
}

const KelLuckySpinItem* KelLuckySpin::DrawItem(KelLuckySpinItemRarity forcedRarity,
                                               const KelLuckySpinDrawSettings& settings) const {
    if (items.empty()) return nullptr;
    std::vector<const KelLuckySpinItem*> candidates;
    for (const auto* item : items)
        if (item->Rarity == forcedRarity) candidates.push_back(item);
    if (candidates.empty()) return ItNamespace::It::RandomElement(items);
    return ItNamespace::It::RandomElementByWeight(candidates, [&](const KelLuckySpinItem* item) {
        // A kind missing from ChanceByType gets weight 0 instead of failing the lookup.
        const auto it = settings.ChanceByType.find(item->Type);
        return it == settings.ChanceByType.end() ? 0 : it->second;
    });
}

const KelLuckySpinItem* KelLuckySpin::DrawForSpin(int spinNumber, const KelLuckySpinDrawSettings& settings) const {
    // Spins 10, 20 and 30 force Epic. Spin 0 is excluded by hand because 0 % 10 is also 0.
    if (spinNumber != 0 && spinNumber % 10 == 0) return DrawItem(KelLuckySpinItemRarity::Epic, settings);
    return DrawItem(settings);
}
