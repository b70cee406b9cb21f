#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// A script of input for tests and headless runs (--input-script FILE). One step per line:
//
//     WHEN ACTION ARGUMENTS...        # a comment runs from a '#' that starts a word to the end
//
// WHEN is one of
//     frame N                  in frame N: the Nth frame of the run, counting from 1 (the
//                              world's frame count during that frame)
//     after NAME [xK] [+D]     D frames (default 0) after the frame in which the game reported
//                              NAME through Input::Signal for the Kth time (default the first);
//                              +0 is the frame right after. NAME is one word, or "in quotes"
//                              when it has spaces.
//
// ACTION, with BUTTON 0 left (default), 1 right, 2 middle, and each AT either X Y in screen
// pixels (origin bottom-left) or @PATH, an object named by its path in the scene's hierarchy:
//     move AT                      the mouse moves
//     down AT [BUTTON]             the mouse moves there and the button goes down
//     up AT [BUTTON]               the mouse moves there and the button goes up
//     tap AT [BUTTON]              down in this frame, up in the next
//     drag AT1 AT2 N [BUTTON]      down at AT1, N frames (at most 3600) of even moves to AT2, up
//                                  the frame after the last move
//     wheel DY                     the wheel scrolls (DY > 0 away from the user)
//     key NAME                     the key goes down in this frame and up in the next
//     keydown NAME | keyup NAME    (names as KeyFromName takes them: escape, return, a, f1...)
//     text "STRING"                text typed
//     touch down|move|up|cancel FINGER AT
//     expect NAME within N         the game reports NAME (Input::Signal) in this frame or one of
//                                  the N after it; otherwise the run fails, naming the step
//     screenshot "FILE"            the host writes this frame, once drawn, to FILE as a PNG
//                                  (the window only: a headless run fails the step)
//     quit                         asks the host to end the run after this frame
// A line may also be a bare "expect NAME within N": the moment must come by the end of frame N,
// counting what was reported before the first frame.
//
// @PATH starts at a root object and names one child per '/': @Canvas/mainui/setBtn. NAME[K]
// is the Kth of the siblings called NAME, from 0 (NAME alone is NAME[0]); write "@PATH" in
// quotes when a name has spaces. The host looks the path up when the step plays: a widget is
// acted on at the centre of its rectangle, a scene object where the main camera shows its
// position, and a path that names nothing, or an inactive object, fails the run naming the
// step. A drag looks up both ends when it starts.
//
// A line is at most 4096 bytes, and the file must be a regular file.
//
// Example:
//     after "screenOpened:mainui" +5 tap @Canvas/mainui/setBtn
//     after "screenOpened:mainui" +5 expect "screenOpened:setui" within 60
//     frame 300 key escape
class InputScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object named by its path in the scene's hierarchy ("Canvas/mainui/Toggle[2]").
struct ObjectPath final {
    struct Part {
        std::string name;
        int index = 0;  // among the siblings of that name, from 0
    };
    std::vector<Part> parts;
    std::string text;  // as written, without the '@'
};

// Where a pointer event happens: screen pixels, or an object the host finds when the step plays.
struct ScriptPoint final {
    Vector2 pixels;
    std::optional<ObjectPath> object;
};

struct InputScriptStep final {
    struct Timed {
        int frameOffset = 0;  // from the step's frame
        InputEvent event;
        // A pointer event happens at Lerp(points[from], points[to], along); its position is
        // already set when neither point names an object. -1: not a pointer event.
        int from = -1;
        int to = -1;
        float along = 0.0f;
    };

    std::string where;  // "file:line", for messages
    std::string text;   // the line as written, without the space around it
    int frame = 0;      // for "frame N"; 0 when the step waits for a signal
    std::string signal;
    int occurrence = 1;
    int delay = 0;
    std::vector<ScriptPoint> points;
    std::vector<Timed> events;
    bool quit = false;
    std::string screenshot;  // "screenshot FILE": where this frame goes
    // "expect NAME within N": the moment that must come, and in how many frames.
    std::string expected;
    int within = 0;
    bool fromStart = false;  // a bare "expect" line: it counts from before the first frame

    bool NamesObjects() const;
};

// Text as messages quote it: in double quotes, cut after `limit` bytes (at a character
// boundary, marked "...") so a wrong line cannot flood the log.
std::string QuoteShort(std::string_view text, std::size_t limit = 32);

class InputScript final {
public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr int kMaxDragFrames = 3600;  // two minutes at 30 frames a second

    // Throws InputScriptError with "source:line: what is wrong".
    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");
    static InputScript LoadFile(const std::string& path);

    const std::vector<InputScriptStep>& steps() const { return steps_; }

private:
    std::vector<InputScriptStep> steps_;
};

}  // namespace engine
