/*
 * Runs the content update against an HTTP server that can be told to spoil chosen files. Tests
 * publish a tree into the server's folder, start the update and step frames until a log line, a
 * count of served faults or completion shows how far it has got. A server may recover, so the
 * failure cases have two halves: the update stays unfinished and stores nothing new, then the
 * content is put right and the same update completes without a second init(). The requests that
 * the server recorded show what was really fetched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/framework/assets/ContentServer.hpp"
#include "tests/framework/assets/UpdateFixture.hpp"

namespace wx_test {
namespace {

using Fault = ContentServer::Fault;
using Strings = std::vector<std::string>;

// Every file below a folder, relative to it: nothing may appear that the update did not mean.
Strings FilesUnder(const std::string& root) {
    // Sorted because directory iteration has no fixed order. Only names are compared, so changed
    // contents need a check of their own.
    Strings files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The server reads the folder that tree publishes into, so a test changes what is served simply by
// publishing again or overwriting a file there.
class HttpUpdateTest : public UpdateTest {
protected:
    void SetUp() override {
        // Must come first: it resets the settings and points cdnPath at the folder itself, which
        // the last line here replaces with the server's address.
        UpdateTest::SetUp();
        tree.Add({"ui", "Android/ui.ab", {{"assets/gamelogic/res/ui/main.json", "{}"}}, {"common"}})
            .Add({"common", "Android/common.ab", {{"assets/gamelogic/res/common/a.txt", "alpha"}}, {}})
            .Add({"config", "Android/config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}});
        GameLib::Assets::AssetBundleConst::cdnPath = http.baseUrl();
    }

    // Keeps the order of the requests and any repeats, so a bundle fetched twice would appear
    // twice.
    Strings BundleRequests() const {
        Strings bundles;
        for (const auto& path : http.Requests())
            if (path != "remoteFileListConfig.bytes")
                bundles.push_back(path);
        return bundles;
    }

    // A member of the derived class, so it is built after the server folder and destroyed before
    // it.
    ContentServer http{server.path()};
};

TEST_F(HttpUpdateTest, FirstStartDownloadsAllWarmStartNothingAndAChangedBundleAlone) {
    const engine::FileList first = tree.Publish();
    ASSERT_TRUE(RunUpdate());
    // The order is that of the list, not of the dependencies: ui comes before the common bundle it
    // needs, and the manifest bundle comes last.
    EXPECT_EQ(BundleRequests(),
              (Strings{"Android/ui.ab", "Android/common.ab", "Android/config.ab", "Android/Android"}));
    EXPECT_EQ(LocalList(), first.ToText());

    http.ClearRequests();
    // Stands for a restart of the game: the loader forgets its maps while the data folder keeps
    // its files.
    GameLib::Assets::AssetBundleLoader::Clear();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(http.Requests(), (Strings{"remoteFileListConfig.bytes"}));
    // A start count of 0 with no progress event after it: nothing was due.
    EXPECT_EQ(events, (Strings{"gameLoadResStart 0"}));

    tree.Bundle("config").entries[0].second = "new tables";
    const engine::FileList changed = tree.Publish();
    http.ClearRequests();
    GameLib::Assets::AssetBundleLoader::Clear();
    ASSERT_TRUE(RunUpdate());
    // The manifest bundle is not fetched again either; only the contents of config changed.
    EXPECT_EQ(BundleRequests(), (Strings{"Android/config.ab"}));
    EXPECT_EQ(ReadFile(data / "Android/config.ab"), ReadFile(server / "Android/config.ab"));
    EXPECT_EQ(LocalList(), changed.ToText());
}

// A bundle the server spoils keeps the stored copy and its line until the server is well again.
TEST_F(HttpUpdateTest, ASpoiledBundleNeverReplacesTheStoredCopyAndIsRetriedUntilTheServerIsWell) {
    const std::vector<std::pair<const char*, Fault>> faults = {
        {"404", Fault::NotFound},         {"500", Fault::ServerError}, {"cut short", Fault::CutShort},
        {"wrong hash", Fault::WrongBody}, {"stall", Fault::Stall},
    };
    tree.Publish();
    ASSERT_TRUE(RunUpdate());
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        // The baseline for this round; the wait below asks for two faults beyond it.
        const int served = http.FaultsServed("Android/config.ab");
        const std::string stored = ReadFile(data / "Android/config.ab");
        const std::string storedList = LocalList();
        const Strings storedFiles = FilesUnder(data.path());
        // One more "+" each round gives the bundle a new hash. Otherwise the stored copy would
        // count as current and the spoiled file would never be requested.
        tree.Bundle("config").entries[0].second += "+";
        const engine::FileList changed = tree.Publish();
        http.SetFault("Android/config.ab", fault);
        GameLib::Assets::AssetBundleLoader::Clear();
        engine::LogCapture log;
        // Started by hand, because RunUpdate() would wait for a completion that cannot come while
        // the fault stands.
        Update::updateComplete = [this] { ++completions; };
        Update::init();

        // Two faults show that the download was tried again. The log line shows that the client
        // has dealt with a failure, since the server may count a fault before the client has
        // handled it.
        ASSERT_TRUE(StepUntil([&] {
            return http.FaultsServed("Android/config.ab") >= served + 2 && log.Contains("is refused");
        }));
        EXPECT_FALSE(Update::isComplete());
        // A server's failure is waited out, and shown as such, never taken as final.
        EXPECT_FALSE(Update::hasFailed());
        EXPECT_GE(Update::status().failedAttempts, 1);
        EXPECT_EQ(Update::status().currentBundle, "config");
        EXPECT_EQ(ReadFile(data / "Android/config.ab"), stored);
        EXPECT_EQ(LocalList(), storedList);
        // Comparing the whole folder also catches a partial download left beside the stored copy.
        EXPECT_EQ(FilesUnder(data.path()), storedFiles);

        http.ClearFaults();
        ASSERT_TRUE(StepUntil([] { return Update::isComplete(); }));
        EXPECT_EQ(ReadFile(data / "Android/config.ab"), ReadFile(server / "Android/config.ab"));
        EXPECT_EQ(LocalList(), changed.ToText());
        // The new bundle replaced the old one in place, leaving no extra file.
        EXPECT_EQ(FilesUnder(data.path()), storedFiles);
    }
}

TEST_F(HttpUpdateTest, AListTheServerCannotGiveIsFetchedAgainAlternatingTransports) {
    const std::vector<std::pair<const char*, Fault>> faults = {
        {"404", Fault::NotFound}, {"500", Fault::ServerError}, {"stall", Fault::Stall}};
    const engine::FileList remote = tree.Publish();
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        // Takes away the list the previous round stored, so the check below can tell that a failed
        // fetch writes none.
        std::filesystem::remove(data / "localFileListConfig.bytes");
        http.SetFault("remoteFileListConfig.bytes", fault);
        GameLib::Assets::AssetBundleLoader::Clear();
        // Fixes the first transport; each attempt then flips it, which gives the False, True,
        // False expected below.
        Update::switchWebClient = false;
        const int served = http.FaultsServed("remoteFileListConfig.bytes");
        engine::LogCapture log;
        Update::updateComplete = [this] { ++completions; };
        Update::init();

        ASSERT_TRUE(StepUntil([&] { return http.FaultsServed("remoteFileListConfig.bytes") >= served + 3; }));
        EXPECT_FALSE(Update::isComplete());
        EXPECT_FALSE(std::filesystem::exists(data / "localFileListConfig.bytes"));
        EXPECT_FALSE(Update::hasFailed());
        EXPECT_GE(Update::status().failedAttempts, 1);
        EXPECT_FALSE(Update::status().lastProblem.empty());
        http.ClearFaults();
        ASSERT_TRUE(StepUntil([] { return Update::isComplete(); }));
        // The count covers the current run of failures only, so success brings it back to 0.
        EXPECT_EQ(Update::status().failedAttempts, 0);
        EXPECT_EQ(LocalList(), remote.ToText());

        const Strings lines = log.Messages(engine::LogLevel::Debug);
        Strings attempts;
        // The line ends with the transport flag. Its last five characters are "False" or else
        // "True" with one byte before it, so one comparison settles both.
        for (const auto& line : lines)
            if (line.starts_with("开始加载远程配置文件列表："))
                attempts.push_back(line.substr(line.size() - 5) == "False" ? "False" : "True");
        // Guards the three index reads. More attempts are normal, as the successful one is logged
        // too.
        ASSERT_GE(attempts.size(), 3u);
        EXPECT_EQ((Strings{attempts[0], attempts[1], attempts[2]}), (Strings{"False", "True", "False"}));
        http.ClearRequests();
    }
}

TEST_F(HttpUpdateTest, TheFallbackTransportSendsTheUserAgentAndItsListCompletesTheUpdate) {
    tree.Publish();
    // Makes the first fetch, that of the list, use the fallback transport.
    Update::switchWebClient = true;
    engine::LogCapture log;

    ASSERT_TRUE(RunUpdate());

    EXPECT_TRUE(log.Contains("开始加载远程配置文件列表：True"));
    EXPECT_TRUE(log.Contains("DownLoadStringCompleted:"));
    EXPECT_TRUE(log.Contains("Disposed "));
    const Strings agents = http.UserAgents();
    // Fatal on failure, because front() of an empty vector is undefined. Only the first request is
    // checked: it is the list's, the one known to use the fallback.
    ASSERT_FALSE(agents.empty());
    EXPECT_EQ(agents.front(), GameLib::Assets::AssetBundleConst::userAgentProduct());
}

// A server may be mended; a folder of content may not (see the folder tests).
TEST_F(HttpUpdateTest, AListWithoutTheManifestBundleIsRefusedUntilTheServerListsIt) {
    const engine::FileList remote = tree.Publish();
    engine::FileList withoutManifest = remote;
    withoutManifest.Remove("Android");
    // The list is still well formed; it lacks only the line of the manifest bundle, which the
    // loader needs at hand-over.
    WriteFile(server / "remoteFileListConfig.bytes", withoutManifest.ToText());
    engine::LogCapture log;
    Update::updateComplete = [this] { ++completions; };
    Update::init();

    ASSERT_TRUE(StepUntil([&] { return log.Contains("lists no manifest bundle"); }));
    EXPECT_FALSE(Update::isComplete());
    WriteFile(server / "remoteFileListConfig.bytes", remote.ToText());
    ASSERT_TRUE(StepUntil([] { return Update::isComplete(); }));
    // Refused attempts must not count as completions.
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpUpdateTest, AListNamingAnUnsafePathIsRefusedWholeAndNothingLeavesTheDataFolder) {
    // Three groups: paths that lead out of the folder, files and folders the device keeps for
    // itself, and malformed steps. The NUL case gives its length, 11, because a plain literal
    // would end at the NUL and become the ordinary "Android/x".
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"parent", "../x"},
        {"deeper parent", "Android/../../x"},
        {"absolute", "/tmp/wx-escape-x"},
        {"backslash", "Android\\x"},
        {"NUL", std::string("Android/x\0y", 11)},
        {"the player's maps", "tmp/mapdatas.bytes"},
        {"the save", "tmp/tmp.trn"},
        {"the local list", "localFileListConfig.bytes"},
        {"the bundle folder", "Android"},
        {"a folder below it", "Android/sub/"},
        {"an empty step", "Android//x"},
        {"a dot step", "Android/./x"},
    };
    // The device's folder sits one level down, so an escape up from it would land in data.
    engine::Directories::Configure(data / "device", {});
    const engine::FileList good = tree.Publish();
    ASSERT_TRUE(RunUpdate());
    for (const auto& [what, path] : cases) {
        SCOPED_TRACE(what);
        const Strings before = FilesUnder(data.path());
        engine::FileList evil = good;
        // Only this line is altered. The hash "00" differs from the stored one, so the bundle
        // would be due for download if the list were accepted.
        auto record = *evil.Find("config");
        record.path = path;
        record.hashCode = "00";
        evil.Set(record);
        WriteFile(server / "remoteFileListConfig.bytes", evil.ToText());
        http.ClearRequests();
        GameLib::Assets::AssetBundleLoader::Clear();
        engine::LogCapture log;
        Update::updateComplete = [this] { ++completions; };
        Update::init();

        // Waits for a second error, so the checks below look at an update that has gone on past
        // its first complaint.
        ASSERT_TRUE(StepUntil([&] { return log.Count(engine::LogLevel::Error) >= 2; }));
        EXPECT_TRUE(log.Contains("unsafe path"));
        EXPECT_FALSE(Update::isComplete());
        EXPECT_TRUE(BundleRequests().empty());
        EXPECT_FALSE(std::filesystem::exists("/tmp/wx-escape-x"));
        // Taken from the parent of the device folder, where a file written to "../x" would land.
        EXPECT_EQ(FilesUnder(data.path()), before);

        WriteFile(server / "remoteFileListConfig.bytes", good.ToText());
        ASSERT_TRUE(StepUntil([] { return Update::isComplete(); }));
        // LocalList() reads from data itself, so the list one level down is read directly.
        EXPECT_EQ(ReadFile(data / "device/localFileListConfig.bytes"), good.ToText());
    }
}

}  // namespace
}  // namespace wx_test
