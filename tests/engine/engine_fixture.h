#pragma once
// Resets the process-wide engine state around each test.
#include <gtest/gtest.h>

#include "engine/messenger.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/time.h"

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
