#pragma once
// Builds a master canvas with named canvases and elements, and drives frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/audio.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIElement.h"
#include "game/ui/UIMasterCanvas.h"

namespace buitest {

class BUITest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        root = engine::GameObject::create("MasterCanvas");
        root->setActive(false);  // everything below is built before the master canvas is enabled
        root->addComponent<engine::RectTransform>();
        root->addComponent<engine::Canvas>();
    }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        engine::Runtime::instance().reset();
        engine::SceneManager::clearRegistry();
        engine::Screen::reset();
        engine::AudioSink::clear();
    }

    /// A canvas under `parent` (default: the master canvas's object).
    BUI::UICanvas* addCanvas(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* o = engine::GameObject::create(name, parent ? parent : root);
        o->addComponent<engine::RectTransform>();
        o->addComponent<engine::Canvas>();
        auto* canvas = o->addComponent<BUI::UICanvas>();
        canvas->SetCanvasName(name);
        return canvas;
    }

    /// An element of type T (UIElement or a subclass) on a new child of `canvas`.
    template <class T = BUI::UIElement>
    T* addElement(BUI::UICanvas* canvas, const std::string& name, engine::Vector2 position = {0, 0}) {
        auto* o = engine::GameObject::create(name, &canvas->gameObject());
        o->addComponent<engine::RectTransform>()->setAnchoredPosition(position);
        return o->addComponent<T>();
    }

    /// Enables the master canvas.
    BUI::UIMasterCanvas* enableMaster() {
        master = root->addComponent<BUI::UIMasterCanvas>();
        root->setActive(true);
        return master;
    }

    static void slide(BUI::AnimationsSet& set, float duration, float delay, engine::Vector2 offset) {
        set.BaseAnimationSlide.Enabled = true;
        set.BaseAnimationSlide.Duration = duration;
        set.BaseAnimationSlide.Delay = delay;
        set.BaseAnimationSlide.HiddenElementOffset = offset;
    }
    static void scale(BUI::AnimationsSet& set, float duration, float delay, engine::Vector3 hidden) {
        set.BaseAnimationScale.Enabled = true;
        set.BaseAnimationScale.Duration = duration;
        set.BaseAnimationScale.Delay = delay;
        set.BaseAnimationScale.HiddenScale = hidden;
    }
    /// Slides in and out by (0, -300) over `duration`.
    static void slideInOut(BUI::UIElement* e, float duration) {
        e->EnableAnimationsIn = e->EnableAnimationsOut = true;
        slide(e->AnimationsIn, duration, 0, {0, -300});
        slide(e->AnimationsOut, duration, 0, {0, -300});
    }

    static bool active(const BUI::UICanvas* c) { return c->gameObject().activeSelf(); }
    static double now() { return engine::Time::timeAsDouble(); }
    void frames(int n) { driver.runFrames(n); }
    /// Runs frames until `done` (at most `limit`); the game time when it became true, or -1.
    double runUntil(const std::function<bool()>& done, int limit = 600) {
        return driver.runUntil(done, limit) ? now() : -1.0;
    }

    engine::GameObject* root = nullptr;
    BUI::UIMasterCanvas* master = nullptr;
    engine::HeadlessDriver driver{60};
};

/// One frame at 60 per second.
inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace buitest
