#pragma once
// Resets the process-wide engine state around each test.
#include <gtest/gtest.h>

#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        engine::Runtime::instance().reset();
        engine::SceneManager::clearRegistry();
        engine::Application::reset();
    }
    /// Runs `n` frames at 60 per second.
    void frames(int n) { driver.runFrames(n); }
    engine::HeadlessDriver driver{60};
};

}  // namespace enginetest
