#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/DesktopHost.hpp"
#include "engine/host/EventListeners.hpp"
#include "engine/host/Game.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Primitives.hpp"
#include "tests/support/TempDir.hpp"

namespace engine {
namespace {

// Runs a callback on every Update, with the frame number.
class Script final : public Behaviour {
public:
    explicit Script(std::function<void(int)> step) : step_(std::move(step)) {}

protected:
    void Update() override { step_(frame_++); }

private:
    std::function<void(int)> step_;
    int frame_ = 0;
};

// A camera, a cube, and a script; records what the host told it.
class ProbeGame final : public Game {
public:
    explicit ProbeGame(std::function<void(int)> step = [](int) {}) : step_(std::move(step)) {}

    void Start(World& world) override {
        GameObject& eye = world.CreateGameObject("eye");
        eye.transform().SetPosition({0.0f, 0.0f, -5.0f});
        eye.AddComponent<Camera>();
        Primitives::CreatePrimitive(PrimitiveType::Cube);
        world.CreateGameObject("script").AddComponent<Script>([this](int frame) {
            ++updates;
            step_(frame);
        });
    }
    void FocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
    void Quit() override { ++quits; }

    int updates = 0;
    int quits = 0;
    std::vector<bool> focus;

private:
    std::function<void(int)> step_;
};

TEST(HeadlessHostTest, RunsTheFramesAndDrawsEachThroughTheNullBackend) {
    ProbeGame game;
    HeadlessHost host;
    EXPECT_EQ(host.Run(game, 5), 0);
    EXPECT_EQ(game.updates, 5);
    EXPECT_EQ(game.quits, 1);
    EXPECT_EQ(host.backend().frames(), 5);
    bool drewTheCube = false;
    for (const auto& call : host.backend().calls())
        drewTheCube |= call.kind == NullRenderBackend::CallKind::Meshes && call.count == 1;
    EXPECT_TRUE(drewTheCube);
}

TEST(HeadlessHostTest, AQuitRequestEndsTheRunAfterThatFrame) {
    ProbeGame game([](int frame) {
        if (frame == 2)
            RequestQuit();
    });
    HeadlessHost host;
    EXPECT_EQ(host.Run(game, 100), 0);
    EXPECT_EQ(game.updates, 3);
}

TEST(HeadlessHostTest, AFailedRunEndsAfterThatFrameNonZeroWithTheFirstMessageAndNoQuit) {
    ProbeGame game([](int frame) {
        if (frame == 1) {
            FailRun("step two broke");
            FailRun("a later failure");
        }
    });
    LogCapture log;
    HeadlessHost host;
    EXPECT_EQ(host.Run(game, 100), 1);
    EXPECT_EQ(game.updates, 2);
    EXPECT_EQ(game.quits, 0);
    EXPECT_TRUE(log.Contains("step two broke"));
    EXPECT_FALSE(log.Contains("a later failure"));
    // The next run starts clean.
    ProbeGame next;
    EXPECT_EQ(host.Run(next, 3), 0);
}

std::string WriteScript(const std::string& name, const std::string& text) {
    static const wx_test::TempDir scripts{"wx-host-scripts"};
    const std::string path = scripts / name;
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

TEST(HeadlessHostTest, AnInputScriptDrivesTheGameAndItsEscapeEndsTheRun) {
    std::vector<Vector2> clicks;
    ProbeGame game([&](int) {
        if (Input::GetMouseButtonDown(0))
            clicks.push_back(Input::mousePosition());
    });
    HeadlessHost host(1.0f / 30.0f,
                      WriteScript("wx_host_script.txt", "frame 3 tap 100 200\nframe 6 key escape\n"));
    EXPECT_EQ(host.Run(game, 100), 0);
    EXPECT_EQ(game.updates, 6) << "the run ends after the frame in which Escape went down";
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], Vector2(100, 200));
}

TEST(HeadlessHostTest, ABadInputScriptIsRefusedBeforeTheGameStarts) {
    LogCapture log;
    ProbeGame game;
    HeadlessHost host(1.0f / 30.0f, WriteScript("wx_bad_script.txt", "frame 3 jump 1 2\n"));
    EXPECT_EQ(host.Run(game, 10), 1);
    EXPECT_EQ(game.updates, 0);
    EXPECT_TRUE(log.Contains("wx_bad_script.txt:1")) << "the message names the file and line";
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(kind);
    return event;
}

// The desktop host in a hidden window (SDL_VIDEODRIVER=offscreen), fed synthetic events.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SetTargetFrameRate(0);  // no waiting in tests
    }
    void TearDown() override { SetTargetFrameRate(kDefaultTargetFrameRate); }

    DesktopOptions Options(int frames) {
        DesktopOptions options;
        options.width = 160;
        options.height = 120;
        options.frames = frames;
        return options;
    }
};

TEST_F(DesktopHostTest, EscapeReachesTheListenersAndTheGameThenEndsTheRun) {
    std::vector<SDL_Keycode> heard;
    const int id = AddEventListener([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN)
            heard.push_back(e.key.keysym.sym);
    });
    ProbeGame game([](int frame) {
        if (frame == 1) {
            Push(KeyDown(SDLK_a));
            Push(KeyDown(SDLK_ESCAPE));
        }
    });
    DesktopHost host(Options(50));
    EXPECT_EQ(host.Run(game), 0);
    RemoveEventListener(id);
    EXPECT_EQ(heard, (std::vector<SDL_Keycode>{SDLK_a, SDLK_ESCAPE}));
    EXPECT_EQ(game.updates, 3) << "the frame that polled Escape still ran";
    EXPECT_EQ(game.quits, 1);
}

TEST_F(DesktopHostTest, FocusChangesGoToTheGameAndClosingTheWindowQuits) {
    ProbeGame game([](int frame) {
        if (frame == 0) {
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        } else if (frame == 1) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        }
    });
    DesktopHost host(Options(50));
    EXPECT_EQ(host.Run(game), 0);
    // Whatever focus events the window system sent itself come first; ours end the list.
    ASSERT_GE(game.focus.size(), 2u);
    EXPECT_EQ(game.focus[game.focus.size() - 2], false);
    EXPECT_EQ(game.focus.back(), true);
    EXPECT_EQ(game.updates, 3);
}

TEST_F(DesktopHostTest, TheFrameLimitEndsTheRunAndTheLastFrameIsSaved) {
    const std::string path = (std::filesystem::temp_directory_path() / "wx_desktop_host_test.png").string();
    std::filesystem::remove(path);
    ProbeGame game;
    DesktopOptions options = Options(3);
    options.screenshotPath = path;
    DesktopHost host(options);
    EXPECT_EQ(host.Run(game), 0);
    EXPECT_EQ(game.updates, 3);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST_F(DesktopHostTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ProbeGame game;
    DesktopOptions options = Options(1);
    options.screenshotPath = "/no/such/dir/shot.png";
    DesktopHost host(options);
    EXPECT_EQ(host.Run(game), 1);
}

TEST_F(DesktopHostTest, AGameThatFailsToStartEndsTheRunWithAnError) {
    struct Broken final : Game {
        void Start(World&) override { throw std::runtime_error("no first scene"); }
    } game;
    DesktopHost host(Options(5));
    EXPECT_EQ(host.Run(game), 1);
}

}  // namespace
}  // namespace engine
