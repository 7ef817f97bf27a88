/*
 * Cuts the rectangle's height down to maxHeight on enabling, in each late update and on size
 * changes, leaving its width alone.
 */
#include "game/ui/LayoutMaxHeightHelper.h"

#include "engine/ui/rect_transform.h"

void LayoutMaxHeightHelper::onEnable() {
    if (rectTransform.unset()) rectTransform = getComponent<engine::RectTransform>();
    OnRectTransformDimensionsChange();
}

void LayoutMaxHeightHelper::lateUpdate() { OnRectTransformDimensionsChange(); }

void LayoutMaxHeightHelper::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled() || !rectTransform) return;
    const engine::Vector2 size = rectTransform->sizeDelta();
    // A height already at the cap is not written again.
    if (size.y > maxHeight) rectTransform->setSizeDelta({size.x, maxHeight});
}
