#pragma once
#include <vector>

#include "game/economy/KelLuckySpinDrawSettings.h"
#include "game/economy/KelLuckySpinItem.h"

// One built wheel: its prizes in slot order (pointers into the catalogue).
class KelLuckySpin {
public:
    // Weighted draws that find no prize on the wheel are tried again this many times.
    static constexpr int MaxDrawAttempts = 200;

    explicit KelLuckySpin(std::vector<const KelLuckySpinItem*> items) : items(std::move(items)) {}
    const std::vector<const KelLuckySpinItem*>& Items() const { return items; }

    // A weighted rarity and kind, then a uniform prize of both. After MaxDrawAttempts
    // draws without a match, a prize of the drawn kind, else any prize of the wheel
    // (none only for an empty wheel).
    const KelLuckySpinItem* DrawItem(const KelLuckySpinDrawSettings& settings) const;
    // A prize of that rarity weighted by kind; without one, a uniform prize of the wheel.
    const KelLuckySpinItem* DrawItem(KelLuckySpinItemRarity forcedRarity,
                                     const KelLuckySpinDrawSettings& settings) const;
    // The draw of spin number n: the Epic draw for every tenth spin, the plain one otherwise.
    const KelLuckySpinItem* DrawForSpin(int spinNumber, const KelLuckySpinDrawSettings& settings) const;

private:
    std::vector<const KelLuckySpinItem*> items;
};
