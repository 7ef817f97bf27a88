#pragma once
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The what's-new screen (canvas "UI_NewsScreen").
class KelUINewsScreen : public engine::Component {
public:
    engine::TextLabel* TitleTextBox = nullptr;
    engine::TextLabel* MessageTextBox = nullptr;

    // Fills the title and the message in the current language.
    void SetUp();
    // Closes the screen onto the shelter view.
    void OnOkButtonClicked();
};
