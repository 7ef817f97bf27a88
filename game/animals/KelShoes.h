#pragma once
#include "game/animals/KelOutfit.h"

// A shoes item: one template for the left legs and one for the right.
class KelShoes : public KelOutfit {
public:
    OutfitTemplate leftShoeTemplate;
    OutfitTemplate rightShoeTemplate;
    const OutfitTemplate& LeftShoeTemplate() const { return leftShoeTemplate; }
    const OutfitTemplate& RightShoeTemplate() const { return rightShoeTemplate; }
};
