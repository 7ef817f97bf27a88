#pragma once
// Shared set-up for the interface tests: clean engine, input and screen, and
// helpers that build canvases and rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/screen.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::reset();
        engine::Screen::reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Input::reset();
        engine::Screen::reset();
    }

    /// A root canvas with a 1920 x 1080 scaler and, unless told otherwise, a raycaster.
    static engine::GameObject* makeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
        auto* o = engine::GameObject::create(name);
        o->addComponent<engine::RectTransform>();
        o->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
        o->addComponent<engine::CanvasScaler>();
        if (raycaster) o->addComponent<engine::GraphicRaycaster>();
        return o;
    }

    /// A rectangle anchored at the parent's lower-left corner, pivot lower-left,
    /// covering `r` in the parent's units.
    static engine::GameObject* makeRect(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* o = engine::GameObject::create(name, parent);
        auto* rt = o->addComponent<engine::RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition({r.x, r.y});
        rt->setSizeDelta({r.width, r.height});
        return o;
    }

    /// An image over `r`.
    static engine::Image* makeImage(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        return makeRect(parent, name, r)->addComponent<engine::Image>();
    }

    /// A button with its image over `r`.
    static engine::Button* makeButton(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* o = makeRect(parent, name, r);
        o->addComponent<engine::Image>();
        return o->addComponent<engine::Button>();
    }

    /// A scene object holding the event system.
    static engine::EventSystem* makeEventSystem() {
        return engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    }

    /// Queues a touch and runs one frame.
    void touch(engine::Vector2 at, engine::TouchPhase phase, int finger = 0) {
        engine::Input::queueTouch(at, phase, finger);
        frames(1);
    }

    /// Down in one frame, up in the next, at the same point.
    void tap(engine::Vector2 at, int finger = 0) {
        touch(at, engine::TouchPhase::Began, finger);
        touch(at, engine::TouchPhase::Ended, finger);
    }
};

/// Compares rectangles to a small tolerance.
inline ::testing::AssertionResult rectNear(const engine::Rect& actual, const engine::Rect& expected,
                                           float tolerance = 0.01f) {
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.x, expected.x) || off(actual.y, expected.y) || off(actual.width, expected.width) ||
        off(actual.height, expected.height))
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
               << "), expected (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
               << expected.height << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace enginetest
