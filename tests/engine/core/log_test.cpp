/*
 * Captures standard error in a string and compares it and the log file with the exact lines
 * expected. Log keeps its file and echo level for the whole process, so the fixture puts both back
 * after each test, along with the stream buffer it replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/log.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Standard error and the log file of one test.
class LogOutput : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("lorvale-log-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        old = std::cerr.rdbuf(err.rdbuf());
    }
    void TearDown() override {
        // err is destroyed with the fixture, so std::cerr must get its own buffer back first or
        // later output would go to a dead one.
        std::cerr.rdbuf(old);
        Log::setFile({});
        Log::setEchoLevel(LogLevel::Info);
        std::filesystem::remove_all(folder);
    }
    // Opens the file afresh while Log may still hold it open, so only lines already flushed are
    // seen.
    std::string file(const std::string& name) const {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder;
    std::ostringstream err;
    std::streambuf* old = nullptr;
};

TEST_F(LogOutput, TheConsoleShowsFromItsLevelUpAndTheFileKeepsEverything) {
    ASSERT_TRUE(Log::setFile(folder / "game.log"));
    Log::setEchoLevel(LogLevel::Warning);
    Log::info("camera on");
    Log::warning("slow save");
    Log::error("no save");
    EXPECT_EQ(err.str(), "[warning] slow save\n[error] no save\n");
    EXPECT_EQ(file("game.log"), "[log] camera on\n[warning] slow save\n[error] no save\n")
        << "each line is in the file as soon as it is logged";
}

TEST_F(LogOutput, ANewFileStartsEmptyAndAnUnwritableOneIsRefused) {
    std::ofstream(folder / "game.log") << "an earlier run\n";
    ASSERT_TRUE(Log::setFile(folder / "game.log"));
    Log::info("this run");
    EXPECT_EQ(file("game.log"), "[log] this run\n");

    EXPECT_FALSE(Log::setFile(folder / "no-such-folder" / "game.log"));
    Log::info("nowhere");
    EXPECT_EQ(file("game.log"), "[log] this run\n") << "the earlier file was closed";
    EXPECT_EQ(err.str(), "[log] this run\n[log] nowhere\n");
}

}  // namespace
