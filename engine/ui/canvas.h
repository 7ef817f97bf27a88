#pragma once
// Canvases: the roots of the interface. A root canvas covers the whole screen;
// its scaler turns screen pixels into canvas units, its raycaster lets it take
// touches, and canvas groups fade or lock whole subtrees.
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

/// Root of an interface tree, drawn over the screen. A canvas inside another
/// canvas is laid out as a plain rectangle and sorts with its root canvas.
class Canvas : public Component {
public:
    /// Order among root canvases: higher draws on top and takes touches first (default 0).
    int sortingOrder() const { return sortingOrder_; }
    /// Sets the sorting order.
    void setSortingOrder(int order) {
        sortingOrder_ = order;
        SceneVersion::structureChanged();
    }
    /// True when no canvas lies above this one (inactive ones included).
    bool isRootCanvas() const;
    /// The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    /// Pixels per canvas unit: the root canvas's enabled scaler decides, else 1.
    float scaleFactor() const;
    /// Size of the root canvas in canvas units: the screen size divided by the scale factor.
    Vector2 size() const;

private:
    int sortingOrder_ = 0;
};

/// How a CanvasScaler picks its scale factor.
enum class CanvasScaleMode {
    ConstantPixelSize,    ///< the fixed factor set with setScaleFactor
    ScaleWithScreenSize,  ///< the screen compared with the reference resolution
};

/// Scales its canvas (on the same object) to the screen.
class CanvasScaler : public Component {
public:
    /// The scale mode (default ScaleWithScreenSize).
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    /// Sets the scale mode.
    void setScaleMode(CanvasScaleMode mode) {
        scaleMode_ = mode;
        SceneVersion::layoutChanged();
    }
    /// Design size of the canvas in units (default 1920 x 1080).
    Vector2 referenceResolution() const { return referenceResolution_; }
    /// Sets the design size.
    void setReferenceResolution(Vector2 r) {
        referenceResolution_ = r;
        SceneVersion::layoutChanged();
    }
    /// 0 matches the width, 1 the height, values between blend them logarithmically (default 0).
    float matchWidthOrHeight() const { return match_; }
    /// Sets the blend, clamped to [0, 1].
    void setMatchWidthOrHeight(float match);
    /// Sets the factor used by ConstantPixelSize (values at or below 0 are taken as 1).
    void setScaleFactor(float factor) {
        constantFactor_ = factor > 0 ? factor : 1.f;
        SceneVersion::layoutChanged();
    }
    /// Pixels per canvas unit for the current screen: with ScaleWithScreenSize,
    /// 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match).
    float scaleFactor() const;

private:
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.f, 1080.f};
    float match_ = 0.f;
    float constantFactor_ = 1.f;
};

/// Lets its canvas (on the same object) take touches while enabled.
class GraphicRaycaster : public Component {};

/// Fades and locks the interface below its object. Nested groups multiply
/// their alpha and AND their flags, up to a group that ignores its parents.
/// Only enabled groups count.
class CanvasGroup : public Component {
public:
    /// Opacity of the subtree, 0 to 1 (default 1).
    float alpha() const { return alpha_; }
    /// Sets the opacity, clamped to [0, 1].
    void setAlpha(float alpha);
    /// Whether the controls below may be used (default true).
    bool interactable() const { return interactable_; }
    /// Sets whether the controls below may be used.
    void setInteractable(bool value) { interactable_ = value; }
    /// Whether the graphics below take touches (default true).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    /// Sets whether the graphics below take touches.
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    /// Whether groups above this one are ignored (default false).
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    /// Sets whether groups above this one are ignored.
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    /// Product of the alphas of the groups on the object and above it.
    static float alphaAt(const GameObject& object);
    /// False when a group on the object or above it is not interactable.
    static bool interactableAt(const GameObject& object);
    /// False when a group on the object or above it does not block raycasts.
    static bool blocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
