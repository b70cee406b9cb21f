// The executable's start-up chain, run as a player runs it: a separate process on the build's
// assets, with a fresh data directory, its log read back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

GameRun RunTool(const std::string& command);

GameRun RunGame(const fs::path& assets, const fs::path& data, int frames) {
    return RunTool(Quote(WX_GAME_EXECUTABLE) + " --headless --verbose --frames " + std::to_string(frames) +
                   " --assets-dir " + Quote(assets.string()) + " --data-dir " + Quote(data.string()));
}

fs::path FreshFolder(const std::string& name) {
    std::random_device seed;
    fs::path folder = fs::temp_directory_path() / ("wx-startup-" + name + "-" + std::to_string(seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A copy of the build's assets whose default configuration is rewritten by `edit`.
fs::path AssetsWithConfig(const std::string& name, const std::function<std::string(std::string)>& edit) {
    fs::path copy = FreshFolder(name + "-assets");
    fs::copy(WX_ASSETS_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(copy / "defaultConfig.bytes");
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::ofstream(copy / "defaultConfig.bytes", std::ios::trunc) << edit(text.str());
    return copy;
}

std::string WithoutLine(std::string text, const std::string& prefix) {
    std::stringstream in(text), out;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) != 0)
            out << line << "\n";
    return out.str();
}

// Positions of each line in the output, in the order given; fails on a missing or late one.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: \"" << line << "\"\n" << output;
        from = at + line.size();
    }
}

TEST(StartupChain, BootsFromTheBuildsAssetsThroughEveryStepInOrder) {
    const fs::path data = FreshFolder("boot-data");
    const GameRun run = RunGame(WX_ASSETS_DIR, data, 200);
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
    EXPECT_EQ(run.output.find("could not start"), std::string::npos) << run.output;
    // The quit at the end of the run saved the progress.
    EXPECT_TRUE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
    fs::remove_all(data);
}

GameRun RunTool(const std::string& command) {
    GameRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(StartupChain, ASaveWrittenByOneRunIsPrintableAndRestoredByTheNext) {
    const fs::path data = FreshFolder("restore-data");
    const std::string freshProgress = "当前存档的版本号和当前游戏不符";

    const GameRun first = RunGame(WX_ASSETS_DIR, data, 300);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find(freshProgress), std::string::npos) << "a first run makes a fresh progress";

    const GameRun dump = RunTool(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("langKey"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("version: \"1\""), std::string::npos) << dump.output;

    const GameRun second = RunGame(WX_ASSETS_DIR, data, 60);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("start-up: the game start"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(freshProgress), std::string::npos) << "the second run restores the save";
    fs::remove_all(data);
}

// The desktop host in a hidden window, driven by a script of taps; its last frame is saved.
GameRun RunWindowed(const fs::path& data, const std::string& script, const fs::path& screenshot) {
    const fs::path scriptPath = data / "taps.script";
    std::ofstream(scriptPath) << script;
    return RunTool(Quote(WX_GAME_EXECUTABLE) + " --frames 900 --data-dir " + Quote(data.string()) +
                   " --assets-dir " + Quote(WX_ASSETS_DIR) + " --input-script " + Quote(scriptPath.string()) +
                   " --screenshot " + Quote(screenshot.string()));
}

// Taps the main menu's settings button, then one language of the settings screen, then quits.
std::string SwitchLanguageScript(const std::string& language) {
    return "after \"screenOpened:mainui\" +10 tap @Canvas/UIRoot/MainUI(Clone)/TopBar/SetBtn\n"
           "after \"screenOpened:mainui\" +10 expect \"screenOpened:setui\" within 60\n"
           "after \"screenOpened:setui\" +10 tap @Canvas/UIRoot/SetUI(Clone)/Panel/LangCard/Grid/Lang_" +
           language +
           "\n"
           "after \"screenOpened:setui\" +40 quit\n";
}

TEST(StartupChain, ThePlayerSwitchesToEnglishThenArabicInTheSettingsAndTheSaveFollows) {
    const fs::path data = FreshFolder("languages-data");
    const std::string languages[] = {"en", "ar"};
    std::vector<std::string> pictures;
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const fs::path picture = fs::path(WX_TEST_OUTPUT_DIR) / ("settings_" + language + ".png");
        fs::remove(picture);
        const GameRun run = RunWindowed(data, SwitchLanguageScript(language), picture);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_TRUE(fs::exists(picture)) << run.output;
        std::ifstream in(picture, std::ios::binary);
        pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const GameRun dump = RunTool(Quote(WX_SAVEDUMP) + " " + Quote((data / "tmp" / "tmp.trn").string()));
        EXPECT_NE(dump.output.find("langKey: \"" + language + "\""), std::string::npos) << dump.output;
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the two languages look the same";
    fs::remove_all(data);
}

struct BrokenStep {
    const char* name;
    std::function<std::string(std::string)> edit;
    const char* failedStep;
    const char* cause;
};

TEST(StartupChain, ABrokenStepEndsTheRunNonZeroNamingTheStepAndSavesNothing) {
    const BrokenStep cases[] = {
        {"a default configuration without the progress version",
         [](std::string text) { return WithoutLine(std::move(text), "gameProVersion"); },
         "the game start failed", "gameProVersion"},
        {"config tables that do not parse",
         [](std::string text) {
             return WithoutLine(std::move(text), "pbPath") + "pbPath=assets/gamelogic/res/test/hello.txt\n";
         },
         "the content-ready callback failed", "hello.txt"},
    };
    for (const BrokenStep& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = AssetsWithConfig("broken", c.edit);
        const fs::path data = FreshFolder("broken-data");
        const GameRun run = RunGame(assets, data, 200);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("The game could not start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.failedStep), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
        fs::remove_all(assets);
        fs::remove_all(data);
    }
}

// A start-up that can never finish ends like every other failed one, instead of waiting for ever.
struct EndlessStart {
    const char* name;
    std::function<std::string(std::string)> editConfig;
    std::function<void(const fs::path& assets, const fs::path& data)> spoil;
    const char* cause;
};

TEST(StartupChain, AStartUpThatCanNeverFinishEndsTheRunNonZeroWithTheReason) {
    const auto keep = [](std::string text) { return text; };
    const auto nothing = [](const fs::path&, const fs::path&) {};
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
        const fs::path assets = AssetsWithConfig("endless", c.editConfig);
        const fs::path data = FreshFolder("endless-data");
        c.spoil(assets, data);
        const GameRun run = RunGame(assets, data, 600);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("The game could not start"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("start-up: the content-ready callback"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(data / "tmp" / "tmp.trn")) << run.output;
        fs::remove_all(assets);
        fs::remove_all(data);
    }
}

}  // namespace
