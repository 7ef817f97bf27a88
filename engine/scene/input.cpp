/*
 * Collects input events in queues and turns them into one frame's state when beginFrame() runs.
 * The queue functions only append or overwrite pending data, so queries do not change until the
 * next beginFrame(). That call first ages the previous frame's state, then applies the queued
 * events in order and empties the queues. Down and up flags last for one frame, while held keys,
 * buttons and fingers carry over.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

struct QueuedTouch {
    Vector2 position;
    TouchPhase phase;
    int fingerId;
};

// Holds both the pending events and the current state behind the queries; the touch list and mouse
// position that the header reads inline live in Input's own static members.
struct State {
    std::vector<QueuedTouch> queuedTouches;
    std::vector<std::pair<std::string, bool>> queuedKeys;
    std::vector<std::string> queuedReleases;  // presses release one frame later
    std::vector<std::string> releaseNow;      // presses of the previous frame
    std::vector<std::pair<int, bool>> queuedButtons;
    bool mouseMoved = false;
    Vector2 queuedMouse;
    std::map<int, Touch> held;  // fingers down, by id
    std::set<std::string> keys, keysDown, keysUp;
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::vector<Touch> Input::touches_;
Vector2 Input::mousePosition_;

// An out-of-range button reads as not pressed instead of indexing past the arrays.
bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && state().buttons[b]; }
bool Input::getMouseButtonDown(int b) { return b >= 0 && b < 3 && state().buttonsDown[b]; }
bool Input::getMouseButtonUp(int b) { return b >= 0 && b < 3 && state().buttonsUp[b]; }
bool Input::getKey(const std::string& name) { return state().keys.count(name) != 0; }
bool Input::getKeyDown(const std::string& name) { return state().keysDown.count(name) != 0; }
bool Input::getKeyUp(const std::string& name) { return state().keysUp.count(name) != 0; }

void Input::queueTouch(Vector2 position, TouchPhase phase, int fingerId) {
    state().queuedTouches.push_back({position, phase, fingerId});
}
void Input::queueMouseMove(Vector2 position) {
    state().mouseMoved = true;
    state().queuedMouse = position;
}
void Input::queueMouseButton(int button, bool down) { state().queuedButtons.push_back({button, down}); }
void Input::queueKeyPress(const std::string& name) {
    // The press goes into two lists: one brings the key down in the next frame, the other brings
    // it up in the frame after.
    state().queuedKeys.push_back({name, true});
    state().queuedReleases.push_back(name);
}
void Input::queueKey(const std::string& name, bool down) { state().queuedKeys.push_back({name, down}); }

void Input::beginFrame() {
    State& s = state();
    // Touches: ended ones from last frame go away, the rest stand still unless moved.
    for (auto it = s.held.begin(); it != s.held.end();) {
        // An ended touch is erased one frame late, so the frame it ends in can still see its final
        // phase.
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
            it = s.held.erase(it);
        } else {
            it->second.phase = TouchPhase::Stationary;
            it->second.deltaPosition = {0, 0};
            ++it;
        }
    }
    for (const auto& q : s.queuedTouches) {
        Touch& t = s.held[q.fingerId];
        // A new touch has no earlier position, so its delta is zero.
        const Vector2 previous = q.phase == TouchPhase::Began ? q.position : t.position;
        t.fingerId = q.fingerId;
        t.deltaPosition = q.position - previous;
        t.position = q.position;
        t.phase = q.phase;
    }
    s.queuedTouches.clear();
    touches_.clear();
    // The map is ordered by finger id, so index 0 is the lowest id held, not the finger that
    // landed first.
    for (auto& [id, t] : s.held) touches_.push_back(t);

    // Keys: last frame's presses are released now.
    s.keysDown.clear();
    s.keysUp.clear();
    // Releases run before the queued keys, so a key pressed again right away can go up and down in
    // the same frame.
    for (const auto& name : s.releaseNow)
        if (s.keys.erase(name)) s.keysUp.insert(name);
    s.releaseNow = std::move(s.queuedReleases);
    s.queuedReleases.clear();
    for (const auto& [name, down] : s.queuedKeys) {
        // Insertion succeeds only for a key not yet held, so repeated down events do not report
        // another press.
        if (down && s.keys.insert(name).second) s.keysDown.insert(name);
        if (!down && s.keys.erase(name)) s.keysUp.insert(name);
    }
    s.queuedKeys.clear();

    for (int b = 0; b < 3; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
    for (const auto& [b, down] : s.queuedButtons) {
        if (b < 0 || b > 2) continue;
        // Down and up queued together set both flags, although the button ends the frame not held.
        if (down && !s.buttons[b]) s.buttonsDown[b] = true;
        if (!down && s.buttons[b]) s.buttonsUp[b] = true;
        s.buttons[b] = down;
    }
    s.queuedButtons.clear();
    if (s.mouseMoved) mousePosition_ = s.queuedMouse;
    s.mouseMoved = false;
}

void Input::reset() {
    // Replacing the whole state also drops the queues and any release still due.
    state() = State{};
    touches_.clear();
    mousePosition_ = {0, 0};
}

}  // namespace engine
