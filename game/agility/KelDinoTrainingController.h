#pragma once
#include "engine/scene/object.h"

// The jump-runner training scene.
class KelDinoTrainingController : public engine::Component {
public:
    bool IsDinoTrainingActive = false;
};
