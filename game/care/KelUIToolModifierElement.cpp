/*
 * Fills one ability row, skipping the icon or label that is not set.
 */
#include "game/care/KelUIToolModifierElement.h"

#include "engine/ui/ui_graphics.h"

void KelUIToolModifierElement::SetUp(const std::string& sprite, const std::string& text) {
    if (_icon) _icon->setSpriteName(sprite);
    if (_label) _label->setText(text);
}
