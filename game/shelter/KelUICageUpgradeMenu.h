#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Camera;
class Image;
class TextLabel;
}  // namespace engine
class KelAnimal;

// Shows one animal's cage through the details camera; a tap on a slot in the scene opens its tray.
class KelUICageUpgradeMenu : public engine::Component {
public:
    static constexpr int SlotLayerMask = 0x20000;  // layer 17
    static constexpr float PickDistance = 100;

    engine::TextLabel* NameLabelText = nullptr;
    engine::Image* ImageLabelIcon = nullptr;
    engine::Ref<KelAnimal> linkedAnimal;
    // Where the player came from: back and emptying a slot return there.
    UIScreen returnScreen = UIScreen::AnimalDetailsMenu;

    void SetUp(KelAnimal* animal);
    // Refuses, with a logged message, a slot number that the cage does not have.
    void OnSlotLabelClicked(int slot);
    void OnBackButtonClicked();

    // The slot number of the layer-17 collider under a screen point seen by `camera`, if any.
    static std::optional<int> PickSlot(engine::Camera* camera, engine::Vector2 screenPoint);
    // This frame's press (mouse button 0 down, or the first touch), if any.
    static std::optional<engine::Vector2> PressPoint();

protected:
    void update() override;
};
