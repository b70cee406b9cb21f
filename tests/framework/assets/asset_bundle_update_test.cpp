/*
 * Runs the content update with a plain folder as its source and checks what is stored, which
 * events go out and how the update ends. A typical test publishes a tree, runs one update to fill
 * the device, changes the server folder or the stored files, and runs again. The start event
 * carries the number of bundles due and the progress events count the rest down to 0, so the
 * recorded events tell how much was downloaded. Spoiled content in a folder is final, so such an
 * update fails instead of trying again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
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
    // Three bundles are added here, and the published list also holds the manifest bundle
    // "Android", so a full download counts 4.
    void SetUp() override {
        UpdateTest::SetUp();
        tree.Add({"ui",
                  "Android/ui.ab",
                  {{"assets/gamelogic/res/ui/main.json", "{\"name\":\"Main\"}"}},
                  {"common"}})
            .Add({"common", "Android/common.ab", {{"assets/gamelogic/res/common/a.txt", "alpha"}}, {}})
            .Add({"config", "Android/config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}});
    }
};

TEST_F(LocalUpdateTest, FirstStartDownloadsEveryBundleInListOrderAndHandsTheListToTheLoader) {
    const engine::FileList remote = tree.Publish();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(completions, 1);
    // Each progress value is the number of bundles still to come, sent once the one before is
    // done: 4 due, then 3, 2, 1, 0.
    EXPECT_EQ(events, (Strings{"gameLoadResStart 4", "gameLoadResProgress 3", "gameLoadResProgress 2",
                               "gameLoadResProgress 1", "gameLoadResProgress 0"}));
    EXPECT_EQ(LocalList(), remote.ToText());
    for (const auto& record : remote.Records())
        EXPECT_EQ(ReadFile(data / record.path), ReadFile(server / record.path)) << record.path;
    // Works only if the update has handed the list to the loader, since SetUp cleared the loader's
    // maps.
    const auto text = AssetBundleLoader::Load<TextAsset>(nullptr, "Assets/GameLogic/Res/Config/pb.bytes");
    EXPECT_EQ(text->text(), "tables");
}

TEST_F(LocalUpdateTest, WarmStartDownloadsNothingAndCompletesInTheComparison) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // The manifest bundle has no resources: its stored line ends in "," and must still compare
    // equal to the server's line, or it would be downloaded at every start.
    EXPECT_NE(LocalList().find("Android,Android/Android,"), std::string::npos);
    // Stands for a restart: the maps are dropped while the stored files and the local list stay.
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 0"}));
    // RunUpdate() sets the counter to 0 first, so this is the second run's own completion, which
    // comes although no download ended.
    EXPECT_EQ(completions, 1);
}

TEST_F(LocalUpdateTest, AChangedBundleDownloadsAloneAndKeepsItsLinePosition) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    const std::string before = LocalList();
    // Changes the bundle's contents, and with them its hash, but neither its name nor its path.
    tree.Bundle("common").entries[0].second = "beta";
    const engine::FileList remote = tree.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 1", "gameLoadResProgress 0"}));
    // Comparing the whole text covers the position too: a changed line moved to the end would make
    // the lists differ.
    EXPECT_EQ(LocalList(), remote.ToText());
    // Makes sure the change reached the list at all; otherwise the comparison above would prove
    // little.
    EXPECT_NE(LocalList(), before);
    EXPECT_EQ(ReadFile(data / "Android/common.ab"), ReadFile(server / "Android/common.ab"));
}

TEST_F(LocalUpdateTest, ResourceNamesAloneDoNotCountAsAChangeButTheirNumberDoes) {
    const engine::FileList remote = tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // Same count, other names: still current. One more resource: downloaded again.
    engine::FileList edited = remote;
    // Still one resource, only under another name, so this line must count as current.
    auto common = *edited.Find("common");
    common.resources = {"assets/gamelogic/res/common/renamed.txt"};
    edited.Set(common);
    auto config = *edited.Find("config");
    // One resource becomes two, which alone must make the bundle due.
    config.resources.push_back("assets/gamelogic/res/config/extra.bytes");
    edited.Set(config);
    // Written by hand and not through Publish(), so the hashes stay as they were and only the
    // resource fields differ.
    WriteFile(server / "remoteFileListConfig.bytes", edited.ToText());
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    // One download, not two: config is due and common is not.
    EXPECT_EQ(events, (Strings{"gameLoadResStart 1", "gameLoadResProgress 0"}));
}

TEST_F(LocalUpdateTest, AMissingOrDamagedStoredBundleIsDownloadedAgain) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // The local list still calls both bundles current, so comparing the lists alone would find
    // nothing to do. The stored files have to be checked as well.
    std::filesystem::remove(data / "Android/ui.ab");
    WriteFile(data / "Android/config.ab", "not the bundle any more");
    AssetBundleLoader::Clear();
    engine::LogCapture log;

    ASSERT_TRUE(RunUpdate());

    EXPECT_EQ(events, (Strings{"gameLoadResStart 2", "gameLoadResProgress 1", "gameLoadResProgress 0"}));
    EXPECT_EQ(ReadFile(data / "Android/ui.ab"), ReadFile(server / "Android/ui.ab"));
    EXPECT_EQ(ReadFile(data / "Android/config.ab"), ReadFile(server / "Android/config.ab"));
    EXPECT_TRUE(log.Contains("missing or damaged"));
}

TEST_F(LocalUpdateTest, AnUnreadableLocalListIsKeptAsBadAndRebuilt) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The first two texts break the form of the list; the others are well formed but name a path
    // that the update must not touch.
    const std::vector<Case> cases = {
        {"too few fields", "ui,bundles/ui.ab\n"},
        {"a name twice", "ui,a.ab,h\nui,b.ab,h\n"},
        {"a path outside the data folder", "ui,../../outside.ab,h\n"},
        // Files of the data store: a download of the server's "config" would delete them.
        {"the player's maps", "config,tmp/mapdatas.bytes,0,\n"},
        {"the save", "config,tmp/tmp.trn,h\n"},
        {"the bundle folder itself", "config,Android,h\n"},
    };
    const engine::FileList remote = tree.Publish();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(data / "tmp/mapdatas.bytes", "the player's maps");
        WriteFile(data / "tmp/tmp.trn", "the save");
        // Replaces the good list that the previous round left, so every round starts from an
        // unreadable one.
        WriteFile(data / "localFileListConfig.bytes", c.text);
        AssetBundleLoader::Clear();
        engine::LogCapture log;

        ASSERT_TRUE(RunUpdate());

        // All four are due, although from the second round on the right bundles already lie in the
        // data folder: without a readable list none of them counts as stored.
        EXPECT_EQ(events.front(), "gameLoadResStart 4");
        // The refused text is kept unchanged, and each round must replace the copy from the round
        // before.
        EXPECT_EQ(ReadFile(data / "localFileListConfig.bytes.bad"), c.text);
        EXPECT_EQ(LocalList(), remote.ToText());
        // One error for the whole list, not one for each bundle downloaded as a result.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(ReadFile(data / "tmp/mapdatas.bytes"), "the player's maps");
        EXPECT_EQ(ReadFile(data / "tmp/tmp.trn"), "the save");
    }
}

TEST_F(LocalUpdateTest, ABundleThatMovedIsStoredAtItsNewPathAndTheOldFileGoes) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // The contents stay the same; the new path alone makes the bundle due.
    tree.Bundle("common").path = "Android/moved/common.ab";
    const engine::FileList remote = tree.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_TRUE(std::filesystem::exists(data / "Android/moved/common.ab"));
    // The old file has to go, as the local list no longer names it and nothing would refer to it.
    EXPECT_FALSE(std::filesystem::exists(data / "Android/common.ab"));
    EXPECT_EQ(LocalList(), remote.ToText());
}

TEST_F(LocalUpdateTest, BundlesTheServerNoLongerListsStayOnTheDeviceAndInTheLocalList) {
    tree.Add({"old", "Android/old.ab", {{"assets/gamelogic/res/old.txt", "o"}}, {}});
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // A second tree over the same folder publishes a list without "old". The bundles it does take
    // come from the first tree, so their contents are unchanged.
    ContentTree smaller(server.path());
    smaller.Add(tree.Bundle("ui")).Add(tree.Bundle("common")).Add(tree.Bundle("config"));
    smaller.Publish();
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    EXPECT_TRUE(std::filesystem::exists(data / "Android/old.ab"));
    // The local list is therefore not a plain copy of the server's: it keeps the line of every
    // bundle still stored.
    EXPECT_NE(LocalList().find("old,Android/old.ab,"), std::string::npos);
}

TEST_F(LocalUpdateTest, ClearingTheLocalListMakesTheNextStartDownloadEverything) {
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    Update::clearLocalFileListConfig();
    EXPECT_FALSE(std::filesystem::exists(data / "localFileListConfig.bytes"));
    AssetBundleLoader::Clear();

    ASSERT_TRUE(RunUpdate());

    // The bundle files are still in place, but with no list to vouch for them all four are fetched
    // again.
    EXPECT_EQ(events.front(), "gameLoadResStart 4");
}

TEST_F(LocalUpdateTest, AnAddressNoTransportAcceptsFailsTheStartAtOnce) {
    tree.Publish();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no content-server address"},
        {"ftp://127.0.0.1/content", "neither an http(s) address nor a folder path"},
    };
    for (const auto& [address, message] : cases) {
        SCOPED_TRACE(address);
        GameLib::Assets::AssetBundleConst::cdnPath = address;
        // The refusal comes out of init() itself as an exception, before a frame is stepped, and
        // not through updateFailed.
        try {
            Update::init();
            ADD_FAILURE() << "the update started";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(data / "localFileListConfig.bytes"));
    }
}

// What retrying cannot mend ends the update through updateFailed, once, and nothing completes.
TEST_F(LocalUpdateTest, WhatRetryingCannotMendFailsTheUpdateOnceWithItsReason) {
    // Pairs a way to spoil the content or the device with a piece of the reason that must be
    // reported, so each case is seen to fail at its own step.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a bundle folder that cannot be made",
         [this] {
             // The content itself is good, so the download gets as far as storing. There a plain
             // file already has the name of the folder that the bundles need.
             tree.Publish();
             WriteFile(data / "Android", "a file where the bundle folder goes");
         },
         "cannot be stored"},
        {"a manifest that fails at hand-over",
         [this] {
             // Replaces the manifest bundle and enters its new hash in the list. With the old hash
             // the download would be refused before the hand-over was reached.
             engine::FileList list = tree.Write();
             WriteZip(server / "Android/Android", {{"assetbundlemanifest", "not a manifest"}});
             engine::FileListRecord manifest = *list.Find("Android");
             manifest.hashCode = tree.HashOf("Android/Android");
             list.Set(manifest);
             WriteFile(server / "remoteFileListConfig.bytes", list.ToText());
         },
         "cannot be handed to the loader"},
        {"a damaged bundle in the content folder",
         [this] {
             // Damaged after publishing, so the file no longer matches the hash in the list.
             tree.Publish();
             WriteFile(server / "Android/common.ab", "damaged");
         },
         "is unusable"},
        {"no file list in the content folder",
         [this] {
             tree.Publish();
             std::filesystem::remove(server / "remoteFileListConfig.bytes");
         },
         "cannot be read"},
        {"a malformed file list in the content folder",
         [this] {
             // Two fields are too few for a line of the list, so it is refused while being parsed.
             tree.Publish();
             WriteFile(server / "remoteFileListConfig.bytes", "only,two\n");
         },
         "is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes what the last case left, such as the plain file named "Android". This has to come
        // before spoil(), which may write into the data folder.
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        AssetBundleLoader::Clear();
        c.spoil();
        Strings reasons;
        completions = 0;
        Update::updateComplete = [this] { ++completions; };
        Update::updateFailed = [&](const std::string& reason) { reasons.push_back(reason); };
        Update::init();

        // A short deadline will do, because these failures are not waited out.
        ASSERT_TRUE(StepUntil([] { return Update::hasFailed(); }, std::chrono::seconds(5)));
        // Ten more frames give a second report or a late completion the chance to show up.
        for (int i = 0; i < 10; ++i)
            Step();

        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_NE(reasons[0].find(c.reason), std::string::npos) << reasons[0];
        // The status keeps the text that the callback was given, so a caller may use either.
        EXPECT_EQ(Update::status().lastProblem, reasons[0]);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(Update::isComplete());
        // Keeps this round's failure from meeting the next round's wait for hasFailed().
        Update::reset();
    }
}

TEST_F(LocalUpdateTest, ResetStopsTheUpdateUnderWay) {
    tree.Publish();
    Update::updateComplete = [this] { ++completions; };
    Update::init();
    // One frame, so that the update is under way but has not completed when it is reset.
    Step();
    Update::reset();

    // Thirty frames of 1/30 s make one second of game time for leftover work to show itself.
    for (int i = 0; i < 30; ++i)
        Step();

    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Update::isComplete());
}

}  // namespace
}  // namespace wx_test
