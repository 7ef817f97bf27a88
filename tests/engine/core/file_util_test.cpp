/*
 * Tests whole-file reading, atomic replacement, clean-up of stale temporaries and the background
 * writer against real files in a temporary folder. Failures come about in two ways: the operating
 * system refuses by itself (a folder as target, a file size limit, missing permissions), or a hook
 * registered with the engine returns an errno value for a chosen step. The hook is process-wide,
 * so a test that installs one has to take it out again. Most checks look at the folder listing as
 * well as the content, because a failed write must leave neither a damaged save nor a leftover
 * temporary.
 */
#include "engine/core/file_util.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "tests/engine/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using enginetest::TempFolder;

// Counts direct children, files and folders alike; what lies inside a subfolder is not counted.
std::size_t countEntries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileUtil, WritesReplacesAndReadsWholeFiles) {
    TempFolder dir;
    const fs::path file = dir / "SaveData";
    // The explicit length 5 keeps the embedded zero byte: a, 0, b, 0xFF, newline. Built from the
    // pointer alone, the string would end after the a.
    const std::string binary("a\0b\xFF\n", 5);
    ASSERT_TRUE(engine::writeFileAtomic(file, "first version, rather long"));
    // Shorter than the first version on purpose: a write over the old bytes without truncation
    // would leave a tail that the comparison finds.
    ASSERT_TRUE(engine::writeFileAtomic(file, binary));
    EXPECT_EQ(engine::readFile(file), binary);
    ASSERT_TRUE(engine::writeFileAtomic(file, ""));
    EXPECT_EQ(engine::readFile(file), "");
    EXPECT_EQ(countEntries(dir.path()), 1u) << "temporary file left behind";
}

TEST(FileUtil, ReadFailsForMissingFileAndFolder) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(engine::readFile(dir / "nope", &error).has_value());
    EXPECT_FALSE(error.empty());
    // Cleared so that the next check cannot pass on the text of the first failure.
    error.clear();
    EXPECT_FALSE(engine::readFile(dir.path(), &error).has_value());
    EXPECT_FALSE(error.empty());
}

// Starts each test with a good save, then checks that a failed write changed neither its bytes nor
// the number of entries in the folder. A test that adds entries of its own must set entriesBefore
// to match. GoogleTest builds a new fixture for each test, so the change does not carry over.
class AtomicWriteFailure : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without the old
    // content in place.
    void SetUp() override { ASSERT_TRUE(engine::writeFileAtomic(file, "old content")); }
    // Looks at the member error, so the failing call must have been given its address.
    void expectOldFileIntact() {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(engine::readFile(file), "old content");
        EXPECT_EQ(countEntries(dir.path()), entriesBefore) << "temporary file left behind";
    }
    // Must be declared before file, whose initializer uses it; members are initialized in order of
    // declaration.
    TempFolder dir;
    fs::path file = dir / "SaveData";
    std::size_t entriesBefore = 1;
    std::string error;
};

TEST_F(AtomicWriteFailure, RenameOntoFolderFails) {
    const fs::path target = dir / "folder";
    fs::create_directories(target / "inside");
    // SaveData and folder make 2; inside lies one level down and is not counted.
    entriesBefore = 2;
    EXPECT_FALSE(engine::writeFileAtomic(target, "new", &error));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, MissingFolderFails) {
    EXPECT_FALSE(engine::writeFileAtomic(dir / "missing" / "SaveData", "new", &error));
    // The count staying at 1 also shows that the missing folder was not created on the way.
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, WriteCutShortKeepsOldFile) {
    // A file size limit makes the write itself fail after the temporary file exists.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error instead, which is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowers the soft limit alone. The hard limit stays, so a process without privileges can raise
    // the soft one again below.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 1000 bytes against a limit of 4, so at best the first few bytes reach the temporary file.
    const bool ok = engine::writeFileAtomic(file, std::string(1000, 'x'), &error);
    // The limit holds for the whole process, so it is lifted before the expectations, whose own
    // output may go to a file. The signal handler comes back after that, when the limit can no
    // longer raise the signal.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, ReadOnlyFolderFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    // Creating or renaming an entry needs write permission on the folder. Read and search
    // permission stay, so the old file can still be opened.
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(engine::writeFileAtomic(file, "new", &error));
    // Deleting entries needs write permission too, so the owner gets it back before the fixture
    // cleans up.
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    expectOldFileIntact();
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using engine::FileStep;
using enginetest::TempFolder;

// What the fault hook does: fail `step` with `err` the first `times` times it is
// reached (negative: always), for files whose name contains `match`; every step
// seen is recorded.
struct Faults {
    FileStep step = FileStep::Open;
    int err = 0;
    // With 0 nothing fails, so a fresh Faults just records the steps.
    int times = 0;
    std::string match;
    std::vector<std::pair<FileStep, std::string>> seen;
};
// At namespace scope because the hook is a plain function with no context argument. It has no
// lock: while a background writer is at work, the test must wait for it before reading or changing
// this.
Faults faults;

int faultHook(FileStep step, const char* file) {
    // Recorded before the rule is looked at, so steps that go through are listed too. Only the
    // last part of the path is kept.
    faults.seen.emplace_back(step, fs::path(file).filename().string());
    // The match is searched in the whole path as handed over, not just in the last part that is
    // recorded.
    if (step != faults.step || faults.times == 0 || std::string(file).find(faults.match) == std::string::npos)
        return 0;
    // Counts down to 0 and then lets steps through: with 3, the first three matching steps fail
    // and the fourth passes. A negative value is left as it is and so never runs out.
    if (faults.times > 0) --faults.times;
    return faults.err;
}

class FileFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The global outlives each test, so rule and record are emptied before the hook can see a
        // step.
        faults = Faults{};
        engine::setFileFaultHook(faultHook);
    }
    void TearDown() override { engine::setFileFaultHook(nullptr); }
    // There is one rule at a time: a second call replaces the first completely. The steps seen so
    // far stay on record.
    void inject(FileStep step, int err, int times = -1, std::string match = "") {
        faults.step = step;
        faults.err = err;
        faults.times = times;
        faults.match = std::move(match);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare with fixed
        // lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    TempFolder dir;
    fs::path file = dir / "SaveData";
};

TEST_F(FileFaults, StepsRunInOrderAndTheFolderIsSyncedAfterTheRename) {
    ASSERT_TRUE(engine::writeFileAtomic(file, "content"));
    std::vector<FileStep> steps;
    for (const auto& [step, name] : faults.seen) steps.push_back(step);
    // The bytes are flushed before the rename, so that after a power loss the real name does not
    // point to data that never reached the disk. The folder sync then makes the rename itself
    // last.
    EXPECT_EQ(steps, (std::vector<FileStep>{FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close,
                                            FileStep::Rename, FileStep::SyncFolder}));
    EXPECT_TRUE(faults.seen[0].second.starts_with("SaveData.tmp.")) << faults.seen[0].second;
    EXPECT_EQ(faults.seen.back().second, dir.path().filename().string());
}

TEST_F(FileFaults, TemporaryNamesThatExistAreNotReusedAndOthersAreTried) {
    // Left by a killed process whose id this one now has, in the old naming too.
    for (int n = 0; n < 4; ++n) std::ofstream(dir / ("SaveData.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)));
    // Three names in a row taken by another writer.
    inject(FileStep::Open, EEXIST, 3, ".tmp.");
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomic(file, "new", &error)) << error;
    EXPECT_EQ(engine::readFile(file), "new");
    std::set<std::string> tried;
    for (const auto& [step, name] : faults.seen)
        if (step == FileStep::Open && name.find(".tmp.") != std::string::npos) tried.insert(name);
    // Three refused attempts and the one that went through. The set drops repeats, so a name tried
    // twice would give fewer than 4.
    EXPECT_EQ(tried.size(), 4u) << "each attempt has a name of its own";
    EXPECT_EQ(names().size(), 5u) << "only the stale files and the save";

    // The stale names carry the id of the running process and are removed all the same.
    EXPECT_EQ(engine::removeStaleTemporaries(file), 4);
    EXPECT_EQ(names(), (std::vector<std::string>{"SaveData"}));

    inject(FileStep::Open, EEXIST, -1, ".tmp.");  // every name taken: the write gives up
    EXPECT_FALSE(engine::writeFileAtomic(file, "newer", &error));
    EXPECT_NE(error.find("File exists"), std::string::npos) << error;
    EXPECT_EQ(engine::readFile(file), "new");
}

TEST_F(FileFaults, InjectedFailuresKeepTheOldFile) {
    struct Case {
        FileStep step;
        int err;
        const char* expect;  // in the error text
    };
    const Case cases[] = {
        {FileStep::Open, EACCES, "cannot create"}, {FileStep::Write, ENOSPC, "cannot write"},
        {FileStep::Sync, EIO, "cannot flush"},     {FileStep::Close, EIO, "cannot close"},
        {FileStep::Rename, EXDEV, "cannot replace"},
    };
    ASSERT_TRUE(engine::writeFileAtomic(file, "old content"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        // The fault stays in force while the checks below run. Reading opens SaveData through the
        // same hook, so an Open fault must be limited to the temporary names or the read would
        // fail as well.
        inject(c.step, c.err, -1, c.step == FileStep::Open ? ".tmp." : "");
        std::string error;
        EXPECT_FALSE(engine::writeFileAtomic(file, "new content", &error));
        // The text must name both the step that failed and, in the next check, the system's
        // reason.
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(c.err)), std::string::npos) << error;
        EXPECT_EQ(engine::readFile(file), "old content");
        EXPECT_EQ(names(), (std::vector<std::string>{"SaveData"})) << "temporary file left behind";
    }
    // The folder sync comes after the rename: the new file is in place, but the
    // write is reported as failed so that it is tried again.
    inject(FileStep::SyncFolder, EIO);
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomic(file, "new content", &error));
    EXPECT_NE(error.find("cannot flush the folder"), std::string::npos) << error;
    EXPECT_EQ(engine::readFile(file), "new content");
}

TEST_F(FileFaults, ReadErrorsAreToldApartFromAMissingFile) {
    ASSERT_TRUE(engine::writeFileAtomic(file, "content"));
    // Starts at a value that is no errno, so the checks depend on readFile having set it.
    int err = -1;
    std::string error;
    EXPECT_FALSE(engine::readFile(dir / "missing", &error, &err));
    EXPECT_EQ(err, ENOENT);
    EXPECT_FALSE(engine::readFile(dir.path(), &error, &err));
    EXPECT_EQ(err, EISDIR);
    for (FileStep step : {FileStep::Open, FileStep::Read}) {
        // Fails once only: the first read gets the error, and the second must succeed and set err
        // back to 0.
        inject(step, step == FileStep::Open ? EACCES : EIO, 1);
        EXPECT_FALSE(engine::readFile(file, &error, &err));
        EXPECT_EQ(err, step == FileStep::Open ? EACCES : EIO);
        EXPECT_EQ(engine::readFile(file, &error, &err), "content") << "the next read works";
        EXPECT_EQ(err, 0);
    }
}

TEST_F(FileFaults, StaleTemporariesOfOtherFilesStay) {
    for (const char* name : {"SaveData", "SaveData.tmp.1f2e3d4c5b6a7988", "SaveData.tmp.", "SaveData.tmpx",
                             "SaveData.unreadable-20261226-100000", "SaveDataX.tmp.1", "preferences.json.tmp.9.0"})
        std::ofstream(dir / name) << "x";
    fs::create_directory(dir / "SaveData.tmp.folder");
    // Only the name with something after "SaveData.tmp." goes. The bare prefix, the name without
    // the last dot, the longer base name and the folder with a matching name all stay.
    EXPECT_EQ(engine::removeStaleTemporaries(file), 1);
    EXPECT_EQ(engine::removeStaleTemporaries(dir / "preferences.json"), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"SaveData", "SaveData.tmp.", "SaveData.tmp.folder", "SaveData.tmpx",
                                                 "SaveData.unreadable-20261226-100000", "SaveDataX.tmp.1"}));
    EXPECT_EQ(engine::removeStaleTemporaries(dir / "missing-folder" / "SaveData"), 0);
}

// The writer always ends with the newest bytes, and writes handed in while one
// is under way collapse into one.
std::atomic<bool> holdWrites{false};
// Tells the test that the writer's thread has got as far as a write. Both variables are atomic
// because two threads use them.
std::atomic<int> writesReached{0};
// Keeps the writer's thread inside its write step for as long as holdWrites is set, then lets the
// write go on normally. Other steps pass at once.
int holdingHook(FileStep step, const char*) {
    if (step != FileStep::Write) return 0;
    ++writesReached;
    while (holdWrites.load()) std::this_thread::yield();
    return 0;
}

TEST(BackgroundFileWriter, NewestBytesWinAndWaitingWritesCollapse) {
    TempFolder dir;
    const fs::path file = dir / "SaveData";
    engine::setFileFaultHook(holdingHook);
    holdWrites = true;
    {
        engine::BackgroundFileWriter writer;
        writer.submit(file, "state 0");
        while (writesReached.load() == 0) std::this_thread::yield();  // the first write is under way
        // The first write is held, so these wait; each replaces the one before and only "state 50"
        // is left.
        for (int n = 1; n <= 50; ++n) writer.submit(file, "state " + std::to_string(n));
        writer.submit(dir / "Other", "other");
        // Must come before wait(), which would otherwise never return while the hook keeps
        // spinning.
        holdWrites = false;
        writer.wait();
        EXPECT_FALSE(writer.busy());
        const auto status = writer.status();
        EXPECT_EQ(status.finished, 3u) << "the first, the newest, and the other file";
        EXPECT_FALSE(status.lastFailed);
        EXPECT_EQ(engine::readFile(file), "state 50");
        EXPECT_EQ(engine::readFile(dir / "Other"), "other");

        // Handed in and not waited for: the writer's end still writes it.
        writer.submit(file, "last state");
    }
    // The writer has been destroyed by now, so its thread no longer calls the hook.
    engine::setFileFaultHook(nullptr);
    EXPECT_EQ(engine::readFile(file), "last state");
}

TEST_F(FileFaults, BackgroundWriterReportsAFailureUntilAWriteSucceeds) {
    engine::BackgroundFileWriter writer;
    ASSERT_TRUE(engine::writeFileAtomic(file, "old"));
    // Just the first rename fails, so the second submission below can succeed.
    inject(FileStep::Rename, ENOSPC, 1);
    writer.submit(file, "new");
    writer.wait();
    auto status = writer.status();
    // A failed write counts as finished too; lastFailed tells the difference.
    EXPECT_EQ(status.finished, 1u);
    EXPECT_TRUE(status.lastFailed);
    EXPECT_NE(status.error.find(std::strerror(ENOSPC)), std::string::npos) << status.error;
    EXPECT_EQ(engine::readFile(file), "old");
    writer.submit(file, "new");
    writer.wait();
    status = writer.status();
    EXPECT_EQ(status.finished, 2u);
    EXPECT_FALSE(status.lastFailed);
    EXPECT_TRUE(status.error.empty());
    EXPECT_EQ(engine::readFile(file), "new");
}

}  // namespace
