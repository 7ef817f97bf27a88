/*
 * Passes a course reset on to the listed obstacles and skips empty entries.
 */
#include "game/agility/championship/KelChampionshipLevel.h"

#include "game/agility/championship/KelChampionshipObstacle.h"

void KelChampionshipLevel::ResetObstacles() {
    for (KelChampionshipObstacle* obstacle : obstacles)
        if (obstacle) obstacle->CustomReset();
}
