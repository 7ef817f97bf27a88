#include "app/TouchQueue.h"

using engine::TouchPhase;

void TouchQueue::add(int finger, engine::Vector2 position, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        if (down_.count(finger)) return;  // already down: a second press means nothing
        down_[finger] = position;
    } else {
        if (!down_.count(finger)) return;  // never pressed: nothing to move or release
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            down_.erase(finger);
        else
            down_[finger] = position;
    }
    auto& waiting = later_[finger];
    if (!waiting.empty()) {
        // Something already waits for the next frame: keep the order.
        if (phase == TouchPhase::Moved && waiting.back().phase == TouchPhase::Moved)
            waiting.back().position = position;
        else
            waiting.push_back({position, phase});
        return;
    }
    auto it = now_.find(finger);
    if (it == now_.end()) {
        now_[finger] = {position, phase};
        return;
    }
    Event& e = it->second;
    if (phase == TouchPhase::Moved) {
        e.position = position;  // a press or a move just goes there
    } else if (e.phase == TouchPhase::Moved && phase != TouchPhase::Began) {
        e = {position, phase};  // a move then a release: the release is enough
    } else {
        waiting.push_back({position, phase});
    }
}

void TouchQueue::flush() {
    for (const auto& [finger, e] : now_) engine::Input::queueTouch(e.position, e.phase, finger);
    now_.clear();
    for (auto it = later_.begin(); it != later_.end();) {
        auto& list = it->second;
        if (!list.empty()) {
            now_[it->first] = list.front();
            list.erase(list.begin());
        }
        if (list.empty())
            it = later_.erase(it);
        else
            ++it;
    }
}

bool TouchQueue::isDown(int finger) const { return down_.count(finger) != 0; }

engine::Vector2 TouchQueue::position(int finger) const {
    auto it = down_.find(finger);
    return it == down_.end() ? engine::Vector2{0, 0} : it->second;
}
