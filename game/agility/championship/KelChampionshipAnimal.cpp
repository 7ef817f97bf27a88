/*
 * Picks a training level from evenly spaced values that start at the minimum.
 */
#include "game/agility/championship/KelChampionshipAnimal.h"

#include <cmath>

#include "game/core/It.h"

void KelChampionshipAnimal::SetRandomTrainingLevel(std::int32_t step, std::int32_t min, std::int32_t max) {
    if (step <= 0 || max < min) {
        TrainingLevel = min;
        return;
    }
    const int n = static_cast<int>(std::floor(static_cast<float>(max - min) / static_cast<float>(step)));
    // Min 10, max 35 and step 10 give n = 2, so the level is 10, 20 or 30.
    TrainingLevel = min + step * ItNamespace::It::rand().range(0, n + 1);
}
