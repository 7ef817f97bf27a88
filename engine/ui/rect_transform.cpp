/*
 * Turns anchors, pivots, size deltas, scale and z rotation into positions on the canvas and the
 * screen. The public queries call place(), which climbs the parents until it meets a root canvas
 * or runs out of objects, then builds each rectangle's Placement from its parent's. Results are
 * kept in one shared cache that is emptied when the layout version or the screen size differs.
 * Setters therefore have to call SceneVersion::layoutChanged() after writing a field, or later
 * queries may return old placements. Canvas points become screen points by multiplying with the
 * placement's scale factor.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Where a rectangle lies on its canvas: canvas point = origin + axisX * local.x
// + axisY * local.y, for local points relative to the pivot.
struct Placement {
    Vector2 origin;
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};
    Rect rect;
    float scaleFactor = 1.f;

    Vector2 toCanvas(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Solves the two equations of toCanvas() for local by dividing through the determinant of the
    // axes. A scale of zero on either axis makes that determinant zero; the result is then false
    // and `local` stays unwritten.
    bool toLocal(Vector2 canvasPoint, Vector2& local) const {
        const float det = axisX.x * axisY.y - axisY.x * axisX.y;
        if (std::fabs(det) < 1e-12f) return false;
        const Vector2 d = canvasPoint - origin;
        local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
        return true;
    }
};

// A nested canvas yields nullptr here, so it is laid out like an ordinary object.
Canvas* rootCanvasOn(const GameObject& o) {
    Canvas* c = o.getComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// The z rotation of a transform, as the angle of its rotated x axis.
void zRotation(const Transform& t, float& cosine, float& sine) {
    const Quaternion q = t.localRotation();
    // An unrotated transform gets exact values, without rounding from the trigonometry below.
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f) {
        cosine = 1.f;
        sine = 0.f;
        return;
    }
    const Vector3 right = q * Vector3{1.f, 0.f, 0.f};
    const float angle = std::atan2(right.y, right.x);
    cosine = std::cos(angle);
    sine = std::sin(angle);
}

Placement place(const GameObject* object);

Placement placeRect(const GameObject& object, const RectTransform& rt) {
    // Objects without a rectangle between this one and its layout parent are skipped.
    const GameObject* parentObject = object.parent();
    while (parentObject && !parentObject->getComponent<RectTransform>() && !rootCanvasOn(*parentObject))
        parentObject = parentObject->parent();
    const Placement parent = place(parentObject);

    const Rect& pr = parent.rect;
    const Vector2 amin = rt.anchorMin(), amax = rt.anchorMax(), pivot = rt.pivot(), sd = rt.sizeDelta();
    const Vector2 size{pr.width * (amax.x - amin.x) + sd.x, pr.height * (amax.y - amin.y) + sd.y};
    const Vector2 anchorRef{pr.x + pr.width * (amin.x + (amax.x - amin.x) * pivot.x),
                            pr.y + pr.height * (amin.y + (amax.y - amin.y) * pivot.y)};
    const Vector2 pivotInParent = anchorRef + rt.anchoredPosition();

    const Vector3 s = object.transform().localScale();
    float c = 1.f, sn = 0.f;
    zRotation(object.transform(), c, sn);

    Placement out;
    out.origin = parent.toCanvas(pivotInParent);
    // The parent's axes already carry the scale and rotation of everything above, so only this
    // object's own are applied. Scale goes into the axes and not into rect, which keeps rect()
    // unscaled.
    out.axisX = (parent.axisX * c + parent.axisY * sn) * s.x;
    out.axisY = (parent.axisX * -sn + parent.axisY * c) * s.y;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.scaleFactor = parent.scaleFactor;
    return out;
}

// Placements computed since the layout last changed, by object.
struct PlacementCache {
    std::uint64_t version = 0;
    int screenWidth = 0, screenHeight = 0;
    // Keyed by address and held by value; entries stay valid only for the version and screen size
    // stored beside them.
    std::unordered_map<const GameObject*, Placement> placed;
};

PlacementCache& placementCache() {
    static PlacementCache cache;
    return cache;
}

Placement computePlace(const GameObject* object);

// Placement of an object that holds a rectangle or a root canvas; nullptr is
// the screen itself, one pixel per unit. Kept until the layout or the screen changes.
Placement place(const GameObject* object) {
    // The screen placement is cheap and has no object to serve as key, so it bypasses the cache.
    if (!object) return computePlace(nullptr);
    PlacementCache& cache = placementCache();
    if (cache.version != SceneVersion::layout || cache.screenWidth != Screen::width() ||
        cache.screenHeight != Screen::height()) {
        cache.placed.clear();
        cache.version = SceneVersion::layout;
        cache.screenWidth = Screen::width();
        cache.screenHeight = Screen::height();
    }
    if (auto it = cache.placed.find(object); it != cache.placed.end()) return it->second;
    // This recurses through place() for the ancestors, so their placements are cached as well and
    // siblings reuse them.
    const Placement p = computePlace(object);
    // Computing may not change the layout; if it ever did, the result is not kept.
    if (cache.version == SceneVersion::layout) cache.placed.emplace(object, p);
    return p;
}

Placement computePlace(const GameObject* object) {
    if (!object) {
        Placement screen;
        screen.rect = {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        return screen;
    }
    const RectTransform* rt = object->getComponent<RectTransform>();
    if (const Canvas* canvas = rootCanvasOn(*object)) {
        // The root canvas fills the canvas, whatever its own fields say.
        const Vector2 size = canvas->size();
        const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
        Placement root;
        // Puts the lower-left corner at canvas point (0, 0) for any pivot: with size 800 x 600 and
        // pivot (0.5, 0.5) the origin is (400, 300) and rect starts at (-400, -300).
        root.origin = Vector2::scale(pivot, size);
        root.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        root.scaleFactor = canvas->scaleFactor();
        return root;
    }
    if (!rt) return place(object->parent());
    return placeRect(*object, *rt);
}

// Rotation or negative scale can make any corner the outermost one, so all four are compared. A
// 100 x 100 square turned by 45 degrees gets bounds about 141.4 wide.
Rect bounds(const Placement& p) {
    const Rect& r = p.rect;
    const Vector2 corners[4] = {p.toCanvas({r.xMin(), r.yMin()}), p.toCanvas({r.xMax(), r.yMin()}),
                                p.toCanvas({r.xMin(), r.yMax()}), p.toCanvas({r.xMax(), r.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::scale(sizeDelta_, pivot_); }

void RectTransform::setOffsetMin(Vector2 v) {
    // With pivot 0.5, size delta 100 and position 0, the offset is -50. Setting -30 gives a shift
    // of 20, a size delta of 80 and a position of 10, so offsetMax() remains 10 + 40 = 50.
    const Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::scale(shift, Vector2::one - pivot_);
    SceneVersion::layoutChanged();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    // Moving the pivot by its share of the growth cancels the change in offsetMin().
    anchoredPosition_ += Vector2::scale(shift, pivot_);
    SceneVersion::layoutChanged();
}

void RectTransform::stretch() {
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::one;
    anchoredPosition_ = Vector2::zero;
    sizeDelta_ = Vector2::zero;
    SceneVersion::layoutChanged();
}

void RectTransform::setSize(Vector2 size) {
    const Rect current = rect();
    // The part of the size that comes from the anchors is unaffected, so the whole difference goes
    // into the delta: from 420 with a delta of 20, asking for 300 leaves a delta of -100.
    sizeDelta_ += size - current.size();
    SceneVersion::layoutChanged();
}

Rect RectTransform::rect() const { return place(&gameObject()).rect; }

Rect RectTransform::canvasRect() const { return bounds(place(&gameObject())); }

Rect RectTransform::screenRect() const {
    const Placement p = place(&gameObject());
    const Rect r = bounds(p);
    const float f = p.scaleFactor;
    return {r.x * f, r.y * f, r.width * f, r.height * f};
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    const Placement p = place(&gameObject());
    Vector2 local;
    // Testing in local space lets the plain rectangle test work for rotated and scaled objects. A
    // collapsed rectangle contains no point, and `local` is read only after toLocal() has filled
    // it.
    return p.toLocal(screenPoint / p.scaleFactor, local) && p.rect.contains(local);
}

Vector2 RectTransform::screenCenter() const {
    const Placement p = place(&gameObject());
    return p.toCanvas(p.rect.center()) * p.scaleFactor;
}

Vector2 RectTransform::screenToCanvasPoint(Vector2 screenPoint) const { return screenPoint / scaleFactor(); }

Vector2 RectTransform::canvasToScreenPoint(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }

Vector2 RectTransform::screenToLocalPoint(Vector2 screenPoint) const {
    const Placement p = place(&gameObject());
    Vector2 local;
    return p.toLocal(screenPoint / p.scaleFactor, local) ? local : Vector2::zero;
}

Vector2 RectTransform::localToScreenPoint(Vector2 localPoint) const {
    const Placement p = place(&gameObject());
    return p.toCanvas(localPoint) * p.scaleFactor;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(true); }

float RectTransform::scaleFactor() const {
    const Canvas* c = canvas();
    // The fallback of 1 matches the screen placement, where one unit is one pixel.
    return c ? c->scaleFactor() : 1.f;
}

}  // namespace engine
