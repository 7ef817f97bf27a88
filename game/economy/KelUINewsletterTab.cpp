/*
 * Draws one tab button in a highlighted or dimmed look and reports presses with its index.
 * Initialize records the original colours that later SetHighlighted calls start from, so it must
 * run first.
 */
#include "game/economy/KelUINewsletterTab.h"

#include <utility>

#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/ui/UIButton.h"

void KelUINewsletterTab::Initialize(int tabIndex, const std::string& textKey, const std::string& iconSprite,
                                    bool showText, std::function<void(int)> onClicked) {
    tabParameters = tabIndex;
    if (localizedTextComponent) localizedTextComponent->setKey(textKey);
    if (iconImageComponent) iconImageComponent->setSpriteName(iconSprite);
    if (textContainer) textContainer->setActive(showText);
    // The colours are read before SetHighlighted(false) below tints them. Read afterwards, the
    // dimmed colours would count as the originals and a highlighted tab would stay dark.
    if (backgroundImageComponent) backgroundStartColor = backgroundImageComponent->color();
    if (iconImageComponent) iconStartColor = iconImageComponent->color();
    if (textComponent) textStartColor = textComponent->color();
    SetHighlighted(false);
    clicked = std::move(onClicked);
    if (button)
        button->OnClick.connect([this] {
            if (clicked) clicked(tabParameters);
        });
}

void KelUINewsletterTab::SetHighlighted(bool value) {
    highlighted = value;
    const auto tint = [value](engine::Color c) {
        // The tint is applied to the remembered colour, not the present one, so repeated calls do
        // not darken it further: a red of 1 gives 0.3 each time. Alpha is kept.
        return value ? c : engine::Color{c.r * disabledColorTint.r, c.g * disabledColorTint.g, c.b * disabledColorTint.b, c.a};
    };
    if (backgroundImageComponent) backgroundImageComponent->setColor(tint(backgroundStartColor));
    if (iconImageComponent) iconImageComponent->setColor(tint(iconStartColor));
    if (textComponent) textComponent->setColor(tint(textStartColor));
    if (rectTransform) {
        const engine::Vector2 size = rectTransform->sizeDelta();
        rectTransform->setSizeDelta({size.x, value ? highlightedHeight : defaultHeight});
    }
}
