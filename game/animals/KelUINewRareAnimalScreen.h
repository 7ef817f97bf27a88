#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}
class KelAnimal;

// Presents a prize animal that has just joined the shelter, with turning light rays.
class KelUINewRareAnimalScreen : public engine::Component {
public:
    static constexpr float LightRayScalingRate = 0.5f;
    static constexpr float LightRayRotationRate = 5.0f;
    static constexpr float LightRayMinScale = 0.8f;
    static constexpr float LightRayMaxScale = 1.2f;

    // Set in the scene: the group of an icon picture and the group of a lucky-spin picture.
    engine::GameObject* DefaultGroup = nullptr;
    engine::Transform* LightRaysTransform = nullptr;
    engine::Image* AnimalPreview = nullptr;
    engine::GameObject* LuckySpinAnimalGroup = nullptr;
    engine::Transform* LuckySpinLightRaysTransform = nullptr;
    engine::Image* LuckySpinAnimalPreview = nullptr;

    engine::Ref<KelAnimal> currentAnimal;

    // Shows the animal's picture: the lucky-spin group for FromLuckySpin, else the icon.
    void SetUp(KelAnimal* animal, int spriteIndex);
    // Opens the new animal's details and hides the screen.
    void OnOkButtonClicked();

    // The light-ray loop shared with the no-room screen; ends once `screen` is inactive.
    static engine::Routine LightRays(engine::GameObject* screen, engine::Transform* rays);
};
