#pragma once
#include <string>
#include "game/economy/KelAchievement.h"

// An achievement with a filter: the build item whose building steps it.
class KelEquipmentAchievement : public KelAchievement {
public:
    std::string equipmentId;
};
