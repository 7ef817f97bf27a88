#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;

// Tells that the animal is not all green yet and leads to its first open need.
class KelUIAdoptionNotReadyMenu : public engine::Component {
public:
    engine::Ref<KelAnimal> currentAnimal;

    void Show(KelAnimal* animal);
    void Hide();
    void OnTakeCareButtonClicked();
    void OnCancelButtonClicked();
};
