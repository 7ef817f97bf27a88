#pragma once

#include "game/economy/KelAchievement.h"

// An achievement with a filter: steps at every rating above this threshold.
class KelShelterRatingAchievement : public KelAchievement {
public:
    int shelterRating = 0;
};
