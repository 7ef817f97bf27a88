#pragma once
#include <vector>

#include "game/care/MinigameType.h"

// The catalogue entry of one animal model. Stand-in: the factory feature fills it in.
struct KelAnimalSo {
    // Care actions never offered for this model; Bandage also means no wound is drawn.
    std::vector<MinigameType> DisabledMinigames;
};
