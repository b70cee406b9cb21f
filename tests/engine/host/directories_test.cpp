/*
 * Pins how the data and assets directories are chosen and when the data directory is made. The two
 * Resolve functions get their inputs as arguments, so their tests need no environment variables or
 * real folders. The last test goes through Configure, which replaces shared settings, and then
 * touches the disk in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/host/Directories.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

TEST(DirectoriesTest, PersistentDataFollowsTheOverrideThenXdgThenHome) {
    // An override wins outright and is used as given; the XDG value and the home fallback get the
    // game's folder appended. Null stands for an unset variable and must act like an empty one.
    struct Case {
        const char* overridePath;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/mine", "/xdg", "/home/u", "/tmp/mine"},
        {"", "/xdg", "/home/u", "/xdg/wuxing-td"},
        {"", nullptr, "/home/u", "/home/u/.local/share/wuxing-td"},
        {"", "", "/home/u", "/home/u/.local/share/wuxing-td"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/wuxing-td"},  // must be absolute to count
    };
    for (const Case& c : cases)
        EXPECT_EQ(Directories::ResolveDataDir(c.overridePath, c.xdg, c.home), c.expected)
            << "xdg=" << (c.xdg ? c.xdg : "(unset)");
}

TEST(DirectoriesTest, AssetsComeFromTheOverrideThenAnInstalledCopyThenTheBuildTree) {
    const std::set<std::string> existing = {"/usr/share/wuxing-td/assets"};
    auto exists = [&](const std::string& p) { return existing.count(p) > 0; };
    EXPECT_EQ(Directories::ResolveAssetsDir("/mine", "/usr/share/wuxing-td/assets", "/build/assets", exists),
              "/mine");
    EXPECT_EQ(Directories::ResolveAssetsDir("", "/usr/share/wuxing-td/assets", "/build/assets", exists),
              "/usr/share/wuxing-td/assets");
    // Neither path is in the set, yet the build tree is returned: the last choice does not have to
    // exist.
    EXPECT_EQ(Directories::ResolveAssetsDir("", "/opt/share/wuxing-td/assets", "/build/assets", exists),
              "/build/assets");
}

TEST(DirectoriesTest, TheDataDirectoryIsCreatedOnlyWhenAskedAndAFileInTheWayIsReported) {
    const wx_test::TempDir folder{"wx-directories"};
    const std::filesystem::path root = std::filesystem::path(folder.path()) / "root";
    Directories::Configure((root / "a" / "b").string(), "/assets");
    EXPECT_EQ(Directories::assetsPath(), "/assets");
    EXPECT_FALSE(std::filesystem::exists(root)) << "configuring creates nothing";
    EXPECT_TRUE(Directories::EnsurePersistentDataPath());
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));

    std::filesystem::create_directories(root);
    {
        // A plain file now holds the path that is configured next, so no directory can be made
        // there.
        std::FILE* f = std::fopen((root / "file").c_str(), "w");
        std::fclose(f);
    }
    Directories::Configure((root / "file").string(), "");
    LogCapture log;
    EXPECT_FALSE(Directories::EnsurePersistentDataPath());
    EXPECT_TRUE(log.Contains("--data-dir"));
}

}  // namespace
}  // namespace engine
