// The executable's start-up chain, run as a player runs it: a separate process on the build's
// assets, with a fresh data directory, its log read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

using GameRun = wx_test::ProcessRun;
using wx_test::Quote;

// Frames enough for a first run: it copies the build's bundles into the data folder one a frame
// before the content is ready, so the budget grows with the content.
constexpr int kFirstRunFrames = 600;

// The parts are joined into one command line, so the executable and both paths go through Quote to
// survive spaces. The callers always pass a data directory of their own, which keeps runs from
// seeing each other's saves.
GameRun RunGame(const fs::path& assets, const fs::path& data, int frames) {
    return wx_test::RunProcess(Quote(WX_GAME_EXECUTABLE) + " --headless --verbose --frames " +
                               std::to_string(frames) + " --assets-dir " + Quote(assets.string()) +
                               " --data-dir " + Quote(data.string()));
}

// A copy of the build's assets whose default configuration is rewritten by `edit`.
fs::path AssetsWithConfig(const fs::path& copy, const std::function<std::string(std::string)>& edit) {
    // The target may already exist as an empty temporary folder: the recursive copy then fills it,
    // and overwrite_existing replaces files instead of throwing on a clash.
    fs::copy(WX_ASSETS_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(copy / "defaultConfig.bytes");
    std::stringstream text;
    // The whole configuration is read into memory and the reader closed before the same path is
    // opened with trunc, which empties it.
    text << in.rdbuf();
    in.close();
    // The unnamed stream is flushed and closed at the end of this statement, so a game started
    // afterwards reads the complete edited file.
    std::ofstream(copy / "defaultConfig.bytes", std::ios::trunc) << edit(text.str());
    return copy;
}

// Drops every line that starts with `prefix`, not just the first one. The match is on the start
// alone, so "pbPath" removes "pbPath=a" and would remove "pbPathOld=b" as well. Each kept line is
// written with a newline, even a last one that had none, so callers can append a replacement line
// directly to the result.
std::string WithoutLine(std::string text, const std::string& prefix) {
    std::stringstream in(text), out;
    std::string line;
    // A search backwards from position 0 can match only at the start of the line, which makes this
    // a starts-with test.
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) != 0)
            out << line << "\n";
    return out.str();
}

// Positions of each line in the output, in the order given; fails on a missing or late one.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
    // The search resumes behind the previous match, so one piece of output cannot satisfy two
    // entries. With "Android" then "ChannelAndroid", a lone "ChannelAndroid" in the output fails:
    // "Android" matches at 7, `from` becomes 14, and nothing is left for the second entry.
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = output.find(line, from);
        // A fatal assertion in a helper returns from the helper only, so the calling test goes on
        // with its remaining checks.
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: \"" << line << "\"\n" << output;
        from = at + line.size();
    }
}

// The entries are substrings of the log, and other output may stand between them. A step added to
// or moved in the start-up needs the same change in this list, because the order is part of what
// is tested.
TEST(StartupChain, BootsFromTheBuildsAssetsThroughEveryStepInOrder) {
    const wx_test::TempDir dataDir{"wx-startup-boot-data"};
    const fs::path data = dataDir.path();
    const GameRun run = RunGame(WX_ASSETS_DIR, data, kFirstRunFrames);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "Android",
                                  "ChannelAndroid",
                                  "start-up: PluginManager::init",
                                  "start-up: the crash reporter",
                                  "start-up: DataManager::init",
                                  "start-up: AssetBundleUpdate::init",
                                  "gameStart",
                                  "start-up: the content-ready callback",
                                  "start-up: AudioManager::init",
                                  "start-up: UIManager::init",
                                  "start-up: NetManager::init",
                                  "start-up: InputControl::init",
                                  "start-up: the game start",
                              });
    // The exit code and the list would not show a failure that was logged and then passed over, so
    // the failure message is ruled out separately.
    EXPECT_EQ(run.output.find("could not start"), std::string::npos) << run.output;
    // The quit at the end of the run saved the progress.
    EXPECT_TRUE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
}

TEST(StartupChain, ASaveWrittenByOneRunIsPrintableAndRestoredByTheNext) {
    const wx_test::TempDir dataDir{"wx-startup-restore-data"};
    const fs::path data = dataDir.path();
    // The message the game logs when the save's version does not match the game's. A run without a
    // usable save logs it too, which makes it the marker for a fresh progress.
    const std::string freshProgress = "当前存档的版本号和当前游戏不符";

    const GameRun first = RunGame(WX_ASSETS_DIR, data, kFirstRunFrames);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Seeing the marker here gives its absence in the second run a meaning: the text is known to
    // reach the output.
    EXPECT_NE(first.output.find(freshProgress), std::string::npos) << "a first run makes a fresh progress";

    // The save is read by a separate tool, so its content is checked without relying on the game
    // to load it.
    const GameRun dump =
        wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("langKey"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("version: \"1\""), std::string::npos) << dump.output;

    // Far fewer frames are enough here, since the first run has already copied the bundles into
    // this data folder.
    const GameRun second = RunGame(WX_ASSETS_DIR, data, 60);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Without this check a second run that stopped early would also lack the fresh-progress
    // message and pass.
    EXPECT_NE(second.output.find("start-up: the game start"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(freshProgress), std::string::npos) << "the second run restores the save";
}

// The headless host driven by a script of taps: frames at a fixed step, as fast as they run.
GameRun RunWithTaps(const fs::path& data, const std::string& script) {
    // The script lies inside the data directory, which must exist already because opening a file
    // stream makes no folders. A later run on the same directory overwrites the script.
    const fs::path scriptPath = data / "taps.script";
    std::ofstream(scriptPath) << script;
    return wx_test::RunProcess(Quote(WX_GAME_EXECUTABLE) + " --headless --frames 900 --data-dir " +
                               Quote(data.string()) + " --assets-dir " + Quote(WX_ASSETS_DIR) +
                               " --input-script " + Quote(scriptPath.string()));
}

// Taps the main menu's settings button, then one language of the settings screen, then quits.
std::string SwitchLanguageScript(const std::string& language) {
    // Each wait is tied to a screen having opened, not to the start of the run, so the time spent
    // loading does not matter. The quit at +40 follows the language tap at +10, which leaves 30
    // for the choice to take effect before the run ends. `language` completes the name of the
    // tapped object, as in Lang_en.
    return "after \"screenOpened:mainui\" +10 tap @Canvas/UIRoot/MainUI(Clone)/TopBar/SetBtn\n"
           "after \"screenOpened:mainui\" +10 expect \"screenOpened:setui\" within 60\n"
           "after \"screenOpened:setui\" +10 tap @Canvas/UIRoot/SetUI(Clone)/Panel/LangCard/Grid/Lang_" +
           language +
           "\n"
           "after \"screenOpened:setui\" +40 quit\n";
}

// The screens' own tests draw both languages; this one shows that the real executable's taps
// reach the settings and that each run's choice is saved and restored by the next.
TEST(StartupChain, ThePlayerSwitchesToEnglishThenArabicInTheSettingsAndTheSaveFollows) {
    const wx_test::TempDir dataDir{"wx-startup-languages-data"};
    const fs::path data = dataDir.path();
    // Both passes share one data directory, so the Arabic run starts from the save that holds "en"
    // and has to replace it. Reversing or separating the passes would test something else.
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const GameRun run = RunWithTaps(data, SwitchLanguageScript(language));
        // Fatal, because the next language builds on the save this run leaves behind.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const GameRun dump =
            wx_test::RunProcess(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
        EXPECT_NE(dump.output.find("langKey: \"" + language + "\""), std::string::npos) << dump.output;
    }
}

// One way to spoil the configuration, with the two texts the output must then contain: the step
// that failed and what made it fail.
struct BrokenStep {
    const char* name;
    std::function<std::string(std::string)> edit;
    const char* failedStep;
    const char* cause;
};

TEST(StartupChain, ABrokenStepEndsTheRunNonZeroNamingTheStepAndSavesNothing) {
    // The two cases fail at different steps. The missing version is noticed at the game start,
    // while the unreadable tables already stop the content-ready callback, which comes earlier in
    // the chain.
    const BrokenStep cases[] = {
        {"a default configuration without the progress version",
         [](std::string text) { return WithoutLine(std::move(text), "gameProVersion"); },
         "the game start failed", "gameProVersion"},
        {"config tables that do not parse",
         [](std::string text) {
             // The old line is removed first so that the appended one is the only pbPath in the
             // file.
             return WithoutLine(std::move(text), "pbPath") + "pbPath=assets/gamelogic/res/test/hello.txt\n";
         },
         "the content-ready callback failed", "hello.txt"},
    };
    for (const BrokenStep& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy of the assets and an empty data directory, so one case's
        // damage cannot cause another's failure and the build's assets stay untouched.
        const wx_test::TempDir assetsDir{"wx-startup-broken-assets"};
        const fs::path assets = AssetsWithConfig(assetsDir.path(), c.edit);
        const wx_test::TempDir dataDir{"wx-startup-broken-data"};
        const fs::path data = dataDir.path();
        const GameRun run = RunGame(assets, data, kFirstRunFrames);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("The game could not start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.failedStep), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << run.output;
        // A failed start must not leave a save behind that the next run would load.
        EXPECT_FALSE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
    }
}

// A start-up that can never finish ends like every other failed one, instead of waiting for ever.
struct EndlessStart {
    const char* name;
    std::function<std::string(std::string)> editConfig;
    // Runs after the assets are copied and the configuration is edited, but before the game
    // starts, so it can damage either folder.
    std::function<void(const fs::path& assets, const fs::path& data)> spoil;
    const char* cause;
};

TEST(StartupChain, AStartUpThatCanNeverFinishEndsTheRunNonZeroWithTheReason) {
    const auto keep = [](std::string text) { return text; };
    const auto nothing = [](const fs::path&, const fs::path&) {};
    // The first two cases spoil the address the content comes from. The third puts a plain file
    // where the data directory needs a folder named Android, and the fourth overwrites a bundle in
    // the copied assets.
    const EndlessStart cases[] = {
        {"no content-server address",
         [](std::string text) { return WithoutLine(std::move(text), "cdnPath"); }, nothing, "cdnPath"},
        {"an address no transport accepts",
         [](std::string text) {
             return WithoutLine(std::move(text), "cdnPath") + "cdnPath=ftp://127.0.0.1/c\n";
         },
         nothing, "neither an http(s) address nor a folder path"},
        {"a data directory where no bundle can be written", keep,
         [](const fs::path&, const fs::path& data) { std::ofstream(data / "Android") << "in the way"; },
         "cannot be stored"},
        {"a damaged bundle in the local content", keep,
         [](const fs::path& assets, const fs::path&) {
             std::ofstream(assets / "Android" / "config", std::ios::trunc) << "damaged";
         },
         "is unusable"},
    };
    for (const EndlessStart& c : cases) {
        SCOPED_TRACE(c.name);
        const wx_test::TempDir assetsDir{"wx-startup-endless-assets"};
        const fs::path assets = AssetsWithConfig(assetsDir.path(), c.editConfig);
        const wx_test::TempDir dataDir{"wx-startup-endless-data"};
        const fs::path data = dataDir.path();
        c.spoil(assets, data);
        const GameRun run = RunGame(assets, data, 600);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("The game could not start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << run.output;
        // Here the content never becomes ready, so the callback must not be reached at all, unlike
        // the broken tables above, which fail inside it.
        EXPECT_EQ(run.output.find("start-up: the content-ready callback"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
    }
}

}  // namespace
