#pragma once

#include "engine/scene/object.h"

// A notice over every screen while the save cannot be written; it goes once a
// write succeeds again. It takes no touches, so the game stays playable.
class KelUISaveFailedNotice : public engine::Component {
public:
    // The notice shown and hidden; set in the scene.
    engine::GameObject* Notice = nullptr;

protected:
    void update() override;
};
