#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../GameFixture.h"
#include "engine/data_store.h"
#include "engine/preferences.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/GameSettings.h"
#include "game/core/KelGameManagerDatabaseLinking.h"

namespace {

using gametest::GameTest;

class DatabaseControllerTest : public GameTest {
protected:
    // Reads the save file back with the settings of a version.
    void readSaveAs(int version, engine::DataStore& store) {
        engine::StoreSettings s;
        s.compressJson = s.encryption = version == 1;
        s.encryptionKey = GameSettings::Load().saveEncryptionKey;
        store.setSettings(s);
        std::string error;
        EXPECT_TRUE(store.decode(readSave(), &error)) << error;
    }
    int writesDuring(const std::function<void()>& action) {
        int writes = 0;
        auto id = GameDataboxes::Runtime().addSavedHandler([&] { ++writes; });
        action();
        GameDataboxes::Runtime().removeSavedHandler(id);
        return writes;
    }
    static int intIn(engine::DataStore& s, const char* table, const char* entry, const char* value) {
        const auto* v = s.peek<std::int32_t>(table, entry, value);
        return v ? *v : -999;
    }
};

TEST_F(DatabaseControllerTest, FirstRunCreatesVersionOneSaveFromTemplate) {
    startMainScene();
    EXPECT_TRUE(db().dbInitLoaded);
    EXPECT_EQ(engine::Preferences::getInt("saveVersion", -1), 1);
    EXPECT_EQ(KelGameManager::AppSession, 1u);
    EXPECT_EQ(gm().Level(), 1u);
    finishWrites();
    ASSERT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_NE(readSave().front(), '{');  // scrambled
    engine::DataStore saved;
    readSaveAs(1, saved);
    EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "AppStartupCount"), 1);
    EXPECT_TRUE(saved.hasTable("AdoptionHistory"));  // from the template
}

TEST_F(DatabaseControllerTest, SecondStartReadsTheSaveBack) {
    startMainScene();
    KelGameManager::AddMoney(77);
    const auto money = KelGameManager::Money;
    quitGame();
    startMainScene();
    EXPECT_EQ(KelGameManager::AppSession, 2u);
    EXPECT_EQ(KelGameManager::Money, money);
}

TEST_F(DatabaseControllerTest, DeletedFileWithVersionOneRecordedIsRecreated) {
    startMainScene();
    quitGame();
    std::filesystem::remove(savePath());
    startMainScene();
    finishWrites();
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_EQ(KelGameManager::AppSession, 1u);
    EXPECT_EQ(engine::Preferences::getInt("saveVersion"), 1);
}

TEST_F(DatabaseControllerTest, VersionZeroSaveIsMigratedToVersionOne) {
    engine::Preferences::setInt("saveVersion", 0);
    writeSave(R"({"ProgressionData":{"GameManager":{"Money":{"int":1234},"AppStartupCount":{"int":6}}}})");
    startMainScene();
    EXPECT_EQ(KelGameManager::Money, 1234u);
    EXPECT_EQ(KelGameManager::AppSession, 7u);
    EXPECT_EQ(engine::Preferences::getInt("saveVersion"), 1);
    engine::DataStore saved;
    readSaveAs(1, saved);
    EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "Money"), 1234);
}

TEST_F(DatabaseControllerTest, UnreadableSaveIsKeptAsideAndTheGameStartsFresh) {
    engine::Preferences::setInt("saveVersion", 1);
    writeSave("this is not a save");
    engine::LogCapture log;
    startMainScene();
    std::vector<std::filesystem::path> aside;
    for (auto& e : std::filesystem::directory_iterator(dataDir))
        if (e.path().filename().string().starts_with("SaveData.unreadable-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "this is not a save");
    EXPECT_TRUE(log.contains(aside[0].string(), engine::LogLevel::Error));
    EXPECT_TRUE(log.contains(savePath().string(), engine::LogLevel::Error));
    EXPECT_TRUE(db().dbInitLoaded);
    EXPECT_EQ(KelGameManager::AppSession, 1u);
    EXPECT_EQ(KelGameManager::Money, 500u);
}

TEST_F(DatabaseControllerTest, SaveOfAnotherKnownVersionIsReadNotDiscarded) {
    // The recorded version was lost while a version-1 save stayed.
    startMainScene();
    KelGameManager::AddMoney(1);
    const auto money = KelGameManager::Money;
    quitGame();
    engine::Preferences::deleteKey("saveVersion");
    engine::Preferences::save();
    startMainScene();
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_EQ(KelGameManager::AppSession, 2u);
}

TEST_F(DatabaseControllerTest, MissingValueEndsOnlyTheFailingHandler) {
    int reached = 0;
    GameDataboxes::Runtime().addLoadedHandler([&] {
        ++reached;
        KelGameManager::instance->databaseController->GetData<std::int32_t>("ProgressionData", "GameManager",
                                                                            "NoSuchValue");
        ++reached;  // never
    });
    engine::LogCapture log;
    startMainScene();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log.contains("NO SUCH DATA EXISTS IN RUNTIME OR INITIAL DATABASE!!!! ProgressionData : GameManager : "
                             "NoSuchValue",
                             engine::LogLevel::Error));
    EXPECT_EQ(KelGameManager::AppSession, 1u);  // the game manager's adapter still ran
    // The failed read left the empty default behind: it now reads as 0.
    EXPECT_EQ(db().GetData<std::int32_t>("ProgressionData", "GameManager", "NoSuchValue"), 0);
}

TEST_F(DatabaseControllerTest, FallbackCopiesOnceAndIsWrittenAfterTheFrame) {
    startMainScene();
    gm().animalController->AllowForStatDecrease(false);
    frames(1);
    db().RemoveEntry("OptionsData", "AudioController");
    EXPECT_EQ(writesDuring([&] {
                  EXPECT_TRUE(db().GetData<bool>("OptionsData", "AudioController", "MusicOn"));
                  EXPECT_TRUE(db().GetData<bool>("OptionsData", "AudioController", "SFXOn"));
                  EXPECT_TRUE(GameDataboxes::Runtime().savePending());
                  frames(1);
              }),
              1);
    EXPECT_EQ(writesDuring([&] {
                  db().GetData<bool>("OptionsData", "AudioController", "MusicOn");
                  frames(1);
              }),
              0);
    EXPECT_THROW(db().GetData<std::string>("NoTable", "NoEntry", "x"), MissingSaveDataError);
}

TEST_F(DatabaseControllerTest, KindsAndReadSideEffects) {
    startMainScene();
    db().SetData<std::string>("T", "E", "V", "text");
    EXPECT_FALSE(db().ValueExists<std::int32_t>("T", "E", "V"));
    // The failed test left an integer 0; SetData replaces it, and the text stays.
    db().SetData<std::int32_t>("T", "E", "V", 5);
    EXPECT_EQ(db().GetData<std::int32_t>("T", "E", "V"), 5);
    EXPECT_TRUE(db().ValueExists<std::string>("T", "E", "V"));

    EXPECT_FALSE(db().ValueExists<bool>("T", "E", "Missing"));
    EXPECT_TRUE(db().ValueExists<bool>("T", "E", "Missing"));
    EXPECT_FALSE(db().GetData<bool>("T", "E", "Missing"));
    EXPECT_TRUE(db().GetTableEntries("NoSuchTable").empty());
    EXPECT_EQ(db().GetTableEntries("Animals"), (std::vector<std::string>{"1", "3"}));  // from the defaults
}

TEST_F(DatabaseControllerTest, RequestsWriteOnceAfterTheFrameAndAutosaveAfterThirtySeconds) {
    startMainScene();
    // Decay ticks request saves of their own.
    gm().animalController->AllowForStatDecrease(false);
    frames(2);
    EXPECT_EQ(writesDuring([&] {
                  db().SaveDatabase();
                  db().SaveDatabase();
                  db().SaveDatabase();
                  EXPECT_TRUE(db().markForSaving);
                  frames(1);
              }),
              1);
    EXPECT_FALSE(db().markForSaving);
    EXPECT_EQ(writesDuring([&] { frames(60 * 29); }), 0);
    EXPECT_EQ(writesDuring([&] { frames(60 * 2); }), 1);
}

TEST_F(DatabaseControllerTest, ResetProgressKeepsOptionsAndRestoresProgress) {
    startMainScene();
    auto marker = std::make_unique<KelAnimal>();
    marker->AnimalID = "999";
    gm().animalController->animals.push_back(std::move(marker));
    db().SetData<bool>("OptionsData", "AudioController", "MusicOn", false);
    KelGameManager::AddMoney(4000);
    gm().LevelUP();
    int resets = 0;
    db().RegisterOnDatabaseResetEvent([&] { ++resets; });
    db().ResetProgress();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(KelGameManager::Money, 500u);
    EXPECT_EQ(gm().Level(), 1u);
    EXPECT_EQ(KelGameManager::AppSession, 1u);
    EXPECT_FALSE(db().GetData<bool>("OptionsData", "AudioController", "MusicOn"));
    EXPECT_EQ(gm().animalController->GetAnimal("999"), nullptr);
    frames(1);  // the reset's bodies go at the end of the frame
}

TEST_F(DatabaseControllerTest, AdapterReenabledMovesToTheEndOfTheOrder) {
    startMainScene();
    std::vector<std::string> order;
    db().RegisterOnLoad([&] { order.push_back("late"); });
    auto* adapter = gm().databaseLinking;
    db().RegisterOnLoad([&] { order.push_back("later"); });
    adapter->setEnabled(false);
    adapter->setEnabled(true);
    db().RegisterOnLoad([&] { order.push_back(std::to_string(KelGameManager::AppSession)); });
    const auto before = KelGameManager::AppSession;
    db().LoadDatabase();
    // The game manager's adapter now runs after "later" and before the last handler.
    EXPECT_EQ(order, (std::vector<std::string>{"late", "later", std::to_string(before + 1)}));
}

}  // namespace
