#pragma once
#include <vector>

#include "game/shelter/KelCustomisationOption.h"

// The ordered options one slot offers.
class KelCustomisationOptionsList {
public:
    std::vector<KelCustomisationOptionPtr> options;

    const KelCustomisationOptionPtr& Item(int i) const { return options.at(static_cast<std::size_t>(i)); }
    int Length() const { return static_cast<int>(options.size()); }
    // The first index of `option`; logs "The element ... is not present in collection" and answers -1 when absent.
    int IndexOf(const KelCustomisationOption* option) const;
};
