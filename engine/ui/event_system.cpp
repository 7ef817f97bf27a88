/*
 * Turns touches and the left mouse button into down, drag, up and click calls on Selectables. The
 * first enabled system does the work: its update() compares the current input with the pointers it
 * tracks and passes the changes to press, move, release and forget. Targets come from a hit test
 * over graphics lists that are cached until the scene structure changes. Handlers can end this
 * system's life, so press, move and release return false in that case and update() then stops
 * without touching its members.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"

namespace engine {
namespace {

// Enabled systems in the order they were enabled. The front one handles input; when it is
// disabled, the next in line takes over.
std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> list;
    return list;
}

bool hasEnabledRaycaster(const Canvas& canvas) {
    for (const GraphicRaycaster* r : canvas.gameObject().getComponents<GraphicRaycaster>())
        if (r->enabled()) return true;
    return false;
}

bool takesRaycast(const Graphic& g, Vector2 screenPoint) {
    if (!g.isActiveAndEnabled() || !g.raycastTarget()) return false;
    const Canvas* nearest = g.canvas();
    // The raycaster must be on the canvas the graphic itself reports, so one on the root is not
    // enough for a graphic that reports a nested canvas. Enabled states are read at every hit
    // test, not taken from the cached lists.
    if (!nearest || !nearest->enabled() || !hasEnabledRaycaster(*nearest)) return false;
    if (!CanvasGroup::blocksRaycastsAt(g.gameObject())) return false;
    const RectTransform* rt = g.rectTransform();
    return rt && rt->containsScreenPoint(screenPoint);
}

}  // namespace

EventSystem::EventSystem() { setExecutionOrder(-1000); }

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().front(); }

namespace {

// The root canvases that take touches, topmost first, with their graphics
// topmost first: kept until the scene's structure changes.
struct Candidates {
    std::uint64_t version = 0;
    std::vector<std::vector<Graphic*>> graphics;
};

// The lists hold raw pointers and are rebuilt only when the structure version differs, so a change
// to which graphics exist, or to their order, must raise that version before the next hit test.
Candidates& candidates() {
    static Candidates cache;
    if (cache.version == SceneVersion::structure) return cache;
    std::vector<Canvas*> roots;
    for (Canvas* c : SceneManager::findObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas() && hasEnabledRaycaster(*c)) roots.push_back(c);
    // Topmost first: later in the hierarchy wins among equal sorting orders.
    std::reverse(roots.begin(), roots.end());
    // Stability keeps the reversed order among equals: roots A, B, C with sorting orders 0, 5, 0
    // reverse to C, B, A and sort to B, C, A.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
    cache.graphics.clear();
    for (Canvas* root : roots) {
        auto list = root->gameObject().getComponentsInChildren<Graphic>();
        std::reverse(list.begin(), list.end());
        cache.graphics.push_back(std::move(list));
    }
    cache.version = SceneVersion::structure;
    return cache;
}

}  // namespace

std::vector<Graphic*> EventSystem::raycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (const auto& list : candidates().graphics)
        for (Graphic* g : list)
            if (takesRaycast(*g, screenPoint)) hits.push_back(g);
    return hits;
}

Graphic* EventSystem::topmostTarget(Vector2 screenPoint) {
    const auto hits = raycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

// Climbs from the topmost graphic to the nearest active Selectable. If that one is not
// interactable the result is null, and the search goes neither further up nor to graphics behind,
// so a locked button still shields what it covers.
Selectable* EventSystem::selectableAt(Vector2 screenPoint) {
    const Graphic* top = topmostTarget(screenPoint);
    if (!top) return nullptr;
    for (const GameObject* o = &top->gameObject(); o; o = o->parent())
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s->isInteractableInHierarchy() ? s : nullptr;
    return nullptr;
}

bool EventSystem::isPointerOverUI(Vector2 screenPoint) { return topmostTarget(screenPoint) != nullptr; }

bool EventSystem::isPointerOverUI() {
    // While there are touches, the mouse position is not considered.
    const auto& touches = Input::touches();
    if (touches.empty()) return isPointerOverUI(Input::mousePosition());
    return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return isPointerOverUI(t.position); });
}

void EventSystem::setSelected(Selectable* selectable) { selected_ = selectable; }

Selectable* EventSystem::pressedSelectable(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

std::set<int> EventSystem::heldFingers() {
    std::set<int> held;
    for (const Touch& t : Input::touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) held.insert(t.fingerId);
    return held;
}

void EventSystem::onEnable() {
    systems().push_back(this);
    fingersLastFrame_ = heldFingers();  // touches already down are not ours
}

void EventSystem::onDisable() {
    std::erase(systems(), this);
    selected_ = nullptr;
    dropPointers();
    fingersLastFrame_.clear();
}

// Takes back the press counts without calling a handler, so the Selectables get neither an up nor
// a click.
void EventSystem::dropPointers() {
    for (auto& [id, p] : pointers_)
        if (Selectable* s = p.pressed.get()) s->pressCount_ = std::max(0, s->pressCount_ - 1);
    pointers_.clear();
}

// The pointer is recorded even when nothing was hit, which keeps a finger that went down on empty
// space from pressing a control it later slides onto. Such a press also clears the selection.
// After onPointerDown only the life token is read, since the handler may have ended this system.
bool EventSystem::press(int id, Vector2 at) {
    const auto life = lifeToken();
    Selectable* s = selectableAt(at);
    selected_ = s;
    Pointer& p = pointers_[id];
    p.pressed = s;
    p.pressPosition = at;
    p.position = at;
    if (!s) return true;
    ++s->pressCount_;
    s->onPointerDown({id, at, Vector2::zero, at});
    return life->alive;
}

bool EventSystem::move(int id, Vector2 to, Vector2 delta) {
    const auto life = lifeToken();
    Pointer& p = pointers_[id];
    p.position = to;
    // The drag goes to the Selectable that was pressed, wherever the pointer is now.
    if (Selectable* s = p.pressed.get()) s->onDrag({id, to, delta, p.pressPosition});
    return life->alive;
}

// Sends the last drag, then the up, then the click if the release still belongs to the pressed
// control. The pointer is copied and erased first, so a handler that disables this system cannot
// make dropPointers lower the same press count twice. The target is fetched again before each
// later call because a handler may have removed it.
bool EventSystem::release(int id, Vector2 at, Vector2 delta) {
    const auto life = lifeToken();
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return true;
    const Pointer p = it->second;
    pointers_.erase(it);
    Selectable* s = p.pressed.get();
    if (!s) return true;
    s->pressCount_ = std::max(0, s->pressCount_ - 1);
    const PointerEvent event{id, at, delta, p.pressPosition};
    // A last move that came in the release frame still drags.
    if (!(delta == Vector2::zero)) {
        s->onDrag(event);
        if (!life->alive) return false;
    }
    if ((s = p.pressed.get())) s->onPointerUp(event);
    if (!life->alive) return false;
    if ((s = p.pressed.get()) && (selectableAt(at) == s || movedUnderStillFinger(*s, at, p.pressPosition)))
        s->onPointerClick(event);
    return life->alive;
}

// Allows a click when the hit test at the release point no longer finds the pressed control. The
// finger may have travelled up to TapSlop, inclusive, and the top graphic must sit on the
// control's own object or an ancestor. For a button inside a panel, a release over the panel's
// graphic passes, while one over a sibling button does not.
bool EventSystem::movedUnderStillFinger(const Selectable& pressed, Vector2 at, Vector2 pressPosition) {
    if ((at - pressPosition).magnitude() > TapSlop) return false;
    // Only its own holder may lie under the finger now (a popup growing in carries its buttons along);
    // anything else there, such as a screen that came over it, takes the release.
    const Graphic* top = topmostTarget(at);
    if (!top) return false;
    for (const GameObject* o = &pressed.gameObject(); o; o = o->parent())
        if (o == &top->gameObject()) return true;
    return false;
}

// Ends a pointer with an up at its last known position and no click; an unknown id is ignored.
void EventSystem::forget(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const Pointer p = it->second;
    pointers_.erase(it);
    if (Selectable* s = p.pressed.get()) {
        s->pressCount_ = std::max(0, s->pressCount_ - 1);
        s->onPointerUp({id, p.position, Vector2::zero, p.pressPosition});
    }
}

void EventSystem::update() {
    if (current() != this) {
        dropPointers();
        // A waiting system keeps this set current, so fingers already down when it takes over do
        // not count as fresh presses.
        fingersLastFrame_ = heldFingers();
        return;
    }
    const auto life = lifeToken();
    const std::set<int> heldBefore = std::move(fingersLastFrame_);
    fingersLastFrame_ = heldFingers();

    // A copy, so handlers that affect the input cannot disturb this loop.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        const int id = t.fingerId;
        const bool known = pointers_.count(id) != 0;
        // A touch that went down and moved or ended since the last frame shows no Began.
        const bool fresh = !known && heldBefore.count(id) == 0;
        bool alive = true;
        switch (t.phase) {
            case TouchPhase::Began:
                // Closes a leftover pointer with the same id first, or its press count would never
                // be taken back.
                forget(id);
                alive = press(id, t.position);
                break;
            case TouchPhase::Moved:
                if (!known && !fresh) {
                    pointers_[id] = Pointer{nullptr, t.position, t.position};  // went down unseen
                    break;
                }
                // The press goes where the finger was before this movement: at (110, 50) with
                // delta (10, 0), it lands at (100, 50) and the drag then covers the 10.
                if (!known) alive = press(id, t.position - t.deltaPosition);
                if (alive) alive = move(id, t.position, t.deltaPosition);
                break;
            case TouchPhase::Stationary:
                // Recorded without a target, so later moves and the release reach no control.
                if (!known) pointers_[id] = Pointer{nullptr, t.position, t.position};
                break;
            case TouchPhase::Ended:
                if (!known && !fresh) break;
                if (!known) alive = press(id, t.position - t.deltaPosition);
                if (alive) alive = release(id, t.position, t.deltaPosition);
                break;
            case TouchPhase::Canceled:
                forget(id);
                break;
        }
        // The token is checked as well because forget returns nothing, yet its onPointerUp may end
        // this system.
        if (!alive || !life->alive) return;
    }
    // Fingers gone without an end (input reset) are dropped.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Pointer -1 is the mouse and never appears among the fingers, so it must be spared here.
        if (it->first == -1 || fingersLastFrame_.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (Selectable* s = it->second.pressed.get()) s->pressCount_ = std::max(0, s->pressCount_ - 1);
        it = pointers_.erase(it);
    }

    // The left mouse button is pointer -1.
    const Vector2 mouse = Input::mousePosition();
    if (Input::getMouseButtonDown(0)) {
        forget(-1);
        if (!press(-1, mouse)) return;
    } else if (Input::getMouseButton(0)) {
        auto it = pointers_.find(-1);
        if (it != pointers_.end() && !(it->second.position == mouse))
            if (!move(-1, mouse, mouse - it->second.position)) return;
    }
    // Not an else branch: a button that goes down and up within one frame gets both its press and
    // its release.
    if (Input::getMouseButtonUp(0)) {
        auto it = pointers_.find(-1);
        if (it != pointers_.end()) release(-1, mouse, mouse - it->second.position);
    }
}

}  // namespace engine
