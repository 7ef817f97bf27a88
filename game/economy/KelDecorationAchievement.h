#pragma once
#include "game/shelter/DecorationCategory.h"
#include "game/economy/KelAchievement.h"

// An achievement with a filter: the decoration category whose application steps it.
class KelDecorationAchievement : public KelAchievement {
public:
    DecorationCategory decorationCategory = DecorationCategory::PaintBuildings;
};
