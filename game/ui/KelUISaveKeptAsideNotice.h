#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// Tells the player, over every screen and before anything else can be pressed,
// that their save could not be read and where it was kept; a new game starts
// under it. It goes once answered.
class KelUISaveKeptAsideNotice : public engine::Component {
public:
    // The notice shown and hidden (a full-screen backdrop that takes every touch); set in the scene.
    engine::GameObject* Notice = nullptr;
    // Shows the path of the kept file; set in the scene.
    engine::TextLabel* PathText = nullptr;

    // The notice's answer button: the notice goes and does not come back.
    void OnOkClicked();

protected:
    void update() override;
};
