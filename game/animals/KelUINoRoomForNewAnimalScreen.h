#pragma once
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}
struct KelWaitingAnimal;

// Tells that a prize animal waits for a free cage: the animal's picture and the
// number of animals in cages over the number of built cages.
class KelUINoRoomForNewAnimalScreen : public engine::Component {
public:
    static constexpr float LightRayScalingRate = 0.5f;
    static constexpr float LightRayRotationRate = 5.0f;
    static constexpr float LightRayMinScale = 0.8f;
    static constexpr float LightRayMaxScale = 1.2f;

    // Set in the scene.
    engine::TextLabel* AnimalsInShelterLabel = nullptr;
    engine::GameObject* DefaultGroup = nullptr;
    engine::Transform* LightRaysTransform = nullptr;
    engine::Image* AnimalPreview = nullptr;
    engine::GameObject* LuckySpinAnimalGroup = nullptr;
    engine::Transform* LuckySpinLightRaysTransform = nullptr;
    engine::Image* LuckySpinAnimalPreview = nullptr;

    // The daily reward's animal, by its picture index.
    void SetUp(int spriteIndex);
    // The head of the waiting queue.
    void SetUp(const KelWaitingAnimal* animal);
    // Back to the shelter menu.
    void OnOkButtonClicked();

private:
    void UpdateLabel();
};
