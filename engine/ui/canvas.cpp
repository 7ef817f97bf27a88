/*
 * Works out interface state on demand by walking the object tree, caching nothing. A canvas climbs
 * to its root, takes the pixel ratio from the first enabled scaler there and divides the screen by
 * it to get its size. The CanvasGroup queries share one upward walk, each folding the groups it
 * meets into a single alpha or flag.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace engine {

// ---- Canvas ----

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject().parent();
    return !p || !p->getComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // There is no early exit: each later hit lies higher, so the last canvas found is the topmost.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    for (CanvasScaler* s : root->gameObject().getComponents<CanvasScaler>())
        if (s->enabled()) return s->scaleFactor();
    return 1.f;
}

Vector2 Canvas::size() const {
    const float f = scaleFactor();
    return {static_cast<float>(Screen::width()) / f, static_cast<float>(Screen::height()) / f};
}

// ---- CanvasScaler ----

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.f, 1.f);
    SceneVersion::layoutChanged();
}

float CanvasScaler::scaleFactor() const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantFactor_;
    // Both sides are divisors below, so an unusable reference size falls back to 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.f;
    const double logW = std::log2(Screen::width() / static_cast<double>(referenceResolution_.x));
    const double logH = std::log2(Screen::height() / static_cast<double>(referenceResolution_.y));
    // With a 3840 x 1080 screen and a 1920 x 1080 reference, logW is 1 and logH is 0; match 0.5
    // gives 2^0.5, about 1.41.
    return static_cast<float>(std::exp2(logW + (logH - logW) * match_));
}

// ---- CanvasGroup ----

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void forGroups(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Only noted here, so the other enabled groups on the same object still count before
            // the walk ends.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::alphaAt(const GameObject& object) {
    float a = 1.f;
    forGroups(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine
