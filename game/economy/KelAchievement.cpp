/*
 * Moves an achievement's progress forward or to a loaded value, never past its target.
 */
#include "game/economy/KelAchievement.h"

#include <algorithm>

void KelAchievement::IncreaseAchievementProgress(int p) { currentProgress = std::min(currentProgress + p, maxProgress); }

void KelAchievement::SetAchievementProgress(int p) { currentProgress = std::min(p, maxProgress); }
