#pragma once
// Rectangle layout of interface objects. A rectangle is placed inside its
// parent's rectangle by anchors, a pivot, an anchored position and a size
// delta; the root of a canvas spans the whole canvas. Scale and z rotation come
// from the object's Transform; its local position plays no part in the layout.
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class Canvas;

/// An axis-aligned rectangle: lower-left corner (x, y), width and height.
struct Rect {
    float x = 0.f;       ///< left edge
    float y = 0.f;       ///< bottom edge
    float width = 0.f;   ///< extent to the right
    float height = 0.f;  ///< extent upwards

    /// Left edge.
    constexpr float xMin() const { return x; }
    /// Bottom edge.
    constexpr float yMin() const { return y; }
    /// Right edge.
    constexpr float xMax() const { return x + width; }
    /// Top edge.
    constexpr float yMax() const { return y + height; }
    /// Lower-left corner.
    constexpr Vector2 min() const { return {x, y}; }
    /// Upper-right corner.
    constexpr Vector2 max() const { return {x + width, y + height}; }
    /// Width and height.
    constexpr Vector2 size() const { return {width, height}; }
    /// Middle point.
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when `p` lies inside: left and bottom edges included, right and top excluded.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// Exact equality of all four fields.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

/// Layout rectangle of an interface object; add it before the object's other
/// interface components. Positions are in canvas units (see CanvasScaler).
class RectTransform : public Component {
public:
    /// Lower-left anchor as a fraction of the parent rectangle (default 0.5, 0.5).
    Vector2 anchorMin() const { return anchorMin_; }
    /// Sets the lower-left anchor.
    void setAnchorMin(Vector2 v) {
        anchorMin_ = v;
        SceneVersion::layoutChanged();
    }
    /// Upper-right anchor as a fraction of the parent rectangle (default 0.5, 0.5).
    Vector2 anchorMax() const { return anchorMax_; }
    /// Sets the upper-right anchor.
    void setAnchorMax(Vector2 v) {
        anchorMax_ = v;
        SceneVersion::layoutChanged();
    }
    /// Sets both anchors.
    void setAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        SceneVersion::layoutChanged();
    }
    /// The point the rectangle is placed, scaled and rotated by, as a fraction of its size (default 0.5, 0.5).
    Vector2 pivot() const { return pivot_; }
    /// Sets the pivot; the anchored position is kept, so the rectangle moves.
    void setPivot(Vector2 v) {
        pivot_ = v;
        SceneVersion::layoutChanged();
    }
    /// Offset of the pivot from the anchor reference point (default 0, 0).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    /// Sets the offset of the pivot from the anchor reference point.
    void setAnchoredPosition(Vector2 v) {
        anchoredPosition_ = v;
        SceneVersion::layoutChanged();
    }
    /// Size beyond the distance between the anchors (default 100, 100).
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// Sets the size beyond the distance between the anchors.
    void setSizeDelta(Vector2 v) {
        sizeDelta_ = v;
        SceneVersion::layoutChanged();
    }
    /// Offset of the lower-left corner from the lower-left anchor.
    Vector2 offsetMin() const;
    /// Moves the lower-left corner; the upper-right corner stays.
    void setOffsetMin(Vector2 v);
    /// Offset of the upper-right corner from the upper-right anchor.
    Vector2 offsetMax() const;
    /// Moves the upper-right corner; the lower-left corner stays.
    void setOffsetMax(Vector2 v);
    /// Anchors at the parent's corners and zero offsets: fills the parent.
    void stretch();
    /// Sets the size delta so that the rectangle gets this width and height with the current anchors.
    void setSize(Vector2 size);

    /// Local rectangle relative to the pivot (x = -pivot.x * width), before scale.
    Rect rect() const;
    /// Bounds of the scaled and rotated rectangle in canvas units, origin at the canvas's lower-left corner.
    Rect canvasRect() const;
    /// canvasRect() in screen pixels.
    Rect screenRect() const;
    /// True when the screen point lies on the rectangle (scale and rotation included).
    bool containsScreenPoint(Vector2 screenPoint) const;
    /// Screen point of the rectangle's middle.
    Vector2 screenCenter() const;
    /// A screen point in its canvas's units (origin lower-left of the canvas).
    Vector2 screenToCanvasPoint(Vector2 screenPoint) const;
    /// A point in its canvas's units as a screen point.
    Vector2 canvasToScreenPoint(Vector2 canvasPoint) const;
    /// A screen point in the rectangle's local space (relative to the pivot, unscaled); (0, 0) when the scale is zero.
    Vector2 screenToLocalPoint(Vector2 screenPoint) const;
    /// A point of the local space (relative to the pivot) as a screen point.
    Vector2 localToScreenPoint(Vector2 localPoint) const;

    /// The nearest canvas on this object or above it (inactive ones included), or nullptr.
    Canvas* canvas() const;
    /// Pixels per canvas unit: the scale factor of the root canvas, 1 without a canvas.
    float scaleFactor() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.f, 0.f};
    Vector2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine
