/*
 * Compares the two preferred widths on enabling and in each late update, then ranks the own
 * element just above or below the content's.
 */
#include "game/ui/LayoutMaxWidthHelper.h"

#include "engine/ui/ui_controls.h"

void LayoutMaxWidthHelper::onEnable() {
    if (layoutElement.unset()) layoutElement = getComponent<engine::LayoutElement>();
    UpdatePriority();
}

void LayoutMaxWidthHelper::lateUpdate() { UpdatePriority(); }

void LayoutMaxWidthHelper::UpdatePriority() {
    if (!layoutElement || !other) return;
    const bool overCap = other->preferredWidth() > layoutElement->preferredWidth();
    // With a content priority of 1 and a cap of 300, a content width of 500 gives 2, while 300 or
    // less gives 0.
    layoutElement->setLayoutPriority(other->layoutPriority() + (overCap ? 1 : -1));
}
