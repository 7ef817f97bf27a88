#pragma once
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/input.h"

// Gathers a window's pointer events between two frames into at most one touch
// event a finger a frame, since a frame only sees each finger's last phase: a
// press and a release in the same frame become a press now and the release in
// the next frame, and moves after a press only move the press.
class TouchQueue {
public:
    // A finger went down, moved or went up at a screen point.
    void add(int finger, engine::Vector2 position, engine::TouchPhase phase);
    // Hands this frame's events to engine::Input; what must wait stays for the next call.
    void flush();
    // True while a finger is down (pressed and not yet released to the game).
    bool isDown(int finger) const;
    // The last position given for a finger that is down.
    engine::Vector2 position(int finger) const;

private:
    struct Event {
        engine::Vector2 position;
        engine::TouchPhase phase;
    };
    std::map<int, Event> now_;
    std::map<int, std::vector<Event>> later_;
    std::map<int, engine::Vector2> down_;
};
