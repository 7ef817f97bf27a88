/*
 * Puts the fixed skip price on its label again each time the component is enabled.
 */
#include "game/ui/SkipForGoldButtonGoldText.h"

#include "engine/ui/ui_graphics.h"

namespace _SCRIPTS::Tamsk {

void SkipForGoldButtonGoldText::onEnable() {
    if (text.unset()) text = getComponent<engine::TextLabel>();
    if (text) text->setText(SkipPriceText);
}

}  // namespace _SCRIPTS::Tamsk
