/*
 * Plays input scripts one frame at a time and checks the mouse, key, touch and text state they
 * produce, as well as the messages for bad scripts and failed steps. InputScript::Parse turns text
 * into steps, and ScriptedInputSource plays those that are due in each BeginFrame. A signal sent
 * between two BeginFrame calls belongs to the frame begun last and releases the steps waiting for
 * it from the next frame on. Handlers for quit, screenshots, named targets and failures are given
 * to the source after it is made, before the frames that need them.
 */
#include "engine/input/ScriptedInputSource.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <fstream>
#include <map>

#include <fmt/format.h>

namespace engine {
namespace {

class ScriptTest : public ::testing::Test {
protected:
    // Replaces the source, so the frame count, signals and handlers of an earlier script are gone;
    // set handlers after this call. The name "t" is what messages show before the line number, as
    // in "t:2".
    void Load(std::string_view text) {
        source = std::make_unique<ScriptedInputSource>(InputScript::Parse(text, "t"));
    }
    // The time comes from the frames begun so far: frame 1 starts at 0 and frame 31 at 1 second.
    void Frame() { source->BeginFrame(source->frameCount() / 30.0); }
    // Returns with the given frame begun and its steps played; does nothing when that frame is
    // already reached.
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
    // The key line also releases the key one frame later, in frame 6, though the script names no
    // such frame.
    Frame();
    EXPECT_TRUE(source->GetKeyUp(Key::Escape)) << "a key press lasts one frame";
    EXPECT_TRUE(source->Finished());
}

TEST_F(ScriptTest, TapAndDragExpandIntoFrames) {
    // The tap presses in frame 1 and releases in frame 2. The drag takes 4 frames with button 1:
    // press at the start in frame 10, moves in 11 to 14, release in 15.
    Load("frame 1 tap 10 20\nframe 10 drag 0 0 100 50 4 1\n");
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(0));
    RunTo(10);
    EXPECT_TRUE(source->GetMouseButtonDown(1));
    EXPECT_EQ(source->mousePosition(), Vector2(0, 0));
    // Four equal parts of the way: the first is (100 / 4, 50 / 4) = (25, 12.5), the last is the
    // end point itself.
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
    // Quotes around a signal name are optional here, so the first two lines wait for the same
    // signal. "+3" adds a delay in frames, "x2" asks for the second occurrence.
    Load(R"(
        after "screenOpened:mainui" tap 100 200
        after screenOpened:mainui +3 key return
        after battleWon x2 wheel 1
    )");
    RunTo(20);
    EXPECT_FALSE(source->GetMouseButton(0));
    EXPECT_EQ(source->WaitingSteps().size(), 3u);
    // Sent in frame 20, so the tap plays in frame 21 and the key with +3 in frame 24.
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

TEST_F(ScriptTest, AScreenshotGoesToTheHostInItsFrameAndFailsWhereNoneCanBeTaken) {
    Load("after ready +1 screenshot \"shots/menu one.png\"\nframe 2 screenshot \"b.png\"\n");
    std::vector<std::pair<int, std::string>> taken;
    // A handler returns no value for success and a reason when it could not save the picture.
    source->SetScreenshotHandler([&](const std::string& file) -> std::optional<std::string> {
        taken.emplace_back(source->frameCount(), file);
        return std::nullopt;
    });
    Frame();
    source->Signal("ready");
    RunTo(4);
    // Frame 1 brings the signal, so the waiting step would play in 2 and "+1" makes it 3; the step
    // for frame 2 comes first although it is written second.
    EXPECT_EQ(taken, (std::vector<std::pair<int, std::string>>{{2, "b.png"}, {3, "shots/menu one.png"}}));
    EXPECT_TRUE(source->Finished());
    EXPECT_FALSE(source->failure());

    Load("frame 1 screenshot \"a.png\"\n");
    Frame();
    ASSERT_TRUE(source->failure()) << "without a handler the step fails";
    EXPECT_EQ(*source->failure(),
              "input script t:1 (\"frame 1 screenshot \"a.png\"\"): nothing here takes screenshots");
    Load("frame 1 screenshot \"a.png\"\n");
    source->SetScreenshotHandler([](const std::string&) { return std::optional<std::string>("no window"); });
    Frame();
    ASSERT_TRUE(source->failure());
    EXPECT_NE(source->failure()->find("no window"), std::string::npos) << *source->failure();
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
    // 0 is the place in the list of touches, while 2 is the finger's own number from the script.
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

// Where a test's scene has its objects, as the host's resolver would answer.
class NamedTargets {
public:
    void Place(const std::string& path, Vector2 at) { places_[path] = at; }
    // The returned function points back to this object, which must therefore live as long as the
    // source plays frames.
    ScriptedInputSource::TargetResolver Resolver() {
        return [this](const ObjectPath& path) {
            lookups.push_back(path.text);
            const auto it = places_.find(path.text);
            // No position together with a reason tells the source that the step has failed.
            if (it == places_.end())
                return ScriptTarget{std::nullopt, "nothing is there"};
            return ScriptTarget{it->second, {}};
        };
    }
    std::vector<std::string> lookups;

private:
    std::map<std::string, Vector2> places_;
};

TEST_F(ScriptTest, NamedObjectsAreLookedUpWhenTheirStepPlays) {
    Load(R"(
        frame 2 tap @Canvas/mainui/setBtn
        frame 4 drag @Canvas/list/Item[1] "@Canvas/my list/Item" 2 1
        frame 8 touch down 3 @Cube
    )");
    // A separate parse to look at the path itself: it splits at the slashes, and a part without
    // brackets gets index 0.
    const InputScript parsed = InputScript::Parse("frame 1 tap @Canvas/list/Item[1]");
    const ObjectPath& item = *parsed.steps()[0].points[0].object;
    ASSERT_EQ(item.parts.size(), 3u);
    EXPECT_EQ(item.parts[2].name, "Item");
    EXPECT_EQ(item.parts[2].index, 1);
    EXPECT_EQ(item.parts[0].index, 0);

    NamedTargets targets;
    source->SetTargetResolver(targets.Resolver());
    targets.Place("Canvas/mainui/setBtn", {10, 20});
    Frame();
    EXPECT_TRUE(targets.lookups.empty()) << "nothing is looked up before its step";
    targets.Place("Canvas/mainui/setBtn", {30, 40});  // the button moved
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(0));
    EXPECT_EQ(source->mousePosition(), Vector2(30, 40));
    targets.Place("Canvas/mainui/setBtn", {99, 99});
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(0));
    EXPECT_EQ(source->mousePosition(), Vector2(30, 40)) << "a tap goes up where it went down";

    // The drag starts in the next frame, 4; it is halfway in 5, arrives in 6 and releases in 7.
    targets.Place("Canvas/list/Item[1]", {0, 0});
    targets.Place("Canvas/my list/Item", {100, 50});
    Frame();
    EXPECT_TRUE(source->GetMouseButtonDown(1));
    targets.Place("Canvas/my list/Item", {500, 500});
    Frame();
    EXPECT_EQ(source->mousePosition(), Vector2(50, 25)) << "both ends are looked up as the drag starts";
    Frame();
    Frame();
    EXPECT_TRUE(source->GetMouseButtonUp(1));
    EXPECT_EQ(source->mousePosition(), Vector2(100, 50));

    targets.Place("Cube", {7, 8});
    RunTo(8);
    ASSERT_EQ(source->touchCount(), 1);
    EXPECT_EQ(source->GetTouch(0).position, Vector2(7, 8));
    // One lookup for each named point in the script, in playing order, and none for the release of
    // the tap or the moves of the drag.
    EXPECT_EQ(targets.lookups, (std::vector<std::string>{"Canvas/mainui/setBtn", "Canvas/list/Item[1]",
                                                         "Canvas/my list/Item", "Cube"}));
    EXPECT_FALSE(source->failure());
}

TEST_F(ScriptTest, APathThatNamesNothingFailsOnceNamingTheStepAndPlaysNothingOfIt) {
    // Both named steps point at nothing. The drag fails in frame 2, and the tap in frame 3 must
    // not report a second failure. The move in frame 1 gives a position that shows whether the
    // pointer was left alone.
    Load("frame 1 move 5 5\nframe 2 drag @Canvas/gone 1 1 3\nframe 3 tap @Canvas/gone\n");
    NamedTargets targets;
    source->SetTargetResolver(targets.Resolver());
    std::vector<std::string> failures;
    source->SetFailureHandler([&](std::string message) { failures.push_back(std::move(message)); });
    RunTo(8);
    EXPECT_FALSE(source->GetMouseButton(0));
    EXPECT_EQ(source->mousePosition(), Vector2(5, 5)) << "no event of the failed steps played";
    ASSERT_EQ(failures.size(), 1u) << "the first failure ends the run";
    EXPECT_EQ(failures[0],
              "input script t:2 (\"frame 2 drag @Canvas/gone 1 1 3\"): @Canvas/gone: nothing is there");
    EXPECT_EQ(source->failure(), failures[0]);
}

TEST_F(ScriptTest, WithoutAResolverANamedStepFails) {
    Load("frame 1 tap @Canvas/x\n");
    Frame();
    ASSERT_TRUE(source->failure());
    EXPECT_NE(source->failure()->find("t:1"), std::string::npos);
}

struct ExpectCase {
    // Becomes the last part of the test's name, for which googletest wants unique names of
    // letters, digits and underscores.
    const char* name;
    const char* script;
    std::vector<int> signalInFrames;  // "ready" is reported during these frames (0: before the first)
    int frames;                       // the run's length
    const char* failure;              // empty: the run passes
};

class ScriptExpectations : public ::testing::TestWithParam<ExpectCase> {};

TEST_P(ScriptExpectations, FailTheRunWhenTheMomentDoesNotComeInTime) {
    const ExpectCase& c = GetParam();
    ScriptedInputSource source(InputScript::Parse(c.script, "t"));
    std::vector<std::string> failures;
    source.SetFailureHandler([&](std::string message) { failures.push_back(std::move(message)); });
    // Called after BeginFrame, so a signal falls during its frame, and a step that begins to wait
    // in that same frame can still take it.
    auto signalIn = [&](int frame) {
        for (int f : c.signalInFrames)
            if (f == frame)
                source.Signal("ready");
    };
    signalIn(0);
    for (int frame = 1; frame <= c.frames && failures.empty(); ++frame) {
        source.BeginFrame(frame / 30.0);
        signalIn(frame);
    }
    // Ending the run turns an expectation that is still open into a failure. After a failure
    // during play it must add no second one.
    source.EndRun();
    if (std::string(c.failure).empty()) {
        EXPECT_TRUE(failures.empty()) << failures[0];
        EXPECT_TRUE(source.Finished());
    } else {
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], c.failure);
    }
}

// With "frame 2 expect ready within 3" the signal may come in frames 2 to 5: 5 passes, 6 is too
// late and 1 is too early. For "after ready expect ready within 2" the signal in frame 1 starts
// the wait in frame 2, so 4 passes and 5 fails; that first signal does not count as the awaited
// one. A bare expect also accepts a signal from before the first frame. The function at the end
// names the tests after their case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptExpectations,
    ::testing::Values(
        ExpectCase{"InTime", "frame 2 expect ready within 3", {5}, 10, ""},
        ExpectCase{"InItsOwnFrame", "frame 2 expect ready within 0", {2}, 10, ""},
        ExpectCase{
            "TooLate",
            "frame 2 expect ready within 3",
            {6},
            10,
            "input script t:1 (\"frame 2 expect ready within 3\"): \"ready\" did not come within 3 frames"},
        ExpectCase{
            "BeforeTheStepDoesNotCount",
            "frame 2 expect ready within 3",
            {1},
            10,
            "input script t:1 (\"frame 2 expect ready within 3\"): \"ready\" did not come within 3 frames"},
        ExpectCase{"AfterASignal", "after ready expect ready within 2", {1, 4}, 10, ""},
        ExpectCase{"AfterASignalTooLate",
                   "after ready expect ready within 2",
                   {1, 5},
                   10,
                   "input script t:1 (\"after ready expect ready within 2\"): \"ready\" did not come within "
                   "2 frames"},
        ExpectCase{"BareCountsFromTheStart", "expect ready within 5", {0}, 10, ""},
        ExpectCase{"BareTooLate",
                   "expect ready within 5",
                   {6},
                   10,
                   "input script t:1 (\"expect ready within 5\"): \"ready\" did not come within 5 frames"},
        ExpectCase{
            "TheRunEndsFirst",
            "frame 2 expect ready within 30",
            {},
            10,
            "input script t:1 (\"frame 2 expect ready within 30\"): the run ended before \"ready\" came"}),
    [](const ::testing::TestParamInfo<ExpectCase>& param) { return std::string(param.param.name); });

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
        // The whole text is compared, so a change of wording, of a limit or of the list of actions
        // needs the same change in the table.
        EXPECT_EQ(std::string(e.what()), std::string("play.txt:2: ") + bad.message);
    }
}

// Ranges are tried just outside their edges: a drag may take 1 to 3600 frames, so 0 and 3601 are
// refused. "nan" is refused too, although strtod would take it as a number. A missing argument, a
// wrong one and one too many each have their own message.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(
        BadLine{"at 3 tap 1 1",
                "a line starts with \"frame N\", \"after NAME\" or \"expect NAME within N\", not \"at\""},
        BadLine{"frame 0 tap 1 1", "the frame number must be between 1 and 1000000000, not 0"},
        BadLine{"frame x tap 1 1", "the frame number must be a whole number, not \"x\""},
        BadLine{"frame 2", "the action is missing"},
        BadLine{"frame 2 jump",
                "unknown action \"jump\"; use move, down, up, tap, drag, wheel, key, keydown, "
                "keyup, text, touch, expect, screenshot or quit"},
        BadLine{"frame 2 tap 1", "the y of the pointer is missing"},
        BadLine{"frame 2 tap 1 nan", "the y of the pointer must be a number, not \"nan\""},
        BadLine{"frame 2 tap 1 2 3", "the mouse button must be between 0 and 2, not 3"},
        BadLine{"frame 2 tap 1 2 0 9", "unexpected \"9\" at the end of the line"},
        BadLine{"frame 2 drag 0 0 1 1 0", "the number of frames must be between 1 and 3600, not 0"},
        BadLine{"frame 2 drag 0 0 1 1 3601", "the number of frames must be between 1 and 3600, not 3601"},
        BadLine{"frame 2 screenshot", "the file for the screenshot is missing"},
        BadLine{"frame 2 screenshot \"\"", "the file for the screenshot is empty"},
        BadLine{"frame 2 key hyper",
                "unknown key \"hyper\"; use names such as escape, return, space, a, 1, f1, left"},
        BadLine{"frame 2 touch press 0 1 1", "unknown touch action \"press\"; use down, move, up or cancel"},
        BadLine{"after \"open tap 1 1", "a quoted name has no closing quote"},
        BadLine{"after \"\" tap 1 1", "the signal name is empty"},
        BadLine{"after ready x0 tap 1 1", "the occurrence after x must be between 1 and 1000000, not 0"},
        BadLine{"after ready +-1 tap 1 1", "the delay after + must be between 0 and 1000000000, not -1"},
        BadLine{"frame 2 tap @", "the path of the pointer is empty"},
        BadLine{"frame 2 drag @Canvas//b 1 1 3", "the path \"Canvas//b\" has an empty name"},
        BadLine{"frame 2 tap @Canvas/b[x]", "the index in \"b[x]\" must be a whole number, not \"x\""},
        BadLine{"frame 2 tap @[2]", "the path \"[2]\" has an empty name"},
        BadLine{"frame 2 expect ready in 5",
                "expect NAME within N: \"within\" comes after the name, not \"in\""},
        BadLine{"frame 2 expect ready within", "the number of frames to wait is missing"},
        BadLine{"expect \"\" within 3", "the name of the moment to expect is empty"},
        BadLine{"expect ready within 3 tap 1 1", "unexpected \"tap\" at the end of the line"}));

TEST(ScriptBounds, ALongLineIsRefusedByNumberAndQuotesOnlyAPrefixOfAToken) {
    const std::string longWord(5000, 'q');
    // The 3000-byte words stay under the line limit of 4096, so these lines get as far as the
    // check of the token, whose message quotes 32 characters and three dots. In the first row the
    // excess is in a comment, which counts towards the length too.
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"frame 2 move 1 1 # " + std::string(5000, '#'), "play.txt:2: the line is longer than 4096 bytes"},
        {"frame 2 " + std::string(3000, 'j'),
         "play.txt:2: unknown action \"" + std::string(32, 'j') + "...\""},
        {"frame 2 tap 1 " + std::string(3000, '7') + "x",
         "play.txt:2: the y of the pointer must be a number, not \"" + std::string(32, '7') + "...\""},
    };
    for (const auto& c : cases) {
        try {
            InputScript::Parse("frame 1 move 0 0\n" + c.line + "\n", "play.txt");
            ADD_FAILURE() << "accepted a line of " << c.line.size() << " bytes";
        } catch (const InputScriptError& e) {
            const std::string message = e.what();
            // The message for an unknown action goes on after a semicolon with the list of
            // actions, which is cut off here. Without a semicolon find gives npos and substr keeps
            // the whole text.
            EXPECT_EQ(message.substr(0, message.find(';')), c.message);
            EXPECT_LT(message.size(), 300u);
        }
    }
}

TEST(ScriptBounds, OnlyARegularFileIsRead) {
    // /dev/zero can be read without end, so it has to be refused by its kind and not by its size;
    // /tmp is a directory.
    for (const char* path : {"/dev/zero", "/tmp"}) {
        try {
            InputScript::LoadFile(path);
            ADD_FAILURE() << "read " << path;
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()),
                      fmt::format("the input script \"{}\" is not a regular file", path));
        }
    }
}

TEST(ScriptFiles, LoadFromDiskAndAMissingFileIsNamed) {
    const std::string path = ::testing::TempDir() + "/input_script_test.txt";
    {
        // The inner block closes the stream, so the text is written out before it is read. The
        // lines end in a carriage return and a line feed, and the carriage return must not become
        // part of the last word, here "quit".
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
