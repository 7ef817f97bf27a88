/*
 * Runs a DataStore against real files in a temporary folder and checks saving, loading, handlers,
 * checksums, delayed writes and what a killed process leaves behind. The fixture's store starts
 * with Progress/Player/Level = 3, so a Level of 3 after a refused load shows that the content was
 * left alone. A successful load replaces the content, runs the loaded handlers and then sets the
 * loaded flag; handlers append to a shared list of calls, by which the tests check that order.
 * Scrambled files need a reader with the same settings, so helpers and second stores copy them.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/data_store.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/text_scramble.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::DataStore;
using engine::LoadResult;
using engine::LogLevel;

constexpr std::int32_t kKey = 0x5A3C0155;  // low 16 bits 0x0155: a safe key

// With compressJson the unscrambled text equals toJson(true); default settings write toJson(false)
// instead.
engine::StoreSettings scrambled() {
    engine::StoreSettings s;
    s.compressJson = true;
    s.encryption = true;
    s.encryptionKey = kKey;
    return s;
}

class DataStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        store.setFilePath(file);
        store.add<std::int32_t>("Progress", "Player", "Level", 3);
    }
    // Goes through a second store with the target's path and settings, so the file changes while
    // the target's own content and handlers are left alone. The file then holds Level and nothing
    // else.
    void writeLevel(DataStore& target, int level) {
        DataStore other;
        other.setSettings(target.settings());
        other.setFilePath(target.filePath());
        other.add<std::int32_t>("Progress", "Player", "Level", level);
        ASSERT_TRUE(other.save());
    }
    // Gives -1 when there is no level, which cannot be mistaken for a stored 0. If the entry
    // exists but lacks the value, tryGet also adds a default 0, so a second call would return 0.
    int level(DataStore& s) {
        std::int32_t v = -1;
        s.tryGet("Progress", "Player", "Level", v);
        return v;
    }
    // Registers a loaded handler that records `name`.
    DataStore::HandlerId record(const std::string& name, bool atFront = false) {
        // The name is copied into the handler, since the handler runs long after this call has
        // returned.
        return store.addLoadedHandler([this, name] { calls.push_back(name); }, atFront);
    }

    // Must stay above file, whose initial value is built from it: members are initialised in the
    // order of declaration. Destruction runs the other way, so the store is gone before its folder
    // is.
    enginetest::TempFolder dir;
    std::filesystem::path file = dir / "SaveData";
    DataStore store;
    std::vector<std::string> calls;
    engine::LogCapture log;
};

TEST_F(DataStoreFile, SavesAndLoadsUnderBothFileForms) {
    for (const engine::StoreSettings& settings : {engine::StoreSettings{}, scrambled()}) {
        SCOPED_TRACE(settings.encryption ? "scrambled" : "plain");
        store.setSettings(settings);
        // Level exists since SetUp, and adding the same name and kind twice throws, so the value
        // is replaced.
        ASSERT_TRUE(store.replace<std::int32_t>("Progress", "Player", "Level", settings.encryption ? 9 : 4));
        // The last four bytes are one UTF-8 character beyond the 16-bit range, a surrogate pair in
        // UTF-16, which scrambling has to bring through whole.
        store.add<std::string>("Progress", "Player", "Name", "Kel \xF0\x9F\x90\xB6");
        ASSERT_TRUE(store.save());

        const std::string onDisk = *engine::readFile(file);
        if (settings.encryption) {
            // Putting the file's text through scrambleUtf8 gives the JSON back. The cast keeps the
            // low 16 bits of the key, 0x0155.
            EXPECT_EQ(engine::scrambleUtf8(onDisk, static_cast<std::uint16_t>(kKey)), store.toJson(true));
        } else {
            EXPECT_EQ(onDisk, store.toJson(false));
        }
        EXPECT_EQ(store.encode(), onDisk);

        DataStore loaded;
        loaded.setSettings(settings);
        loaded.setFilePath(file);
        EXPECT_EQ(loaded.load(), LoadResult::Loaded);
        EXPECT_TRUE(loaded.isLoaded());
        EXPECT_EQ(loaded.toJson(true), store.toJson(true));
        // Makes room for the add of the next round, which would throw on a name still there.
        store.removeValue("Progress", "Player", "Name");
    }
}

TEST_F(DataStoreFile, DecodeChecksAFileWithoutLoading) {
    store.setSettings(scrambled());
    const std::string text = *store.encode();
    DataStore probe;
    std::string error;
    EXPECT_FALSE(probe.decode(text, &error)) << "plain settings cannot read a scrambled file";
    EXPECT_FALSE(error.empty());
    probe.setSettings(scrambled());
    const auto id = probe.addLoadedHandler([&] { calls.push_back("loaded"); });
    // decode fills the store, as the level of 3 shows, but runs no loaded handler and leaves the
    // loaded flag unset. That is what sets it apart from load.
    ASSERT_TRUE(probe.decode(text, &error)) << error;
    EXPECT_EQ(level(probe), 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(probe.isLoaded());
    probe.removeLoadedHandler(id);
}

TEST_F(DataStoreFile, MissingFileChangesNothingAndRaisesNothing) {
    record("a");
    // A file that does not exist is an ordinary result, as on a first start, and is not logged as
    // an error.
    EXPECT_EQ(store.load(), LoadResult::Missing);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(store.isLoaded());
    EXPECT_EQ(level(store), 3);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(DataStoreFile, UnreadableFileIsLoggedAndChangesNothing) {
    record("a");
    struct Case {
        const char* what;
        std::string content;
        bool encryption;
    };
    // The third case is sound JSON that fails because the settings ask for unscrambling first. The
    // last fails earlier still, as its bytes are no UTF-8 text to unscramble.
    const Case cases[] = {
        {"not JSON", "garbage", false},
        {"wrong shape", R"({"Progress":{"Player":{"Level":{"int":"x"}}}})", false},
        {"plain text under scrambling", R"({"Progress":{}})", true},
        {"not UTF-8", "\xFF\xFE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the errors of earlier cases would add up and the count of 1 below would
        // fail.
        log.clear();
        ASSERT_TRUE(engine::writeFileAtomic(file, c.content));
        engine::StoreSettings settings = c.encryption ? scrambled() : engine::StoreSettings{};
        store.setSettings(settings);
        EXPECT_EQ(store.load(), LoadResult::Unreadable);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(store.isLoaded());
        EXPECT_EQ(level(store), 3);
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(store.load(), LoadResult::ReadFailed) << "a folder in place of the file is not a corrupt file";
    EXPECT_TRUE(calls.empty());
}

TEST_F(DataStoreFile, LoadedHandlersRunInOrderAfterTheContentIsReplaced) {
    // Writes 12 to the file while the store still holds 3, so "level 12" seen by a handler proves
    // that the content was replaced before the handlers ran.
    writeLevel(store, 12);
    record("a");
    store.addLoadedHandler([&] {
        calls.push_back("level " + std::to_string(level(store)));
        EXPECT_FALSE(store.isLoaded()) << "loaded flag is set after the handlers";
    });
    // Registered last but put at the front, so it runs before "a".
    record("front", true);
    EXPECT_EQ(store.load(), LoadResult::Loaded);
    EXPECT_EQ(calls, (std::vector<std::string>{"front", "a", "level 12"}));
    EXPECT_TRUE(store.isLoaded());
}

TEST_F(DataStoreFile, HandlersChangedDuringANotification) {
    writeLevel(store, 1);
    // Captured by reference because the ids are known only after registration: second is still 0
    // when the first handler is added and has its real value by the time that handler runs.
    DataStore::HandlerId second = 0, self = 0, late = 0;
    self = store.addLoadedHandler([&] {
        calls.push_back("first");
        // The handler removes itself and then goes on using its captures, so the store has to keep
        // a running handler alive until it returns.
        store.removeLoadedHandler(self);
        store.removeLoadedHandler(second);
        late = store.addLoadedHandler([&] { calls.push_back("late"); });
    });
    second = record("second");
    record("third");
    store.load();
    // A handler removed before its turn is skipped, and one added during a notification waits for
    // the next. The second load therefore calls "third" and then "late".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(store.hasLoadedHandler(self));
    EXPECT_FALSE(store.hasLoadedHandler(second));
    EXPECT_TRUE(store.hasLoadedHandler(late));

    calls.clear();
    store.load();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST_F(DataStoreFile, ThrowingHandlerIsLoggedAndLaterHandlersRun) {
    writeLevel(store, 1);
    record("a");
    store.addLoadedHandler([] { throw std::runtime_error("NO SUCH DATA"); });
    // Not a std::exception, so the store must catch anything at all. This and the throw above make
    // the two logged errors counted below.
    store.addLoadedHandler([] { throw 42; });
    record("b");
    EXPECT_EQ(store.load(), LoadResult::Loaded);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.contains("NO SUCH DATA", LogLevel::Error));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(store.isLoaded());

    // The stopping policy ends the notification and leaves the flag unset.
    DataStore strict;
    strict.setStopOnHandlerError(true);
    strict.addLoadedHandler([] { throw std::runtime_error("boom"); });
    strict.addLoadedHandler([&] { calls.push_back("after"); });
    // True because the content was taken over; the handler's failure shows in the unset flag
    // instead. The last call is still "b" from the first half, so "after" did not run.
    EXPECT_TRUE(strict.loadFromText("{}"));
    EXPECT_EQ(calls.back(), "b");
    EXPECT_FALSE(strict.isLoaded());
}

TEST_F(DataStoreFile, NestedLoadFromAHandlerRunsFullyBeforeTheOuterGoesOn) {
    writeLevel(store, 1);
    int depth = 0;
    store.addLoadedHandler([&] {
        calls.push_back("reset@" + std::to_string(level(store)));
        // Only the first call writes and loads again; without the counter the handler would load
        // for ever.
        if (depth++ == 0) {
            writeLevel(store, 2);
            EXPECT_EQ(store.load(), LoadResult::Loaded);
        }
    });
    store.addLoadedHandler([&] { calls.push_back("adapter@" + std::to_string(level(store))); });
    EXPECT_EQ(store.load(), LoadResult::Loaded);
    // The outer load calls reset with level 1, which starts the inner load; that one calls reset
    // and adapter with level 2. Then the outer load goes on with its own adapter call, which also
    // sees 2, as both loads fill the same store.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset@1", "reset@2", "adapter@2", "adapter@2"}));
    EXPECT_TRUE(store.isLoaded());
}

TEST_F(DataStoreFile, LoadFromTextIsNeverUnscrambledAndNotifies) {
    // The settings ask for scrambling, yet the plain JSON below is accepted: they apply to files
    // and not to loadFromText.
    store.setSettings(scrambled());
    record("a");
    EXPECT_TRUE(store.loadFromText(R"({"Progress":{"Player":{"Level":{"int":5}}}})"));
    EXPECT_EQ(level(store), 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(store.isLoaded());

    // A refused text keeps the 5 of the load before, runs no handler and logs one error.
    EXPECT_FALSE(store.loadFromText("{oops"));
    EXPECT_EQ(level(store), 5);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(DataStoreFile, SavedNotificationFollowsSuccessfulWritesOnly) {
    const auto saved = store.addSavedHandler([&] { calls.push_back("saved"); });
    store.addSavedHandler([&] { calls.push_back("saved first"); }, true);
    // Would show up in the calls if a save also ran the loaded handlers.
    record("loaded");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(calls, (std::vector<std::string>{"saved first", "saved"}));
    EXPECT_TRUE(store.hasSavedHandler(saved));

    calls.clear();
    // The folder "missing" does not exist and save does not create it, so the write fails.
    store.setFilePath(dir / "missing" / "SaveData");
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1);

    store.setFilePath(file);
    engine::StoreSettings bad = scrambled();
    bad.encryptionKey = 0xD800;  // turns ASCII into lone surrogates
    store.setSettings(bad);
    // Encoding fails before the file is touched. The file still holds the plain JSON of the first
    // save, which is why "Level" can be found in it as readable text.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine::readFile(file)->find("Level") != std::string::npos, true) << "old file kept";

    store.removeSavedHandler(saved);
    EXPECT_FALSE(store.hasSavedHandler(saved));
}

TEST_F(DataStoreFile, ByteOrderMarkInFrontOfTheFileIsSkipped) {
    for (const engine::StoreSettings& settings : {engine::StoreSettings{}, scrambled()}) {
        SCOPED_TRACE(settings.encryption ? "scrambled" : "plain");
        store.setSettings(settings);
        // The mark is put in front of the finished text, scrambled or not, so it has to come off
        // before anything is unscrambled.
        ASSERT_TRUE(engine::writeFileAtomic(file, "\xEF\xBB\xBF" + *store.encode()));
        DataStore loaded;
        loaded.setSettings(settings);
        loaded.setFilePath(file);
        EXPECT_EQ(loaded.load(), LoadResult::Loaded);
        EXPECT_EQ(level(loaded), 3);
    }
}

TEST_F(DataStoreFile, HostileFilesAreRefusedWithoutCrashOrHang) {
    // Deep enough that a parser calling itself for each nested level, with no limit, could run out
    // of stack.
    const std::size_t deep = 200000;
    const std::string big(8 << 20, 'x');
    struct Case {
        const char* what;
        std::string content;
        bool encryption;
    };
    const Case cases[] = {
        {"deep lists", std::string(deep, '['), false},
        {"deep objects", [&] {
             std::string t;
             for (std::size_t i = 0; i < deep; ++i) t += "{\"a\":";
             return t;
         }(), false},
        {"a huge run of garbage", big, false},
        {"a huge unterminated string", "{\"T\":{\"E\":{\"v\":{\"string\":\"" + big, false},
        {"invalid UTF-8 in a text", "{\"T\":{\"E\":{\"v\":{\"string\":\"\xC3\x28\"}}}}", false},
        {"an encoded lone surrogate", "{\"T\":{\"E\":{\"v\":{\"string\":\"\xED\xA0\x80\"}}}}", false},
        {"an escaped lone surrogate", R"({"T":{"E":{"v":{"string":"\udbff!"}}}})", false},
        {"a lone surrogate under scrambling", "\xED\xA0\x80", true},
        {"a truncated sequence under scrambling", "{\xF0\x9F", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::writeFileAtomic(file, c.content));
        store.setSettings(c.encryption ? scrambled() : engine::StoreSettings{});
        EXPECT_EQ(store.load(), LoadResult::Unreadable);
        EXPECT_EQ(level(store), 3);
    }
    // A huge but sound file reads.
    store.setSettings({});
    // The same 8 MiB string as above, closed this time: size alone is no ground for refusal.
    ASSERT_TRUE(engine::writeFileAtomic(file, "{\"T\":{\"E\":{\"v\":{\"string\":\"" + big + "\"}}}}"));
    EXPECT_EQ(store.load(), LoadResult::Loaded);
    ASSERT_NE(store.peek<std::string>("T", "E", "v"), nullptr);
    EXPECT_EQ(store.peek<std::string>("T", "E", "v")->size(), big.size());
}

TEST_F(DataStoreFile, ChecksumRefusesADamagedFileAndOldFilesStillRead) {
    store.add<std::int32_t>("Progress", "Player", "Money", 1000);
    store.add<std::string>("Animals", "a1", "Name", "Kel");
    store.add<std::vector<std::int32_t>>("Animals", "a1", "Needs", {90, 80, 70});
    // Taken by value, since the body switches the checksum off halfway through.
    for (engine::StoreSettings settings : {engine::StoreSettings{}, scrambled()}) {
        SCOPED_TRACE(settings.encryption ? "scrambled" : "plain");
        settings.checksum = true;
        store.setSettings(settings);
        const std::string text = *store.encode();
        const std::string content = store.toJson(true);
        DataStore read;
        read.setSettings(settings);
        std::string error;
        ASSERT_TRUE(read.decode(text, &error)) << error;
        EXPECT_EQ(read.toJson(true), content) << "the checksum is not part of the content";
        // Turns off the writing of a checksum, not the checking. The first decode below reads the
        // text with its checksum, the second one encoded without any.
        settings.checksum = false;
        read.setSettings(settings);
        ASSERT_TRUE(read.decode(text, &error)) << "a store that does not write one still checks it";
        ASSERT_TRUE(read.decode(*read.encode(), &error)) << "a file without one reads";
        EXPECT_EQ(read.toJson(true), content);
        // Every single-bit flip is refused or reads as the very same content.
        int refused = 0;
        // Steps of three bits touch each byte at least twice and, as 3 and 8 share no factor,
        // reach all eight bit positions: 0, 3, 6 in the first byte, 1, 4, 7 in the second, 2 and 5
        // in the third.
        for (std::size_t bit = 0; bit < text.size() * 8; bit += 3) {
            std::string flipped = text;
            // Bit 9 lies in byte 1, and 9 % 8 = 1 gives the mask 2. The % binds tighter than the
            // shift.
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
            DataStore probe;
            probe.setSettings(settings);
            if (!probe.decode(flipped)) {
                ++refused;
                continue;
            }
            EXPECT_EQ(probe.toJson(true), content) << "bit " << bit << " changed the content unnoticed";
        }
        // Guards the loop itself: if every flip were accepted, the checksum would have shown
        // nothing.
        EXPECT_GT(refused, 0);
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << "reading a checksum warns of nothing";
    // A reader that does not know the checksum (fromJson reads as such a reader does)
    // drops its number; what it writes back again reads as an old file, not a damaged one.
    engine::StoreSettings plain;
    plain.checksum = true;
    store.setSettings(plain);
    DataStore older;
    ASSERT_TRUE(older.fromJson(*store.encode()));
    EXPECT_EQ(older.peek<std::int32_t>("#Checksum", "text", "crc32"), nullptr);
    // Changes the content from what the checksum was made for. Had the old number survived in the
    // written text, the decode below would have to refuse it.
    older.replace<std::int32_t>("Progress", "Player", "Money", 1001);
    DataStore read;
    std::string error;
    ASSERT_TRUE(read.decode(older.toJson(true), &error)) << error;
    EXPECT_FALSE(read.hasTable("#Checksum"));
    EXPECT_EQ(*read.peek<std::int32_t>("Progress", "Player", "Money"), 1001);
    // An empty store, and a byte order mark an editor put in front.
    DataStore empty;
    empty.setSettings(plain);
    read.setSettings(plain);
    // read still holds the content of the step before, so the empty list of tables shows both that
    // decode replaced it and that no checksum table is left among the names.
    EXPECT_TRUE(read.decode(*empty.encode()));
    EXPECT_TRUE(read.tableNames().empty());
    store.setSettings(plain);
    // The checksum must not take in the mark, which was added after it was worked out.
    EXPECT_TRUE(read.decode("\xEF\xBB\xBF" + *store.encode()));
    EXPECT_EQ(level(read), 3);
}

TEST_F(DataStoreFile, KillAtAnyInstantOfASaveLeavesTheOldOrTheNewSave) {
    store.setSettings(scrambled());
    // Makes the save large, so that a write lasts long enough to be hit, and a file cut short
    // would show in the comparison of the padding.
    const std::string padding(300000, 'p');
    store.add<std::string>("Progress", "Player", "Padding", padding);
    ASSERT_TRUE(store.save());
    int killedInsideAWrite = 0;
    // Thirty rounds at least, and more (up to 200) until one kill has fallen inside a write: the write is
    // a small share of a save, smaller still on a fast build, and the test must have seen one.
    for (int round = 0; round < 200 && (round < 30 || killedInsideAWrite == 0); ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child is a copy of the whole test process. It leaves by a kill or by _exit, so it
        // does not run the fixture's teardown or the remaining tests a second time.
        if (child == 0) {
            // Saves new states until it is killed somewhere inside a save; a byte
            // on the pipe tells of each finished save.
            ::close(done[0]);
            for (int n = 100; n < 100000; ++n) {
                store.replace<std::int32_t>("Progress", "Player", "Level", n);
                store.save();
                if (::write(done[1], "s", 1) != 1) break;
            }
            ::_exit(0);
        }
        ::close(done[1]);
        // Time one save, then kill the child at a point of the next one that moves
        // through the whole save from round to round (the encoding, then the write).
        char byte;
        // Waits until the save of level 100 is done. The parent has closed its own write end, so
        // if the child died early this read returns 0 and the test fails instead of waiting for
        // ever.
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        const auto start = std::chrono::steady_clock::now();
        // The second byte tells that level 101 is saved, which is why the file must hold at least
        // 101 after the kill. The time between the two bytes is taken as the length of one save.
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        const auto period = std::chrono::steady_clock::now() - start;
        // Gives delays of 0, 37, 74, 11 and so on, in percent of one save. As 37 and 100 share no
        // factor, a hundred rounds go through every percent from 0 to 99 once.
        std::this_thread::sleep_for(period * ((round * 37) % 100) / 100);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(done[0]);
        DataStore reader;
        reader.setSettings(scrambled());
        reader.setFilePath(file);
        ASSERT_EQ(reader.load(), LoadResult::Loaded) << "round " << round;
        const int saved = level(reader);
        EXPECT_GE(saved, 101) << "the state of a finished save";
        ASSERT_NE(reader.peek<std::string>("Progress", "Player", "Padding"), nullptr);
        EXPECT_EQ(*reader.peek<std::string>("Progress", "Player", "Padding"), padding);
        // A temporary file left behind is the trace of a kill inside a write. Removing it here
        // also keeps it from being counted again in the next round.
        killedInsideAWrite += engine::removeStaleTemporaries(file) > 0;
    }
    EXPECT_GT(killedInsideAWrite, 0) << "no kill fell inside a write";
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++left;
    EXPECT_EQ(left, 1u) << "stale temporary files are removed";
}

TEST_F(DataStoreFile, WriteBehindMakesManySavesOneWrite) {
    int writes = 0;
    store.addSavedHandler([&] { ++writes; });
    store.setWriteBehind(true);
    EXPECT_FALSE(store.flushSave()) << "nothing asked";
    // With write-behind on, save only notes the wish and reports true; the file does not exist
    // until the flush.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.savePending());
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.flushSave());
    EXPECT_FALSE(store.savePending());
    // Three saves became one write, and the saved handler has already run when flushSave returns.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(store.waitForWrites());
    EXPECT_EQ(store.writeStatus().finished, 1u);
    writeLevel(store, -5);  // written behind the store's back
    ASSERT_TRUE(engine::writeFileAtomic(file, *store.encode()));

    // A load writes a pending save first: it reads back what was saved.
    store.replace<std::int32_t>("Progress", "Player", "Level", 7);
    store.save();
    record("loaded");
    // The file still holds level 3 from the write above. Without writing the pending 7 first, this
    // load would bring back the 3 and lose the save.
    EXPECT_EQ(store.load(), LoadResult::Loaded);
    EXPECT_EQ(level(store), 7);
    EXPECT_EQ(writes, 2);

    // Reloading in place runs the handlers on the content as it is.
    store.replace<std::int32_t>("Progress", "Player", "Level", 8);
    // The file holds 7 but the level stays 8, so nothing is read from it; the handlers still run,
    // giving the second "loaded".
    store.reloadInPlace();
    EXPECT_EQ(level(store), 8);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "loaded"}));
}

TEST_F(DataStoreFile, WriteBehindFailureIsReportedAndAForcedFlushRetries) {
    store.setWriteBehind(true);
    store.setFilePath(dir / "later" / "SaveData");
    store.save();
    // True means that the write was handed over, not that it worked. The missing folder comes to
    // light in waitForWrites and writeStatus.
    ASSERT_TRUE(store.flushSave());
    EXPECT_FALSE(store.waitForWrites());
    const auto failed = store.writeStatus();
    EXPECT_TRUE(failed.lastFailed);
    EXPECT_NE(failed.error.find("later"), std::string::npos) << failed.error;
    std::filesystem::create_directory(dir / "later");
    // No save was asked for since the failure; passing true has the content written all the same,
    // now that the folder exists.
    ASSERT_TRUE(store.flushSave(true));
    EXPECT_TRUE(store.waitForWrites());
    EXPECT_FALSE(store.writeStatus().lastFailed);
    DataStore reader;
    reader.setFilePath(dir / "later" / "SaveData");
    EXPECT_EQ(reader.load(), LoadResult::Loaded);
    EXPECT_EQ(level(reader), 3);
}

}  // namespace

// A file without a checksum whose last text names the checksum's words is not
// taken for one whose checksum was damaged.
TEST_F(DataStoreFile, TextsNamingTheChecksumWordsDoNotLookLikeADamagedChecksum) {
    // The texts carry quotes of their own, which the JSON form escapes. A plain search of the
    // file's text for the checksum's words could still be misled by them.
    for (const char* text : {"\"#Checksum", "\"crc32\"", "x\"#Checksum\":{"}) {
        SCOPED_TRACE(text);
        DataStore written;
        written.add<std::string>("Animals", "a1", "Name", text);
        // Hides the fixture's path of the same name; this test works on text in memory and writes
        // no file.
        const std::string file = *written.encode();
        DataStore read;
        std::string error;
        ASSERT_TRUE(read.decode(file, &error)) << error;
        ASSERT_NE(read.peek<std::string>("Animals", "a1", "Name"), nullptr);
        EXPECT_EQ(*read.peek<std::string>("Animals", "a1", "Name"), text);
    }
}
