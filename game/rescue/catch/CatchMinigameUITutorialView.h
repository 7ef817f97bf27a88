#pragma once
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace BUI {
class UIButton;
}
namespace BUI {
class UIElement;
}

// The explanation shown when a catch scene opens; its continue button closes it.
class CatchMinigameUITutorialView : public engine::Component {
public:
    BUI::UIButton* continueButton = nullptr;
    engine::Signal<> ContinueButtonClicked;

    void Show();
    /// Publishes CatchMinigameCloseTutorialViewEvent and switches the view off.
    void Hide();
    bool Shown() const { return gameObject().activeSelf(); }
    void Hook();

private:
    std::vector<BUI::UIElement*> uiElements;
};
