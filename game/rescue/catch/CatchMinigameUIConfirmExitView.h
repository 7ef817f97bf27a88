#pragma once
#include <functional>

#include "engine/scene/object.h"

namespace BUI {
class UIButton;
}

// "Leave the search?" with yes and no; the answers are given anew on every show.
class CatchMinigameUIConfirmExitView : public engine::Component {
public:
    BUI::UIButton* yesButton = nullptr;
    BUI::UIButton* noButton = nullptr;
    std::function<void()> YesButtonClicked, NoButtonClicked;

    void Show(std::function<void()> onYes, std::function<void()> onNo);
    void Hide();
    bool Shown() const { return gameObject().activeSelf(); }
    /// Hooks the two buttons (the builder calls it once).
    void Hook();
};
