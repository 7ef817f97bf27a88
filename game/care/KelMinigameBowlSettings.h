#pragma once
#include <map>

#include "game/animals/KelAnimalBowlSettings.h"
#include "game/core/MinigameType.h"

// The bowls and bowl pictures used when an animal's model overrides none
// (authored). The two override flags of a record are not read here.
class KelMinigameBowlSettings {
public:
    using BowlSettings = KelAnimalBowlSettings::BowlSettings;

    std::map<MinigameType, BowlSettings> FallbackBowlSettings;

    // The record for `type`, or nullptr.
    const BowlSettings* Find(MinigameType type) const {
        auto it = FallbackBowlSettings.find(type);
        return it == FallbackBowlSettings.end() ? nullptr : &it->second;
    }
};
