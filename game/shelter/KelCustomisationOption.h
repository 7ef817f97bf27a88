#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "game/core/Currency.h"
#include "game/core/StatType.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// One decoration that a pen or cage upgrade slot can hold.
class KelCustomisationOption {
public:
    enum class CustomisationOptionTypes {
        PenDecoration = 0,
        CageDecoration = 1,
    };

    // Builds the decoration under the given slot object.
    std::function<engine::GameObject*(engine::GameObject* parent)> UpgradeObjectRef;
    CustomisationOptionTypes Type = CustomisationOptionTypes::PenDecoration;
    // Identity in the unlock lists.
    std::string Id;
    // Localization key of the name; the saved identity of an installed option.
    std::string NameKey;
    std::int32_t Cost = 0;
    ::Currency Currency = ::Currency::Money;
    // Percent added to the Fun decay interval factor while installed.
    std::int32_t StatBonus = 0;
    // Only the need word on the option card; the modifier always targets Fun.
    ::StatType StatType = ::StatType::Fun;
    engine::Vector3 CameraPositionOffset{0, 0, 0};

    // Free: its Id is in the persistent unlock list of its kind.
    bool IsPersistentUnlocked() const;
    // Renders the option in the slot with the texture-render camera; nullptr without one.
    std::shared_ptr<engine::Texture2D> CreateTexture(engine::GameObject* slot, engine::Vector3 cameraOffset,
                                                     engine::Vector3 cameraEuler) const;
    std::shared_ptr<engine::Texture2D> CreateTexture(engine::Camera* camera, engine::Vector3 cameraOffset,
                                                     engine::Vector3 cameraEuler, engine::GameObject* slot,
                                                     engine::GameObject* currentObject) const;
};

using KelCustomisationOptionPtr = std::shared_ptr<KelCustomisationOption>;
