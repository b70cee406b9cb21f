#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/TextAsset.hpp"
#include "tests/framework/assets/UpdateFixture.hpp"

namespace wx_test {
namespace {

using GameLib::Assets::AssetBundleLoader;
using GameLib::Assets::TextAsset;
using Strings = std::vector<std::string>;

// Content served from a folder, as with "cdnPath" "local".
class LocalUpdateTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        tree.Add({"ui",
                  "bundles/ui.ab",
                  {{"assets/gamelogic/res/ui/main.json", "{\"name\":\"Main\"}"}},
                  {"common"}})
            .Add({"common", "bundles/common.ab", {{"assets/gamelogic/res/common/a.txt", "alpha"}}, {}})
            .Add({"config", "config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}});
    }
};

TEST_F(LocalUpdateTest, FirstStartDownloadsEveryBundleInListOrderAndHandsTheListToTheLoader) {
    const engine::FileList remote = tree.Publish();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, (Strings{"gameLoadResStart 4", "gameLoadResProgress 3", "gameLoadResProgress 2",
                               "gameLoadResProgress 1", "gameLoadResProgress 0"}));
    EXPECT_EQ(LocalList(), remote.ToText());
    for (const auto& record : remote.Records())
        EXPECT_EQ(ReadFile(data / record.path), ReadFile(server / record.path)) << record.path;
    const auto text = AssetBundleLoader::Load<TextAsset>(nullptr, "Assets/GameLogic/Res/Config/pb.bytes");
    EXPECT_EQ(text->text(), "tables");
}

TEST_F(LocalUpdateTest, WarmStartDownloadsNothingAndCompletesInTheComparison) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // The manifest bundle has no resources: its stored line ends in "," and must still compare
    // equal to the server's line, or it would be downloaded at every start.
    EXPECT_NE(LocalList().find("Android,Android/Android,"), std::string::npos);
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 0"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(LocalUpdateTest, AChangedBundleDownloadsAloneAndKeepsItsLinePosition) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    const std::string before = LocalList();
    tree.Bundle("common").entries[0].second = "beta";
    const engine::FileList remote = tree.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 1", "gameLoadResProgress 0"}));
    EXPECT_EQ(LocalList(), remote.ToText());
    EXPECT_NE(LocalList(), before);
    EXPECT_EQ(ReadFile(data / "bundles/common.ab"), ReadFile(server / "bundles/common.ab"));
}

TEST_F(LocalUpdateTest, ResourceNamesAloneDoNotCountAsAChangeButTheirNumberDoes) {
    const engine::FileList remote = tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // Same count, other names: still current. One more resource: downloaded again.
    engine::FileList edited = remote;
    auto common = *edited.Find("common");
    common.resources = {"assets/gamelogic/res/common/renamed.txt"};
    edited.Set(common);
    auto config = *edited.Find("config");
    config.resources.push_back("assets/gamelogic/res/config/extra.bytes");
    edited.Set(config);
    WriteFile(server / "remoteFileListConfig.bytes", edited.ToText());
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 1", "gameLoadResProgress 0"}));
}

TEST_F(LocalUpdateTest, AMissingOrDamagedStoredBundleIsDownloadedAgain) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    std::filesystem::remove(data / "bundles/ui.ab");
    WriteFile(data / "config.ab", "not the bundle any more");
    AssetBundleLoader::Clear();
    engine::LogCapture log;

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 2", "gameLoadResProgress 1", "gameLoadResProgress 0"}));
    EXPECT_EQ(ReadFile(data / "bundles/ui.ab"), ReadFile(server / "bundles/ui.ab"));
    EXPECT_EQ(ReadFile(data / "config.ab"), ReadFile(server / "config.ab"));
    EXPECT_TRUE(log.Contains("missing or damaged"));
}

TEST_F(LocalUpdateTest, AnUnreadableLocalListIsKeptAsBadAndRebuilt) {
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"too few fields", "ui,bundles/ui.ab\n"},
        {"a name twice", "ui,a.ab,h\nui,b.ab,h\n"},
        {"a path outside the data folder", "ui,../../outside.ab,h\n"},
    };
    const engine::FileList remote = tree.Publish();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(data / "localFileListConfig.bytes", c.text);
        AssetBundleLoader::Clear();
        engine::LogCapture log;

        ASSERT_TRUE(RunUpdate());

        EXPECT_EQ(events.front(), "gameLoadResStart 4");
        EXPECT_EQ(ReadFile(data / "localFileListConfig.bytes.bad"), c.text);
        EXPECT_EQ(LocalList(), remote.ToText());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(LocalUpdateTest, ABundleThatMovedIsStoredAtItsNewPathAndTheOldFileGoes) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    tree.Bundle("common").path = "moved/common.ab";
    const engine::FileList remote = tree.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_TRUE(std::filesystem::exists(data / "moved/common.ab"));
    EXPECT_FALSE(std::filesystem::exists(data / "bundles/common.ab"));
    EXPECT_EQ(LocalList(), remote.ToText());
}

TEST_F(LocalUpdateTest, BundlesTheServerNoLongerListsStayOnTheDeviceAndInTheLocalList) {
    tree.Add({"old", "old.ab", {{"assets/gamelogic/res/old.txt", "o"}}, {}});
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    ContentTree smaller(server.path());
    smaller.Add(tree.Bundle("ui")).Add(tree.Bundle("common")).Add(tree.Bundle("config"));
    smaller.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_TRUE(std::filesystem::exists(data / "old.ab"));
    EXPECT_NE(LocalList().find("old,old.ab,"), std::string::npos);
}

TEST_F(LocalUpdateTest, ClearingTheLocalListMakesTheNextStartDownloadEverything) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    Update::clearLocalFileListConfig();
    EXPECT_FALSE(std::filesystem::exists(data / "localFileListConfig.bytes"));
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events.front(), "gameLoadResStart 4");
}

TEST_F(LocalUpdateTest, WithoutAContentServerAddressNothingIsFetchedAndTheStartUpWaits) {
    tree.Publish();
    GameLib::Assets::AssetBundleConst::cdnPath.clear();
    engine::LogCapture log;

    EXPECT_FALSE(RunUpdate(std::chrono::milliseconds(300)));

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("no content-server address"));
    EXPECT_FALSE(std::filesystem::exists(data / "localFileListConfig.bytes"));
}

TEST_F(LocalUpdateTest, AListWithoutTheManifestBundleIsRefusedUntilTheServerListsIt) {
    const engine::FileList remote = tree.Publish();
    engine::FileList withoutManifest = remote;
    withoutManifest.Remove("Android");
    WriteFile(server / "remoteFileListConfig.bytes", withoutManifest.ToText());
    engine::LogCapture log;
    Update::updateComplete = [this] { ++completions; };
    Update::init();

    ASSERT_TRUE(StepUntil([&] { return log.Contains("lists no manifest bundle"); }));
    EXPECT_FALSE(Update::isComplete());
    WriteFile(server / "remoteFileListConfig.bytes", remote.ToText());
    ASSERT_TRUE(StepUntil([] { return Update::isComplete(); }));
    EXPECT_EQ(completions, 1);
}

TEST_F(LocalUpdateTest, ResetStopsTheUpdateUnderWay) {
    tree.Publish();
    Update::updateComplete = [this] { ++completions; };
    Update::init();
    Step();
    Update::reset();

    for (int i = 0; i < 30; ++i)
        Step();

    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Update::isComplete());
}

}  // namespace
}  // namespace wx_test
