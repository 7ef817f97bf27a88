/*
 * Runs the application twice on one data directory, the second time with save writes failing
 * through a file fault hook. It checks the exit code, the error output and that the earlier save
 * is unchanged.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "app/Options.h"
#include "engine/core/file_util.h"
#include "tests/game/GameFixture.h"

namespace {

// Whether writes of the save fail as on a full disk.
bool diskFull = false;

// Returning ENOSPC makes that step fail, while 0 lets it go ahead. The prefix match also covers
// files whose names merely begin with SaveData.
int fullDiskHook(engine::FileStep step, const char* file) {
    const std::string name = std::filesystem::path(file).filename().string();
    return diskFull && step == engine::FileStep::Write && name.starts_with("SaveData") ? ENOSPC : 0;
}

class GameAppTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The flag is global and would otherwise carry over from one test to the next.
        diskFull = false;
        engine::setFileFaultHook(fullDiskHook);
    }
    void TearDown() override {
        engine::setFileFaultHook(nullptr);
        GameTest::TearDown();
    }
    // One run of the executable for a few frames; its exit code.
    int run() {
        gametest::resetGameState();  // as a new process starts
        Options options;
        options.dataDir = dataDir.string();
        options.frames = 5;
        options.headless = true;
        std::istringstream in;
        out.str({});
        err.str({});
        return GameApp::Run(options, in, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(GameAppTest, ExitSaveThatCannotBeWrittenFailsTheRun) {
    ASSERT_EQ(run(), 0) << err.str();
    // Read after the good run, as the reference for the comparison after the failed one.
    const auto before = *engine::readFile(dataDir / "SaveData");
    diskFull = true;
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err.str().find("lorvale: the game could not be saved on exit"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(std::strerror(ENOSPC)), std::string::npos) << err.str();
    EXPECT_EQ(*engine::readFile(dataDir / "SaveData"), before) << "the last good save stays";
}

}  // namespace
