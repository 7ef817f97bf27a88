#pragma once
#include <cstdint>

#include "engine/scene/object.h"

class KelAnimal;

// ---- stand-in: the training record the pen reads (the jump-runner manager replaces it) ----
struct KelDinoTrainingPlayerAnimalData {
    std::int32_t TrainingLevelGain = 0;
};

// The jump-runner training scene.
class KelDinoTrainingController : public engine::Component {
public:
    bool IsDinoTrainingActive = false;

    // ---- stand-in: what the pen's screens call (the jump-runner manager replaces it) ----
    // The training confirmation for a pen animal.
    void ShowGoToDinoTrainingView(KelAnimal* animal) { lastTrainingViewAnimal = animal; }
    KelAnimal* lastTrainingViewAnimal = nullptr;
};
