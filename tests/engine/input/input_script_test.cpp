#include "engine/input/ScriptedInputSource.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <fstream>

namespace engine {
namespace {

class ScriptTest : public ::testing::Test {
protected:
    void Load(std::string_view text) {
        source = std::make_unique<ScriptedInputSource>(InputScript::Parse(text, "t"));
    }
    void Frame() { source->BeginFrame(source->frameCount() / 30.0); }
    void RunTo(int frame) {
        while (source->frameCount() < frame)
            Frame();
    }

    std::unique_ptr<ScriptedInputSource> source;
};

TEST_F(ScriptTest, StepsPlayInTheFramesTheyName) {
    Load(R"(
        # a comment line
        frame 3 down 640 360      # press
        frame 4 move 650 360
        frame 5 up 650 360
        frame 5 key escape
    )");
    RunTo(2);
    EXPECT_FALSE(source->GetMouseButton(0));
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    EXPECT_EQ(source->mousePosition(), Vector2(640, 360));
    Frame();
    EXPECT_EQ(source->mousePosition(), Vector2(650, 360));
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(0));
    EXPECT_TRUE(source->GetKeyDown(Key::Escape));
    Frame();
    EXPECT_TRUE(source->GetKeyUp(Key::Escape)) << "a key press lasts one frame";
    EXPECT_TRUE(source->Finished());
}

TEST_F(ScriptTest, TapAndDragExpandIntoFrames) {
    Load("frame 1 tap 10 20\nframe 10 drag 0 0 100 50 4 1\n");
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(0));
    RunTo(10);
    EXPECT_TRUE(source->GetMouseButtonDown(1));
    EXPECT_EQ(source->mousePosition(), Vector2(0, 0));
    const Vector2 expected[] = {{25, 12.5f}, {50, 25}, {75, 37.5f}, {100, 50}};
    for (const Vector2& p : expected) {
        Frame();
        EXPECT_TRUE(source->GetMouseButton(1));
        EXPECT_EQ(source->mousePosition(), p);
    }
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(1));
    EXPECT_TRUE(source->Finished());
}

TEST_F(ScriptTest, StepsAfterASignalWaitForItAndCountFromTheNextFrame) {
    Load(R"(
        after "screenOpened:mainui" tap 100 200
        after screenOpened:mainui +3 key return
        after battleWon x2 wheel 1
    )");
    RunTo(20);
    EXPECT_FALSE(source->GetMouseButton(0));
    EXPECT_EQ(source->WaitingSteps().size(), 3u);
    source->Signal("screenOpened:mainui");  // during frame 20
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    EXPECT_EQ(source->mousePosition(), Vector2(100, 200));
    RunTo(23);
    EXPECT_FALSE(source->GetKey(Key::Return));
    Frame();
    EXPECT_TRUE(source->GetKeyDown(Key::Return)) << "+3 is three frames after the first one";

    source->Signal("battleWon");
    Frame();
    EXPECT_FLOAT_EQ(source->mouseScrollDelta().y, 0.0f) << "waits for the second time";
    source->Signal("battleWon");
    Frame();
    EXPECT_FLOAT_EQ(source->mouseScrollDelta().y, 1.0f);
    EXPECT_EQ(source->SignalCount("battleWon"), 2);
    Frame();
    EXPECT_TRUE(source->WaitingSteps().empty());
    EXPECT_TRUE(source->Finished());
}

TEST_F(ScriptTest, ASignalBeforeTheFirstFramePlaysFromFrameOne) {
    Load("after ready key space\n");
    source->Signal("ready");
    Frame();
    EXPECT_TRUE(source->GetKeyDown(Key::Space));
}

TEST_F(ScriptTest, UnplayedStepsAreListedWithTheirLines) {
    Load("frame 1 move 1 1\nafter never tap 1 1\n");
    Frame();
    EXPECT_FALSE(source->Finished());
    ASSERT_EQ(source->WaitingSteps().size(), 1u);
    EXPECT_EQ(source->WaitingSteps()[0], "t:2: after never tap 1 1");
}

TEST_F(ScriptTest, QuitCallsTheHostsHandlerInItsFrame) {
    Load("frame 2 quit\n");
    int calls = 0;
    source->SetQuitHandler([&] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(source->quitRequested());
}

TEST_F(ScriptTest, TouchesTextAndKeyHoldsPlay) {
    Load(R"(
        frame 1 touch down 2 10 10
        frame 2 touch move 2 20 10
        frame 3 touch cancel 2 20 10
        frame 1 keydown leftshift
        frame 3 keyup leftshift
        frame 2 text "hello world"
    )");
    Frame();
    ASSERT_EQ(source->touchCount(), 1);
    EXPECT_EQ(source->GetTouch(0).fingerId, 2);
    EXPECT_TRUE(source->GetKeyDown(Key::LeftShift));
    Frame();
    EXPECT_EQ(source->GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(source->inputString(), "hello world");
    EXPECT_TRUE(source->GetKey(Key::LeftShift));
    Frame();
    EXPECT_EQ(source->GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(source->GetKeyUp(Key::LeftShift));
}

struct BadLine {
    const char* text;
    const char* message;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BadLine& c, std::ostream* os) {
    *os << "{"
        << "text: " << ::testing::PrintToString(c.text) << ", "
        << "message: " << ::testing::PrintToString(c.message) << "}";
}

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLineAndWhatIsWrong) {
    const BadLine& bad = GetParam();
    const std::string text = std::string("frame 1 move 0 0\n") + bad.text + "\n";
    try {
        InputScript::Parse(text, "play.txt");
        FAIL() << "accepted: " << bad.text;
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("play.txt:2: ") + bad.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(
        BadLine{"at 3 tap 1 1", "a line starts with \"frame N\" or \"after NAME\", not \"at\""},
        BadLine{"frame 0 tap 1 1", "the frame number must be between 1 and 1000000000, not 0"},
        BadLine{"frame x tap 1 1", "the frame number must be a whole number, not \"x\""},
        BadLine{"frame 2", "the action is missing"},
        BadLine{"frame 2 jump",
                "unknown action \"jump\"; use move, down, up, tap, drag, wheel, key, keydown, "
                "keyup, text, touch or quit"},
        BadLine{"frame 2 tap 1", "the y of the pointer is missing"},
        BadLine{"frame 2 tap 1 nan", "the y of the pointer must be a number, not \"nan\""},
        BadLine{"frame 2 tap 1 2 3", "the mouse button must be between 0 and 2, not 3"},
        BadLine{"frame 2 tap 1 2 0 9", "unexpected \"9\" at the end of the line"},
        BadLine{"frame 2 drag 0 0 1 1 0", "the number of frames must be between 1 and 100000, not 0"},
        BadLine{"frame 2 key hyper",
                "unknown key \"hyper\"; use names such as escape, return, space, a, 1, f1, left"},
        BadLine{"frame 2 touch press 0 1 1", "unknown touch action \"press\"; use down, move, up or cancel"},
        BadLine{"after \"open tap 1 1", "a quoted name has no closing quote"},
        BadLine{"after \"\" tap 1 1", "the signal name is empty"},
        BadLine{"after ready x0 tap 1 1", "the occurrence after x must be between 1 and 1000000, not 0"},
        BadLine{"after ready +-1 tap 1 1", "the delay after + must be between 0 and 1000000000, not -1"}));

TEST(ScriptFiles, LoadFromDiskAndAMissingFileIsNamed) {
    const std::string path = ::testing::TempDir() + "/input_script_test.txt";
    {
        std::ofstream out(path);
        out << "frame 1 tap 5 6\r\nframe 2 quit\r\n";
    }
    auto source = ScriptedInputSource::FromFile(path);
    source->BeginFrame(0.0);
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    std::remove(path.c_str());
    EXPECT_THROW(ScriptedInputSource::FromFile(path), InputScriptError);
    try {
        InputScript::LoadFile(path);
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
