/*
 * Passes the source's current colour to its targets on each update, skipping empty references.
 */
#include "game/ui/FollowImageColor.h"

#include "engine/ui/ui_graphics.h"

void FollowImageColor::update() {
    if (!ColorSource) return;
    const engine::Color c = ColorSource->color();
    for (const auto& image : ColorTargetImages)
        if (image) image->setColor(c);
    for (const auto& text : ColorTargetText)
        if (text) text->setColor(c);
}
