#pragma once
#include "engine/scene/object.h"

// The notice after a nutriment's feeding minigame; OK goes back to the animal's championship details.
class KelUIFinishedNutrimentView : public engine::Component {
public:
    void OnOkButtonClicked();
};
