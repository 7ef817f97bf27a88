/*
 * Looks up one minigame's bowl override and copies it out when it replaces the kind of thing asked
 * for.
 */
#include "game/animals/KelAnimalBowlSettings.h"

bool KelAnimalBowlSettings::IsOverridingBowlsForMinigame(MinigameType minigameType, OverridingType overridingType,
                                                         std::optional<BowlSettings>& bowlSettings) const {
    // Cleared first, so a false return leaves no entry from an earlier call behind.
    bowlSettings.reset();
    if (!OverridenBowlsByMinigame) return false;
    auto it = OverridenBowlsByMinigame->find(minigameType);
    if (it == OverridenBowlsByMinigame->end()) return false;
    const BowlSettings& entry = it->second;
    bool overriding = false;
    switch (overridingType) {
        case OverridingType::None: overriding = false; break;
        // Both halves are needed: an entry with just OverrideObjects answers Objects but not All.
        case OverridingType::All: overriding = entry.OverrideObjects && entry.OverrideSprites; break;
        case OverridingType::Objects: overriding = entry.OverrideObjects; break;
        case OverridingType::Sprites: overriding = entry.OverrideSprites; break;
    }
    if (overriding) bowlSettings = entry;
    return overriding;
}
