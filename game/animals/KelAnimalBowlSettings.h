#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"

// What a bowl override replaces.
enum class OverridingType {
    None = 0,
    All = 1,
    Objects = 2,
    Sprites = 3,
};

// Per-model bowl overrides read by the feeding minigames.
class KelAnimalBowlSettings {
public:
    using BowlTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // One minigame's bowl override.
    struct BowlSettings {
        bool OverrideObjects = false;
        BowlTemplate DefaultBowl;
        BowlTemplate PremiumBowl;
        bool OverrideSprites = false;
        std::string DefaultBowlSprite;
        std::string PremiumBowlSprite;
    };

    bool OverrideBowlScaleForFoodMinigames = false;
    engine::Vector3 BowlScaleForFoodMinigames{1, 1, 1};
    bool AddExtraBowlOffsetForMedicineMinigame = false;
    engine::Vector3 ExtraBowlOffsetForMedicineMinigame{0, 0, 0};
    bool OverrideBowlScaleForMedicineMinigame = false;
    engine::Vector3 BowlScaleForMedicineMinigame{1, 1, 1};
    bool AddExtraBowlRotationForMedicineMinigame = false;
    engine::Vector3 ExtraBowlRotationForMedicineMinigame{0, 0, 0};
    // Missing when the model overrides no bowl.
    std::optional<std::map<MinigameType, BowlSettings>> OverridenBowlsByMinigame;

    // True, with the minigame's entry in `bowlSettings`, when that entry overrides what `overridingType` asks.
    bool IsOverridingBowlsForMinigame(MinigameType minigameType, OverridingType overridingType,
                                      std::optional<BowlSettings>& bowlSettings) const;
};
