/*
 * Checks that a file is replaced as a whole or not at all. Successful writes are read back byte
 * for byte; the failure tests start from a file with known content, make one write fail in
 * different ways, and then share one check that the old content, the error text and the number of
 * folder entries are right. Counting entries is what reveals a leftover temporary file.
 */
#include "engine/file_util.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using enginetest::TempFolder;

std::size_t countEntries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileUtil, WritesReplacesAndReadsWholeFiles) {
    TempFolder dir;
    const fs::path file = dir / "SaveData";
    // The explicit length keeps the bytes after the embedded zero; without it the string would be
    // just "a".
    const std::string binary("a\0b\xFF\n", 5);
    ASSERT_TRUE(engine::writeFileAtomic(file, "first version, rather long"));
    // The new content is shorter than the old, so bytes left over from the first version would
    // show up.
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
    error.clear();
    EXPECT_FALSE(engine::readFile(dir.path(), &error).has_value());
    EXPECT_FALSE(error.empty());
}

class AtomicWriteFailure : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::writeFileAtomic(file, "old content")); }
    void expectOldFileIntact() {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(engine::readFile(file), "old content");
        EXPECT_EQ(countEntries(dir.path()), entriesBefore) << "temporary file left behind";
    }
    // Must stay declared before the file path, whose initializer uses it.
    TempFolder dir;
    fs::path file = dir / "SaveData";
    // Counts SaveData alone; a test that adds entries to the folder has to raise it.
    std::size_t entriesBefore = 1;
    std::string error;
};

TEST_F(AtomicWriteFailure, RenameOntoFolderFails) {
    const fs::path target = dir / "folder";
    fs::create_directories(target / "inside");
    entriesBefore = 2;
    EXPECT_FALSE(engine::writeFileAtomic(target, "new", &error));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, MissingFolderFails) {
    EXPECT_FALSE(engine::writeFileAtomic(dir / "missing" / "SaveData", "new", &error));
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, WriteCutShortKeepsOldFile) {
    // A file size limit makes the write itself fail after the temporary file exists.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write return an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowering just the soft limit allows it to be raised again without privileges.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = engine::writeFileAtomic(file, std::string(1000, 'x'), &error);
    // The limit covers the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    expectOldFileIntact();
}

TEST_F(AtomicWriteFailure, ReadOnlyFolderFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(engine::writeFileAtomic(file, "new", &error));
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    expectOldFileIntact();
}

}  // namespace
