#pragma once
// Turns the frame's touches and the left mouse button into presses, drags and
// clicks on interface controls, and answers which graphic lies under a screen
// point.
#include <map>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

class Graphic;
class Selectable;

/// Routes touches to controls; one per scene. Runs its per-frame call before
/// other components (execution order -1000).
///
/// Per pointer (finger, or the left mouse button as -1): when it goes down the
/// control under it is pressed; while it moves a pressed Slider follows; when
/// it is released the pressed control is clicked if it is still the control
/// under the point, or if the finger stayed put and only the control's holder
/// lies there now (the control moved from under it, as in a popup that grows
/// in). A touch that went down and up between two frames is a tap.
///
/// Hit tests use the rectangles with their scale and rotation; masks do not
/// clip. Only root canvases are sorted: a canvas inside another one draws in
/// the hierarchy order of its root, and its graphics take touches only when it
/// has an enabled GraphicRaycaster of its own.
class EventSystem : public Component {
public:
    /// Sets the execution order to -1000.
    EventSystem();

    /// The first enabled event system, or nullptr. Only it handles input.
    static EventSystem* current();

    /// The graphics under a screen point, topmost first. Candidates: active and
    /// enabled graphics with raycastTarget, under an enabled root canvas that has
    /// an enabled GraphicRaycaster (as has their nearest canvas), not under a
    /// canvas group that lets raycasts through, whose rectangle holds the point.
    /// Root canvases: higher sortingOrder on top, then later in the hierarchy
    /// (and later loaded scenes) on top; inside a canvas, later depth-first on top.
    /// The canvases and their graphics are gathered again only after the scene's
    /// structure changed, the rectangles only after the layout changed
    /// (`SceneVersion`); the flags of each graphic are read at every call.
    static std::vector<Graphic*> raycastAll(Vector2 screenPoint);
    /// The topmost graphic under the point, or nullptr.
    static Graphic* topmostTarget(Vector2 screenPoint);
    /// The enabled control on the topmost graphic's object or its nearest
    /// ancestor with one, when it is active and interactable in the hierarchy;
    /// else nullptr.
    static Selectable* selectableAt(Vector2 screenPoint);
    /// True when a graphic takes touches at the point.
    static bool isPointerOverUI(Vector2 screenPoint);
    /// True when a touch of this frame, or else the mouse position, is over a graphic.
    static bool isPointerOverUI();

    /// The control a held pointer pressed (-1 for the mouse), or nullptr.
    Selectable* pressedSelectable(int pointerId) const;
    /// Number of pointers it follows.
    int pointerCount() const { return static_cast<int>(pointers_.size()); }
    /// The selected control: the one the latest press landed on when it was
    /// interactable, kept after the release until the next press (which selects
    /// what it lands on, or nothing); nullptr once it is destroyed.
    Selectable* currentSelected() const { return selected_.get(); }
    /// Selects a control (nullptr: none).
    void setSelected(Selectable* selectable);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Pointer {
        Ref<Selectable> pressed;
        Vector2 pressPosition;
        Vector2 position;
    };
    // Each returns false when this event system was destroyed by a callback.
    bool press(int id, Vector2 at);
    bool move(int id, Vector2 to, Vector2 delta);
    bool release(int id, Vector2 at, Vector2 delta);
    void forget(int id);
    void dropPointers();

    static std::set<int> heldFingers();
    /// A finger that stayed within this many pixels of where it went down taps what it pressed, also when
    /// the control has moved from under it meanwhile, as long as only the control's own holder lies there.
    static constexpr float TapSlop = 8.f;
    static bool movedUnderStillFinger(const Selectable& pressed, Vector2 at, Vector2 pressPosition);

    std::map<int, Pointer> pointers_;
    std::set<int> fingersLastFrame_;
    Ref<Selectable> selected_;
};

}  // namespace engine
