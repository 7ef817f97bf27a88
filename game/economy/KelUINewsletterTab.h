#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class LocalizedText;
class RectTransform;
class TextLabel;
}  // namespace engine
namespace BUI {
class UIButton;
}

// One tab button of the newsletter: its text, its icon and its highlight.
class KelUINewsletterTab : public engine::Component {
public:
    // The colours of a tab not on display are its own colours times this tint.
    static constexpr engine::Color disabledColorTint{0.3f, 0.3f, 0.3f, 1.f};
    static constexpr float defaultHeight = 105;
    static constexpr float highlightedHeight = 150;

    // Set by the tab template.
    engine::GameObject* textContainer = nullptr;
    engine::TextLabel* textComponent = nullptr;
    engine::LocalizedText* localizedTextComponent = nullptr;
    engine::Image* iconImageComponent = nullptr;
    engine::Image* backgroundImageComponent = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    BUI::UIButton* button = nullptr;
    // Called with the tab's index in the newsletter's authored list when the button is pressed.
    std::function<void(int)> clicked;
    // The index of this tab's description in the authored list.
    int tabParameters = -1;
    // The colours the tab was built with.
    engine::Color backgroundStartColor, iconStartColor, textStartColor;
    // True while the tab is drawn highlighted.
    bool highlighted = false;

    // Sets the text key, icon and text visibility, remembers the colours, draws the
    // tab not highlighted and makes the button call `onClicked` with `tabIndex`.
    void Initialize(int tabIndex, const std::string& textKey, const std::string& iconSprite, bool showText,
                    std::function<void(int)> onClicked);
    // Highlighted: the remembered colours and height 150; otherwise the tinted colours and height 105.
    void SetHighlighted(bool value);
};
