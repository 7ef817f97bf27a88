#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "game/shelter/KelCustomisationOptionsList.h"

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Component;
class GameObject;
class Renderer;
}  // namespace engine

// One upgrade place in the scene. Child 0 of the slot object holds the markers
// shown while it is selected; child 1, while occupied, is the installed decoration.
// An installed option registers {PenUpgrade, slot object name, Fun, bonus}.
struct KelCustomisationSlot {
    static constexpr engine::Vector3 DefaultCameraOffset{0, 4.5f, 3};
    static constexpr engine::Vector3 DefaultCameraEuler{44.7f, 180, 0};

    engine::GameObject* SlotReference = nullptr;
    std::shared_ptr<KelCustomisationOptionsList> SlotUpgradeOptions;
    std::optional<int> EnabledOption;

    // Installs option i; logs "Incorrect value" and answers nullptr on a bad index.
    engine::GameObject* EnableOption(int option);
    // Installs the first option with this name key; nothing when none matches.
    engine::GameObject* EnableOption(const std::string& nameKey);
    void EnableOptionWithoutCreatingGameObject(int option);
    // Destroys the decoration, registers the zero modifier and empties the slot.
    void SetEnabledOptionToNull();
    // Empties the slot and registers the zero modifier; the decoration stays for the sink.
    void SetEnabledOptionToNullWithoutDestroyGameObject();
    const KelCustomisationOption* GetEnabledOption() const;
    void DestroyObject();
    // The decoration object (child 1), or nullptr.
    engine::GameObject* InstalledObject() const;
    // The slot's modifier source: the slot object's name.
    std::string Name() const;

    std::shared_ptr<engine::Texture2D> CreateTexture(int option) const;
    std::shared_ptr<engine::Texture2D> CreateTexture(int option, engine::Vector3 cameraPosition,
                                                     engine::Vector3 cameraEuler) const;
    std::shared_ptr<engine::Texture2D> CreateEmptyTexture(engine::Vector3 cameraOffset, engine::Vector3 cameraEuler) const;

    // Particle radii of the rise and of the sink before a replacement; the sink on removal uses 2.
    struct Radii {
        float sinkBeforeReplace;
        float rise;
    };
    // Installs `option` here with its animation, run on `host`: UI hidden, the old
    // decoration sinks first, the state is saved (`save`) before any animation, and
    // `onRisen` runs once the new decoration stands.
    void ApplySequence(engine::Component& host, const KelCustomisationOption* option, Radii radii,
                       const std::function<void()>& save, std::function<void()> onRisen);
    // Empties the slot: the zero modifier at once, saved, the decoration sinks, then
    // `onSunk` runs and the decoration is destroyed.
    void RemoveSequence(engine::Component& host, const std::function<void()>& save, std::function<void()> onSunk);

    // Sweeps the renderers' opacity between 0 and 1 at `pulseRate` per second until stopped.
    static engine::Routine Blink(std::vector<engine::Ref<engine::Renderer>> renderers, float pulseRate);
    static void SetOpacity(engine::Renderer* renderer, float opacity);

private:
    bool ValidIndex(int option) const;
    void RegisterModifier(int value) const;
};
