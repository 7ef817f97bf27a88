#pragma once
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
class TextLabel;
}
namespace BUI {
class UIButton;
}

// The offer of three more throws, for gold coins or a video, when the throws have run out.
class CatchMinigameUILeftThrowsView : public engine::Component {
public:
    BUI::UIButton* yesPremiumButton = nullptr;
    BUI::UIButton* yesAdButton = nullptr;
    BUI::UIButton* noButton = nullptr;
    engine::TextLabel* coinsPriceText = nullptr;
    engine::CanvasGroup* noButtonCanvasGroup = nullptr;
    engine::Signal<> YesPremiumButtonClicked, YesAdButtonClicked, NoButtonClicked;

    /// Switches the view on; animated, the no-button fades in after 1.5 s.
    void Show(bool animated);
    void Hide();
    bool Shown() const { return gameObject().activeSelf(); }
    void Hook();
};
