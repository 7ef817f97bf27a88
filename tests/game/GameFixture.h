#pragma once
// Runs the real main scene on a fresh data folder, one test at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/di_container.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/audio.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/services/LocalAdOutcomes.h"
#include "game/services/ads/KelAdsController.h"
#include "game/tutorial/KelTutorialController.h"

namespace gametest {

inline void resetGameState() {
    GameScenes::ResetProcess();
    LocalAdOutcomes::Reset();
}

class GameTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;

    void SetUp() override {
        std::random_device rd;
        dataDir = std::filesystem::temp_directory_path() / ("lorvale-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dataDir);
        resetGameState();
        engine::Paths::setPersistentDataPath(dataDir);
        engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 10, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    }
    void TearDown() override {
        resetGameState();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Registers the scenes and loads the main scene directly, then runs one frame (the save loads).
    // Unless `withTutorial` is set, the game has no tutorial steps: every chain is complete.
    // Unless `withDailyRewards` is set, the daily reward calendar is empty: no reward screen opens.
    void startMainScene() {
        if (!withConsentScreen) answeredConsents();
        GameScenes::Register();
        engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
        if (!withTutorial) withoutTutorialSteps();
        if (!withDailyRewards) withoutDailyRewards();
        frames(1);
    }
    static void withoutDailyRewards() {
        if (KelGameManager::instance && KelGameManager::instance->dailyRewardsController)
            KelGameManager::instance->dailyRewardsController->rewards.clear();
    }
    // The player answered the consent screen before (both consents refused), so it does not open; the tests of
    // the consent screen itself see a first start.
    bool withConsentScreen = false;
    static void answeredConsents() {
        if (engine::Preferences::hasKey("ANALYTICS_CONSENT")) return;
        engine::Preferences::setInt("ANALYTICS_CONSENT", 0);
        engine::Preferences::setInt("ADVERTISEMENT_CONSENT", 0);
    }
    // The tests of the daily rewards keep the authored calendar.
    bool withDailyRewards = false;
    // Takes the authored steps out of the scene just loaded: every tutorial chain is complete.
    static void withoutTutorialSteps() {
        if (!KelGameManager::instance || !KelGameManager::instance->tutorialController) return;
        KelTutorialController& t = *KelGameManager::instance->tutorialController;
        for (auto* chain : {&t.mainTutorials, &t.mapTutorials, &t.upgradeTutorials, &t.photoModeTutorials2, &t.agilityTutorials})
            chain->clear();
    }
    // The tests of the tutorial itself keep its authored chains.
    bool withTutorial = false;
    // Ends the run as the executable does: quit calls, preferences written, scenes gone.
    void quitGame() {
        engine::Runtime::instance().broadcastQuit();
        engine::Preferences::save();
        resetGameState();
        engine::Paths::setPersistentDataPath(dataDir);
    }
    void frames(int n) { driver.runFrames(n); }
    KelGameManager& gm() { return *KelGameManager::instance; }
    KelDatabaseController& db() { return *gm().databaseController; }
    std::filesystem::path savePath() const { return dataDir / "SaveData"; }
    // The save file once the writes asked for so far are done.
    std::string readSave() const {
        finishWrites();
        std::ifstream in(savePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Hands a pending save to the writer and waits for the writes under way.
    static void finishWrites() {
        GameDataboxes::Runtime().flushSave();
        GameDataboxes::Runtime().waitForWrites();
    }
    void writeSave(const std::string& bytes) const {
        std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    engine::HeadlessDriver driver{60};
};

}  // namespace gametest
