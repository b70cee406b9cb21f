/*
 * Runs a small game through the headless and the desktop host and checks how a run ends: its exit
 * code, the number of updates and whether Quit was called. ProbeGame builds the scene in Start and
 * counts what the host tells it, while a Script behaviour calls the test's step in each Update
 * with a frame number from 0. Steps act from inside a frame by asking to quit, failing the run,
 * signalling or pushing SDL events. Input scripts count frames from 1, so step 2 is script frame
 * 3.
 */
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
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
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
        // The tag makes this the main camera, through which a script's @Cube and @eye are turned
        // into screen positions; at z = -5 it shows the origin in the middle of the screen.
        eye.tag = std::string(Camera::kMainCameraTag);
        eye.AddComponent<Camera>();
        Primitives::CreatePrimitive(PrimitiveType::Cube);
        // Two buttons of one name on a canvas: 100 px right of and 50 px above the screen's centre.
        GameObject& canvas = world.CreateGameObject("Canvas");
        canvas.AddComponent<Canvas>();
        // The loop index is also the index in a script's path, so Button[1] is the one off the
        // centre.
        for (int i = 0; i < 2; ++i) {
            GameObject& button = world.CreateGameObject("Button", &canvas.transform());
            RectTransform& rect = RequireRectTransform(button);
            rect.SetSizeDelta({40.0f, 20.0f});
            rect.SetAnchoredPosition({100.0f * static_cast<float>(i), 50.0f * static_cast<float>(i)});
        }
        // The script holds a pointer to this game, so the game has to outlive the world it is
        // started in. The count goes up before the step runs, so an update whose step ends the run
        // is included.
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
    // Frame 2 is the third update, and it is finished before the run ends.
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
    // The same host is used again, so a failure left over from the first run would show here as a
    // non-zero result.
    EXPECT_EQ(host.Run(next, 3), 0);
}

std::string WriteScript(const std::string& name, const std::string& text) {
    // One folder serves every call and, being static, lasts until the program ends, so a returned
    // path stays usable. Writing the same name again replaces the text.
    static const wx_test::TempDir scripts{"wx-host-scripts"};
    const std::string path = scripts / name;
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

TEST(HeadlessHostTest, AnInputScriptDrivesTheGameOnNamedObjectsAndItsEscapeEndsTheRun) {
    // Expected for Button[1] is (640 + 100, 360 + 50) = (740, 410), the screen centre plus the
    // button's offset.
    std::vector<Vector2> clicks;
    ProbeGame game([&](int frame) {
        if (Input::GetMouseButtonDown(0))
            clicks.push_back(Input::mousePosition());
        if (frame == 2)  // the world's frame 3
            Input::Signal("ready");
    });
    // The signal comes in frame 3, the last that "within 3" allows, and the tap that waits for it
    // plays in frame 4.
    HeadlessHost host(1.0f / 30.0f, WriteScript("wx_host_script.txt",
                                                "expect ready within 3\n"
                                                "frame 2 tap 100 200\n"
                                                "after ready tap @Canvas/Button[1]\n"
                                                "frame 7 tap @Cube\n"
                                                "frame 9 key escape\n"));
    EXPECT_EQ(host.Run(game, 100), 0);
    EXPECT_EQ(game.updates, 9) << "the run ends after the frame in which Escape went down";
    // The widget at the centre of its rectangle, the cube where the camera shows the origin.
    EXPECT_EQ(clicks, (std::vector<Vector2>{{100, 200}, {740, 410}, {640, 360}}));
}

TEST(HeadlessHostTest, AScriptStepThatFailsEndsTheRunNonZeroNamingTheStep) {
    // In the "within 3" row the signal may come in frames 2 to 5, so the failure falls in frame 6.
    // In the last row the quit by itself would be a normal end, but the open expectation makes it
    // a failure.
    const struct {
        const char* script;
        int updates;  // the run ends after the frame in which the step failed
        const char* message;
    } cases[] = {
        {"frame 4 tap @Canvas/Close\n", 4,
         "wx_failing_script.txt:1 (\"frame 4 tap @Canvas/Close\"): @Canvas/Close: \"Canvas\" has no child "
         "called "
         "\"Close\""},
        {"frame 2 drag @Canvas/Button[2] 1 1 5\n", 2,
         "@Canvas/Button[2]: \"Canvas\" has 2 called \"Button\", none with the index 2"},
        {"frame 2 tap @eye\n", 2, "@eye: it is behind the main camera"},
        {"frame 2 expect ready within 3\n", 6, "\"ready\" did not come within 3 frames"},
        {"frame 2 expect ready within 30\nframe 4 quit\n", 4, "the run ended before \"ready\" came"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Made anew for each row, so a message from an earlier row cannot satisfy the check.
        LogCapture log;
        ProbeGame game;
        HeadlessHost host(1.0f / 30.0f, WriteScript("wx_failing_script.txt", c.script));
        EXPECT_EQ(host.Run(game, 100), 1);
        EXPECT_EQ(game.updates, c.updates);
        EXPECT_EQ(game.quits, 0);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        EXPECT_TRUE(log.Contains(c.message)) << (errors.empty() ? "no error" : errors[0]);
    }
}

TEST(HeadlessHostTest, ABadInputScriptIsRefusedBeforeTheGameStarts) {
    LogCapture log;
    ProbeGame game;
    HeadlessHost host(1.0f / 30.0f, WriteScript("wx_bad_script.txt", "frame 3 jump 1 2\n"));
    EXPECT_EQ(host.Run(game, 10), 1);
    EXPECT_EQ(game.updates, 0);
    EXPECT_TRUE(log.Contains("wx_bad_script.txt:1")) << "the message names the file and line";
}

// SDL copies the event into its queue, so passing the address of the parameter is enough.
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
        // The last argument 0 keeps a driver that is already set in the environment. This has to
        // happen before SDL's video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The rate is set outside any host and outlasts the test, which is why TearDown puts the
        // default back.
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
        // The second update queues both keys and the third frame polls them, which gives three
        // updates in all. The listener must hear A before Escape, the order in which they were
        // pushed.
        if (frame == 1) {
            Push(KeyDown(SDLK_a));
            Push(KeyDown(SDLK_ESCAPE));
        }
    });
    DesktopHost host(Options(50));
    EXPECT_EQ(host.Run(game), 0);
    // The listener refers to a local vector, so it is removed before that goes away.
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
    // The size check above stops the test first when there are fewer than two entries, as size() -
    // 2 is unsigned and would wrap.
    EXPECT_EQ(game.focus[game.focus.size() - 2], false);
    EXPECT_EQ(game.focus.back(), true);
    EXPECT_EQ(game.updates, 3);
}

TEST_F(DesktopHostTest, TheFrameLimitEndsTheRunAndTheLastFrameIsSaved) {
    const std::string path = (std::filesystem::temp_directory_path() / "wx_desktop_host_test.png").string();
    // A file left by an earlier run would make the check for existence pass by itself.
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
    // The exception must be caught inside Run and become its result of 1.
    struct Broken final : Game {
        void Start(World&) override { throw std::runtime_error("no first scene"); }
    } game;
    DesktopHost host(Options(5));
    EXPECT_EQ(host.Run(game), 1);
}

}  // namespace
}  // namespace engine
