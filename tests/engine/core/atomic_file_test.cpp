/*
 * Checks that a file is replaced completely or not at all. New content goes to a temporary file in
 * the same folder, which is then renamed over the target, so a failure at either stage must leave
 * the old file intact and no leftover beside it. The tests provoke failures with a missing folder,
 * a read-only folder, a directory in the target's place and a file-size limit. The last cases
 * cover setting a damaged file aside under another name.
 */
#include "engine/core/AtomicFile.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/FileBytes.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using wx_test::ReadText;

class AtomicFileTest : public ::testing::Test {
protected:
    // Lists the folder sorted, because directory iteration has no fixed order; comparing the whole
    // list is how a leftover temporary file is noticed.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The folder comes first because both paths below are built from it.
    wx_test::TempDir folder{"wx-atomic"};
    const std::string dir = folder.path();
    const std::string target = dir + "/save.bin";
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
    AtomicFile::Write(target, std::string_view("first content, longer"));
    EXPECT_EQ(ReadText(target), "first content, longer");
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x10};
    AtomicFile::Write(target, bytes);
    // The content starts with a zero byte, so the length 3 has to be given; otherwise the expected
    // string would be empty.
    EXPECT_EQ(ReadText(target), std::string("\x00\xFF\x10", 3));
    // Empty content is valid and leaves a file of size 0, not a missing one.
    AtomicFile::Write(target, std::string_view());
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, ANewFileIsReadableByAllAndAReplacedOneKeepsItsPermissions) {
    AtomicFile::Write(target, std::string_view("a"));
    EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0644));
    // Set to a value a fresh file would not get, so keeping 0600 shows that the mode was taken
    // over from the old file.
    fs::permissions(target, static_cast<fs::perms>(0600));
    AtomicFile::Write(target, std::string_view("b"));
    EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0600));
}

TEST_F(AtomicFileTest, AMissingFolderIsAFailureThatCreatesNothing) {
    try {
        AtomicFile::Write(dir + "/missing/save.bin", std::string_view("x"));
        FAIL() << "wrote into a missing folder";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        // The message names the target path the caller passed in.
        EXPECT_NE(std::string(error.what()).find("missing/save.bin"), std::string::npos);
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, AFailedRenameRemovesTheTemporaryFileAndLeavesTheTargetAlone) {
    // A directory with content stands where the file should go. The temporary file can be written,
    // and only the rename fails.
    fs::create_directories(target + "/inside");
    EXPECT_THROW(AtomicFile::Write(target, std::string_view("x")), std::system_error);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.bin"});
    EXPECT_TRUE(fs::is_directory(target + "/inside"));
}

TEST_F(AtomicFileTest, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    AtomicFile::Write(target, std::string_view("old"));
    // Takes away the right to create entries in the folder, so no temporary file can be made. The
    // old file itself is still writable, so writing into it directly would have succeeded and
    // changed it.
    fs::permissions(dir, static_cast<fs::perms>(0555));
    EXPECT_THROW(AtomicFile::Write(target, std::string_view("new")), std::system_error);
    EXPECT_EQ(ReadText(target), "old");
}

TEST_F(AtomicFileTest, AWriteThatFailsHalfwayKeepsTheOldFileAndRemovesTheTemporaryOne) {
    AtomicFile::Write(target, std::string_view("old"));
    // A file-size limit makes the write fail after its first bytes, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is crossed; ignored, the write fails
    // with "file too large" instead.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards. 16 of the 4096 bytes
    // fit.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        AtomicFile::Write(target, std::string(4096, 'n'));
        // Does not return from the test as FAIL would, so the limit and the signal handler below
        // are restored either way.
        ADD_FAILURE() << "a write past the size limit succeeded";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler belong to the whole process and would affect later tests if left changed.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, MovingAsideKeepsTheLatestBadFile) {
    AtomicFile::Write(target, std::string_view("first broken"));
    // The result is an error code, so false means the move worked.
    EXPECT_FALSE(AtomicFile::MoveAsideAsBad(target));
    AtomicFile::Write(target, std::string_view("second broken"));
    // The second move replaces the earlier "save.bin.bad", so only the newest damaged file is kept
    // and they do not pile up.
    EXPECT_FALSE(AtomicFile::MoveAsideAsBad(target));
    EXPECT_EQ(AtomicFile::BadPath(target), target + ".bad");
    EXPECT_EQ(ReadText(target + ".bad"), "second broken");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.bin.bad"});
}

TEST_F(AtomicFileTest, MovingAsideAMissingFileReportsItAndCreatesNothing) {
    // The failure comes back as a value and is not thrown, unlike in Write.
    EXPECT_EQ(AtomicFile::MoveAsideAsBad(target), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace engine
