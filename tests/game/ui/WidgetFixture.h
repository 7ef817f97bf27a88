#pragma once
// Clean engine state, a game manager with a screen controller, and helpers
// that build interface rectangles for the widget tests.
#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace widgettest {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        engine::Random::global().seed(7);
        auto* root = engine::GameObject::create("GameManager");
        gm = root->addComponent<KelGameManager>();
        gm->uiController = root->addComponent<KelUIController>();
    }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        gametest::resetGameState();
        engine::Tweens::clear();
        engine::Screen::reset();
        engine::Localization::reset();
    }

    // A rectangle of the given size, centred in its parent.
    static engine::RectTransform* makeRect(const std::string& name, engine::GameObject* parent = nullptr,
                                           engine::Vector2 size = {100, 100}) {
        auto* rect = engine::GameObject::create(name, parent)->addComponent<engine::RectTransform>();
        rect->setSizeDelta(size);
        return rect;
    }
    // A rectangle filling its parent.
    static engine::RectTransform* makeFill(const std::string& name, engine::GameObject* parent) {
        auto* rect = engine::GameObject::create(name, parent)->addComponent<engine::RectTransform>();
        rect->stretch();
        return rect;
    }

    void frames(int n) { driver.runFrames(n); }
    void seconds(double s) { driver.runSeconds(s); }

    KelGameManager* gm = nullptr;
    engine::HeadlessDriver driver{60};
};

}  // namespace widgettest
