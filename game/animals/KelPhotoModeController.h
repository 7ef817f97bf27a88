#pragma once
#include "engine/object.h"

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelPhotoModeController : public engine::Component {
public:
    // From this level the details menu shows the photo button (grey).
    static constexpr unsigned ShowPhotoButtonMinLevel = 5;
    // From this level the photo button opens photo mode.
    static constexpr unsigned ShowPhotoUnlockedLevel = 15;
};
