/*
 * Starts the whole game against a save file in a test directory and checks what is loaded, what
 * falls back to the defaults, and when and how often the file is written. Most tests follow one
 * path: prepare a file and the recorded version, start the main scene, change something, let
 * frames pass, and then read the file back through a separate store. Money, session count,
 * preferences and the runtime store are shared by the process, so a test that restarts the game
 * quits it first. Writes can outlast the frame that asked for them, so tests wait for them before
 * looking at the disk. The later tests add disk errors through a hook that sees each step of the
 * save's file access.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "../GameFixture.h"
#include "engine/core/data_store.h"
#include "engine/core/file_util.h"
#include "engine/core/preferences.h"
#include "engine/core/text_scramble.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/GameSettings.h"
#include "game/core/KelGameManagerDatabaseLinking.h"
#include "game/core/ProjectInjectables.h"
#include "game/core/RuntimeDataboxInstaller.h"
#include "game/core/SaveSettings.h"
#include "game/ui/KelUISaveFailedNotice.h"

namespace {

using gametest::GameTest;

// Helpers for looking at the save from outside the running game: one decodes the file into a store
// of its own, one counts writes, and one reads integers.
class DatabaseControllerTest : public GameTest {
protected:
    // Reads the save file back with the settings of a version.
    void readSaveAs(int version, engine::DataStore& store) {
        engine::StoreSettings s;
        // Version 1 is compressed and encrypted; any other version is read as plain JSON.
        s.compressJson = s.encryption = version == 1;
        s.encryptionKey = GameSettings::Load().saveEncryptionKey;
        store.setSettings(s);
        std::string error;
        EXPECT_TRUE(store.decode(readSave(), &error)) << error;
    }
    // Counts calls of the saved handler while the action runs. The handler refers to a local
    // counter, so it has to be removed before this returns.
    int writesDuring(const std::function<void()>& action) {
        int writes = 0;
        auto id = GameDataboxes::Runtime().addSavedHandler([&] { ++writes; });
        action();
        GameDataboxes::Runtime().removeSavedHandler(id);
        return writes;
    }
    static int intIn(engine::DataStore& s, const char* table, const char* entry, const char* value) {
        const auto* v = s.peek<std::int32_t>(table, entry, value);
        // An absent value gives -999, which none of the tests expect, so it fails a comparison
        // instead of dereferencing null.
        return v ? *v : -999;
    }
};

TEST_F(DatabaseControllerTest, FirstRunCreatesVersionOneSaveFromTemplate) {
    startMainScene();
    EXPECT_TRUE(db().dbInitLoaded);
    EXPECT_EQ(engine::Preferences::getInt("saveVersion", -1), 1);
    EXPECT_EQ(KelGameManager::AppSession, 1u);
    EXPECT_EQ(gm().Level(), 1u);
    // The write may still be running when the scene is up; without this wait the file might not be
    // there yet.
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
    // Compares with the balance after the addition, so the test does not depend on what a new game
    // starts with.
    const std::uint32_t money = KelGameManager::Money;
    quitGame();
    startMainScene();
    EXPECT_EQ(KelGameManager::AppSession, 2u);
    EXPECT_EQ(KelGameManager::Money, money);
}

// The preference still says version 1 while the file is gone. That must lead to a new game, and
// the session count returns to 1 because it lived in the save.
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
    // The save says 6 startups and this start adds one. A fresh game would show 1.
    EXPECT_EQ(KelGameManager::AppSession, 7u);
    EXPECT_EQ(engine::Preferences::getInt("saveVersion"), 1);
    engine::DataStore saved;
    // Decoding with the version 1 settings shows that the file itself was rewritten, not just the
    // recorded number.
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
    // Stops here if nothing was set aside, since the next lines use the first entry.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    // The player's bytes must survive unchanged under the new name, and the log must name both
    // paths so that the file can be found.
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
    const std::uint32_t money = KelGameManager::Money;
    quitGame();
    // With no version recorded, the format has to be found from the file itself. Assuming the
    // wrong one would end in a new game with session 1 instead of 2.
    engine::Preferences::deleteKey("saveVersion");
    engine::Preferences::save();
    startMainScene();
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_EQ(KelGameManager::AppSession, 2u);
}

TEST_F(DatabaseControllerTest, MissingValueEndsOnlyTheFailingHandler) {
    int reached = 0;
    // Registered before the scene starts, so it takes part in the first load. The failed read
    // throws, which leaves the count at 1 and must not stop the handlers of others.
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
    // Stat decay asks for saves as well and would spoil the count of writes.
    gm().animalController->AllowForStatDecrease(false);
    frames(40);  // past the start, whose requests are one write
    // With the entry gone, both reads must fall back to the defaults. Each copies its value into
    // the runtime store, yet the two copies share one write after the frame. The second round
    // finds the value already there and writes nothing.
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
    // A value found in neither store throws, so a missing default cannot pass for a real 0 or
    // empty text.
    EXPECT_THROW(db().GetData<std::string>("NoTable", "NoEntry", "x"), MissingSaveDataError);
}

TEST_F(DatabaseControllerTest, KindsAndReadSideEffects) {
    startMainScene();
    // The kind is part of a value's address: one name can hold a text and an integer side by side,
    // and setting one leaves the other alone.
    db().SetData<std::string>("T", "E", "V", "text");
    EXPECT_FALSE(db().ValueExists<std::int32_t>("T", "E", "V"));
    // The failed test left an integer 0; SetData replaces it, and the text stays.
    db().SetData<std::int32_t>("T", "E", "V", 5);
    EXPECT_EQ(db().GetData<std::int32_t>("T", "E", "V"), 5);
    EXPECT_TRUE(db().ValueExists<std::string>("T", "E", "V"));

    // Asking changes the answer. The first call finds nothing but leaves a false behind, so the
    // second finds it and GetData returns it without throwing.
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
    frames(40);  // past the start, whose requests are one write
    // Requests just set a mark, and the frame turns any number of them into one write and clears
    // it.
    EXPECT_EQ(writesDuring([&] {
                  db().SaveDatabase();
                  db().SaveDatabase();
                  db().SaveDatabase();
                  EXPECT_TRUE(db().markForSaving);
                  frames(1);
              }),
              1);
    EXPECT_FALSE(db().markForSaving);
    // 29 s pass without a write, and the next 2 s cross the 30 s limit once.
    EXPECT_EQ(writesDuring([&] { frames(60 * 29); }), 0);
    EXPECT_EQ(writesDuring([&] { frames(60 * 2); }), 1);
}

TEST_F(DatabaseControllerTest, ResetProgressKeepsOptionsAndRestoresProgress) {
    startMainScene();
    auto marker = std::make_unique<KelAnimal>();
    // Put straight into the list and not into the save, so it can disappear only if the reset
    // clears the animals in memory too.
    marker->AnimalID = "999";
    gm().animalController->animals.push_back(std::move(marker));
    // Set to false because the default is true; a reset that also wiped the options would show up
    // as true.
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
    // Records the session count it sees. The adapter raises that count while loading, so before +
    // 1 shows that the adapter ran ahead of this handler.
    db().RegisterOnLoad([&] { order.push_back(std::to_string(KelGameManager::AppSession)); });
    const std::uint32_t before = KelGameManager::AppSession;
    db().LoadDatabase();
    // The game manager's adapter now runs after "later" and before the last handler.
    EXPECT_EQ(order, (std::vector<std::string>{"late", "later", std::to_string(before + 1)}));
}

// Disk faults for the save file: `step` fails with `err` the first `times` times
// (negative: always); steps on "SaveData" are counted.
struct SaveFaults {
    engine::FileStep step = engine::FileStep::Open;
    int err = 0;
    int times = 0;
    int delayMs = 0;  // each write of the save takes this long
    int hits = 0;     // times the failing step was reached
    int reads = 0;    // reads of the save
    int writes = 0;   // renames onto the save
};
// The hook is a free function with no access to the fixture, so its settings and counters live at
// namespace scope.
SaveFaults saveFaults;

// Returns 0 to let a step go ahead, or the error number it should fail with. Only the save and its
// temporary files are affected; preferences and files set aside pass through.
int saveFaultHook(engine::FileStep step, const char* file) {
    if (std::filesystem::path(file).filename() != "SaveData" &&
        !std::filesystem::path(file).filename().string().starts_with("SaveData.tmp."))
        return 0;
    // Counted before the fault is decided, so a read or rename that is made to fail counts as
    // well.
    if (step == engine::FileStep::Read) ++saveFaults.reads;
    if (step == engine::FileStep::Rename) ++saveFaults.writes;
    if (step == engine::FileStep::Write && saveFaults.delayMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(saveFaults.delayMs));
    if (step != saveFaults.step || saveFaults.times == 0) return 0;
    ++saveFaults.hits;
    // A negative count is left alone and so keeps failing. With times at 2, two steps fail and the
    // third goes through.
    if (saveFaults.times > 0) --saveFaults.times;
    return saveFaults.err;
}

// Adds disk faults to the database tests. Each test starts with the faults off and the counters at
// zero.
class SaveFaultTest : public DatabaseControllerTest {
protected:
    void SetUp() override {
        DatabaseControllerTest::SetUp();
        saveFaults = SaveFaults{};
        engine::setFileFaultHook(saveFaultHook);
    }
    void TearDown() override {
        // Writes finish before the hook is taken away, so none is still using it when the fixture
        // goes down.
        finishWrites();
        engine::setFileFaultHook(nullptr);
        DatabaseControllerTest::TearDown();
    }
    // Hits restart with each injection, so a test must read them before injecting again. Reads,
    // writes and the delay are kept. Passing 0 for times switches the fault off.
    void inject(engine::FileStep step, int err, int times = -1) {
        saveFaults.step = step;
        saveFaults.err = err;
        saveFaults.times = times;
        saveFaults.hits = 0;
    }
    // A saved game holding some money, ended as the executable ends it.
    std::uint32_t playAndQuit() {
        startMainScene();
        // Moves the balance away from the 500 of a new game, so a fresh start cannot be mistaken
        // for a loaded save.
        KelGameManager::AddMoney(321);
        const std::uint32_t money = KelGameManager::Money;
        quitGame();
        return money;
    }
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dataDir)) out.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, and the tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string rawSave() const {
        std::ifstream in(savePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SaveFaultTest, BootReadsTheSaveOnceWritesItOnceAndLogsNoError) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int reads;
    };
    const Case cases[] = {
        {"first run", [] {}, 0},
        {"second run", [&] { playAndQuit(); }, 1},
        {"version-0 save", [&] {
             engine::Preferences::setInt("saveVersion", 0);
             writeSave(R"({"ProgressionData":{"GameManager":{"Money":{"int":1234}}}})");
         }, 1},
        // Its first frames change the save again (the wound is checked): still one write for the start.
        {"version-0 save of a wounded animal", [&] {
             engine::Preferences::setInt("saveVersion", 0);
             writeSave(R"({"ProgressionData":{"CageManager":{"EnabledCages":{"intList":[0,1]}}},"Animals":{"1":{)"
                       R"("CageId":{"int":1},"Name":{"string":"Rex"},"ModelName":{"string":"DogBeagle"},)"
                       R"("TextureIndex":{"int":0},"Health":{"int":20},"ActiveBandage":{"bool":true},)"
                       R"("WoundLevel":{"int":2},"HasBandage":{"bool":false},"Food":{"int":20}}}})");
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Zeroed after the preparation, because that may play and quit a whole game with reads and
        // writes of its own.
        saveFaults.reads = saveFaults.writes = 0;
        engine::LogCapture log;
        startMainScene();
        frames(3 * 60);  // the whole start, until the game takes input, and on
        finishWrites();
        EXPECT_TRUE(db().dbInitLoaded);
        EXPECT_EQ(saveFaults.reads, c.reads);
        EXPECT_EQ(saveFaults.writes, 1) << "everything the start asked for is in one write";
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << (log.records().empty() ? "" : log.records()[0].message);
        engine::DataStore saved;
        readSaveAs(1, saved);
        // The file must hold the count of this very start, so the one write has to come after the
        // count was raised.
        EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "AppStartupCount"),
                  static_cast<int>(KelGameManager::AppSession));
        // Quitting comes first because the exit can write the save again. File and preferences
        // then go, so that the next case begins as a first run.
        quitGame();
        std::filesystem::remove(savePath());
        engine::Preferences::deleteAll();
        engine::Preferences::save();
    }
}

TEST_F(SaveFaultTest, StaleTemporaryFilesAreRemovedAtStart) {
    // The leftovers carry this process's own id, as if an earlier run had had the same one, and
    // must be removed all the same.
    const std::string pid = std::to_string(::getpid());
    std::ofstream(dataDir / ("SaveData.tmp." + pid + ".0")) << "{";
    std::ofstream(dataDir / ("preferences.json.tmp." + pid + ".0")) << "{";
    startMainScene();
    finishWrites();
    EXPECT_EQ(dataFiles(), (std::vector<std::string>{"SaveData", "preferences.json"}));
}

// Unlike content that cannot be decoded, a read error says nothing about the save, which may be
// intact. So the file is neither set aside nor replaced by a new game; the game stops and writes
// nothing more.
TEST_F(SaveFaultTest, ReadErrorStopsTheGameAndLeavesTheSaveAsItIs) {
    struct Case {
        engine::FileStep step;
        int err;
    };
    for (const Case& c : {Case{engine::FileStep::Read, EIO}, Case{engine::FileStep::Open, EACCES}}) {
        SCOPED_TRACE(std::strerror(c.err));
        playAndQuit();
        const std::string before = rawSave();
        const auto filesBefore = dataFiles();
        inject(c.step, c.err);
        engine::LogCapture log;
        EXPECT_NO_THROW(startMainScene());
        EXPECT_TRUE(db().LoadFailed());
        EXPECT_FALSE(db().dbInitLoaded);
        EXPECT_TRUE(engine::Application::quitRequested()) << "the game stops";
        // The fault does not go away, so each attempt hits it once before the controller gives up.
        EXPECT_EQ(saveFaults.hits, KelDatabaseController::ReadAttempts);
        EXPECT_TRUE(log.contains("Cannot read the save file", engine::LogLevel::Error));
        EXPECT_TRUE(log.contains(savePath().string(), engine::LogLevel::Error));
        EXPECT_TRUE(log.contains(std::strerror(c.err), engine::LogLevel::Error));
        // Money changes and the 30-s rule write nothing, nor does the exit.
        KelGameManager::AddMoney(1);
        // 31 s, one more than the autosave needs, to show that it stays quiet after a failed load.
        for (int i = 0; i < 60 * 31; ++i) engine::Runtime::instance().step(1.0 / 60);
        quitGame();
        // Switched off because the next round begins by playing a game, which has to read the save
        // normally.
        inject(c.step, 0, 0);
        EXPECT_EQ(rawSave(), before);
        EXPECT_EQ(dataFiles(), filesBefore) << "nothing kept aside, nothing created";
    }
}

TEST_F(SaveFaultTest, ReadErrorThatPassesIsRetried) {
    const auto money = playAndQuit();
    // Leaves exactly the last attempt to succeed; one more failure would count as a failed load.
    inject(engine::FileStep::Read, EIO, KelDatabaseController::ReadAttempts - 1);
    engine::LogCapture log;
    startMainScene();
    EXPECT_FALSE(db().LoadFailed());
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_EQ(KelGameManager::AppSession, 2u);
    EXPECT_TRUE(log.contains("trying again", engine::LogLevel::Warning));
}

TEST_F(SaveFaultTest, ByteOrderMarkInFrontOfTheSaveIsSkipped) {
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        std::uint32_t money = 1234;
        if (version == 1) {
            money = playAndQuit();
            // In version 1 the mark stands in front of scrambled text, so it has to go before
            // unscrambling. In version 0 it stands in front of plain JSON.
            writeSave("\xEF\xBB\xBF" + rawSave());
        } else {
            engine::Preferences::setInt("saveVersion", 0);
            // The mark is a literal of its own because a raw string does not interpret escapes.
            writeSave("\xEF\xBB\xBF" R"({"ProgressionData":{"GameManager":{"Money":{"int":1234}}}})");
        }
        startMainScene();
        EXPECT_EQ(KelGameManager::Money, money);
        for (const auto& name : dataFiles()) EXPECT_FALSE(name.starts_with("SaveData.unreadable")) << name;
        quitGame();
        std::filesystem::remove(savePath());
    }
}

// A bad value costs just itself. Level 7 is kept, the null Money becomes 500, and GoldCoins at
// 4294967296, one more than 32 bits can hold, becomes 25. The startup count is given as 3 and as
// 9; neither is used, so the session is 1 and not 4 or 10.
TEST_F(SaveFaultTest, NullOrOutOfRangeValuesFallBackToTheDefaultAlone) {
    engine::Preferences::setInt("saveVersion", 0);
    writeSave(R"({"ProgressionData":{"GameManager":{"Level":{"int":7},"Money":{"int":null},)"
              R"("GoldCoins":{"int":4294967296},"AppStartupCount":{"int":3},"AppStartupCount":{"int":9}}}})");
    engine::LogCapture log;
    startMainScene();
    EXPECT_EQ(gm().Level(), 7u);
    EXPECT_EQ(KelGameManager::Money, 500u) << "the shipped default";
    EXPECT_EQ(KelGameManager::GoldCoins, 25u);
    EXPECT_EQ(KelGameManager::AppSession, 1u) << "a value given twice is trusted in neither form";
    EXPECT_TRUE(log.contains("value \"Money\"", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("value \"GoldCoins\"", engine::LogLevel::Warning));
    for (const auto& name : dataFiles()) EXPECT_FALSE(name.starts_with("SaveData.unreadable")) << name;
}

TEST_F(SaveFaultTest, SaveThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    startMainScene();
    gm().animalController->AllowForStatDecrease(false);
    frames(40);  // past the start
    finishWrites();
    const std::uint32_t oldMoney = KelGameManager::Money;
    int told = 0;
    db().RegisterOnSaveFailed([&](const std::string& message) {
        ++told;
        EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
    });
    // Failing at the rename leaves the old save in place, since new content goes to a temporary
    // file first.
    inject(engine::FileStep::Rename, ENOSPC);
    engine::LogCapture log;
    KelGameManager::AddMoney(50);
    frames(1);
    // The first frame starts the write, the wait lets it fail, and the next frame is where the
    // controller learns of it and tells its listeners.
    GameDataboxes::Runtime().waitForWrites();
    frames(1);
    EXPECT_TRUE(db().SaveFailing());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.contains("could not be saved", engine::LogLevel::Error));
    // The player sees it too, over every screen, from the next frame.
    frames(1);
    auto* noticeHolder = engine::SceneManager::findObjectOfType<KelUISaveFailedNotice>(true);
    ASSERT_NE(noticeHolder, nullptr);
    engine::GameObject* notice = noticeHolder->Notice;
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    const int firstTry = saveFaults.hits;
    // 12 s must contain at least two more tries, while the message and the error in the log stay
    // at one.
    frames(60 * 12);
    GameDataboxes::Runtime().waitForWrites();
    EXPECT_GE(saveFaults.hits, firstTry + 2) << "tried again every few seconds";
    EXPECT_EQ(told, 1) << "told once, not at every try";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    engine::DataStore saved;
    readSaveAs(1, saved);
    // While saving fails, the file must still decode and hold the old balance.
    EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "Money"), static_cast<int>(oldMoney));

    inject(engine::FileStep::Rename, 0, 0);  // the disk has room again
    // 6 s leave room for another try, and the extra frame after the wait lets the controller
    // notice that it worked.
    frames(60 * 6);
    GameDataboxes::Runtime().waitForWrites();
    frames(1);
    EXPECT_FALSE(db().SaveFailing());
    EXPECT_TRUE(log.contains("saved again", engine::LogLevel::Info));
    frames(1);
    EXPECT_FALSE(notice->activeInHierarchy());
    readSaveAs(1, saved);
    EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "Money"), static_cast<int>(oldMoney + 50));
}

TEST_F(SaveFaultTest, ExitSaveIsOnDiskWhenQuitReturns) {
    startMainScene();
    finishWrites();
    // Makes each write slow enough that an exit which did not wait would be caught. For the same
    // reason nothing here waits for writes before the file is read.
    saveFaults.delayMs = 30;  // a slow disk
    KelGameManager::AddMoney(9);
    const std::uint32_t money = KelGameManager::Money;
    engine::Runtime::instance().broadcastQuit();
    engine::DataStore saved;
    engine::StoreSettings settings = GameDataboxes::Runtime().settings();
    saved.setSettings(settings);
    ASSERT_TRUE(saved.decode(rawSave()));
    EXPECT_EQ(intIn(saved, "ProgressionData", "GameManager", "Money"), static_cast<int>(money));
}

TEST_F(SaveFaultTest, ExitSaveOnAFullDiskIsTriedAgainThenReported) {
    struct Case {
        const char* what;
        int failingWrites;  // -1: the disk stays full
        bool lost;
    };
    // Three failures test that the exit keeps trying and still saves. An endless failure tests
    // that it gives up in time and says why.
    for (const Case& c : {Case{"room comes back while it waits", 3, false}, Case{"the disk stays full", -1, true}}) {
        SCOPED_TRACE(c.what);
        startMainScene();
        finishWrites();
        const std::uint32_t before = KelGameManager::Money;
        KelGameManager::AddMoney(100);
        finishWrites();
        // This much is on disk for certain. The next 100 exist only in memory, so the file shows
        // saved + 100 if the exit save worked and saved if it did not.
        const std::uint32_t saved = KelGameManager::Money;
        KelGameManager::AddMoney(100);  // this change reaches the disk only with the exit save
        inject(engine::FileStep::Rename, ENOSPC, c.failingWrites);
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::instance().broadcastQuit();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string failure = db().ExitSaveFailure();
        // Taken before the fault is switched off, which sets the hits back to zero.
        const int tries = saveFaults.hits;
        inject(engine::FileStep::Rename, 0, 0);
        engine::DataStore file;
        readSaveAs(1, file);
        if (c.lost) {
            EXPECT_NE(failure.find(std::strerror(ENOSPC)), std::string::npos) << failure;
            EXPECT_NE(failure.find(savePath().string()), std::string::npos) << failure;
            EXPECT_TRUE(log.contains("could not be saved on exit", engine::LogLevel::Error));
            EXPECT_GE(tries, 3) << "tried again before giving up";
            // The exit must use its whole waiting time before giving up, but not hang much beyond
            // it.
            EXPECT_GE(took, KelDatabaseController::ExitSaveSeconds);
            EXPECT_LT(took, KelDatabaseController::ExitSaveSeconds + 3);
            EXPECT_EQ(intIn(file, "ProgressionData", "GameManager", "Money"), static_cast<int>(saved));
        } else {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(intIn(file, "ProgressionData", "GameManager", "Money"), static_cast<int>(saved + 100));
        }
        // Had the first addition done nothing, the balances compared above would prove little.
        EXPECT_NE(saved, before);
        engine::Preferences::save();
        // The data path is set again after the reset, so the next round uses this test's
        // directory.
        gametest::resetGameState();
        engine::Paths::setPersistentDataPath(dataDir);
        std::filesystem::remove(savePath());
    }
}

TEST_F(SaveFaultTest, SingleBitFlipsOfAWrittenSaveAreRefusedOrChangeNothing) {
    playAndQuit();
    const std::string text = rawSave();
    engine::DataStore intact;
    intact.setSettings(SaveSettings{0, true, true, GameSettings::Load().saveEncryptionKey, 0}.ToStoreSettings());
    ASSERT_TRUE(intact.decode(text));
    const std::string content = intact.toJson(true);
    int refused = 0, flips = 0;
    // Spreads about 300 flips over the text instead of trying each bit. 2000 bytes are 16000 bits,
    // giving a step of 53 and 302 flips; a short text still gets a step of 1.
    const std::size_t step = std::max<std::size_t>(1, text.size() * 8 / 300);
    for (std::size_t bit = 0; bit < text.size() * 8; bit += step, ++flips) {
        std::string flipped = text;
        // The quotient picks the byte and the remainder the bit in it: bit 53 is bit 5 of byte 6.
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        engine::DataStore probe;
        probe.setSettings(intact.settings());
        // A refused flip is fine. An accepted one has to give the same content, so a failure here
        // names the bit that slipped through.
        if (!probe.decode(flipped)) {
            ++refused;
            continue;
        }
        EXPECT_EQ(probe.toJson(true), content) << "bit " << bit << " changed the save unnoticed";
    }
    EXPECT_EQ(refused, flips) << "a minified save has no byte whose change leaves its content as it was";
}

TEST_F(SaveFaultTest, DamagedSaveIsKeptAsideLikeAnUnreadableOne) {
    // One character of a table name changed in a written save: without the checksum
    // it would read, with that table's values (the money among them) back at the start.
    playAndQuit();
    // The scrambler takes a 16-bit key, so the setting is cut to that size. The same call with the
    // same key both unscrambles the text and scrambles it again below.
    const auto key = static_cast<std::uint16_t>(GameSettings::Load().saveEncryptionKey);
    auto json = engine::scrambleUtf8(rawSave(), key);
    ASSERT_TRUE(json);
    // The position is that of the opening quote, so at + 3 is the 'o'. Flipping its lowest bit
    // makes it 'n', and the name becomes "PrngressionData": still valid JSON, which is why the
    // checksum has to catch it.
    const std::size_t at = json->find("\"ProgressionData\"");
    ASSERT_NE(at, std::string::npos);
    (*json)[at + 3] ^= 0x01;
    writeSave(*engine::scrambleUtf8(*json, key));
    engine::LogCapture log;
    startMainScene();
    EXPECT_TRUE(log.contains("checksum does not match", engine::LogLevel::Error));
    int aside = 0;
    for (const auto& name : dataFiles()) aside += name.starts_with("SaveData.unreadable-");
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(KelGameManager::AppSession, 1u) << "a new game";
}

TEST_F(DatabaseControllerTest, InstallerLoadsOnlyADatabaseThatHasItsFile) {
    engine::DataStore withFile, withoutFile;
    withFile.setFilePath(savePath());
    // Written before the installer runs, because that is when a store with a file path gets
    // loaded. A store left at its default settings reads plain JSON.
    writeSave(R"({"T":{"E":{"v":{"int":4}}}})");
    for (engine::DataStore* store : {&withFile, &withoutFile}) {
        engine::DiContainer container;
        RuntimeDataboxInstaller(store).installBindings(container);
        // Both stores are bound, loaded or not, and the container hands out the very same object
        // rather than a copy.
        EXPECT_EQ(container.resolve<engine::DataStore>(ProjectInjectables::RuntimeDatabox), store);
    }
    EXPECT_TRUE(withFile.isLoaded());
    EXPECT_EQ(intIn(withFile, "T", "E", "v"), 4);
    EXPECT_FALSE(withoutFile.isLoaded()) << "left to the save controller, which reads the save once";
}

}  // namespace
