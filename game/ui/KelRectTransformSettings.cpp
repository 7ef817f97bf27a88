/*
 * Writes the switched-on overrides into a rectangle; a switched-off one leaves the present value
 * as it is.
 */
#include "game/ui/KelRectTransformSettings.h"

#include "engine/ui/rect_transform.h"

void KelRectTransformSettings::Apply(engine::RectTransform& rect) const {
    if (OverrideAnchorPosition) rect.setAnchoredPosition({AnchorPosition.x, AnchorPosition.y});
    if (OverrideLocalScale) rect.transform().setLocalScale(LocalScale);
}
