#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.hpp"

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
// ACTION, with X Y in screen pixels (origin bottom-left) and BUTTON 0 left (default), 1 right,
// 2 middle:
//     move X Y                     the mouse moves
//     down X Y [BUTTON]            the mouse moves there and the button goes down
//     up X Y [BUTTON]              the mouse moves there and the button goes up
//     tap X Y [BUTTON]             down in this frame, up in the next
//     drag X1 Y1 X2 Y2 N [BUTTON]  down at X1 Y1, N frames of even moves to X2 Y2, up the
//                                  frame after the last move
//     wheel DY                     the wheel scrolls (DY > 0 away from the user)
//     key NAME                     the key goes down in this frame and up in the next
//     keydown NAME | keyup NAME    (names as KeyFromName takes them: escape, return, a, f1...)
//     text "STRING"                text typed
//     touch down|move|up|cancel FINGER X Y
//     quit                         asks the host to end the run after this frame
//
// Example:
//     after "screenOpened:mainui" +5 tap 640 360
//     frame 300 key escape
class InputScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputScriptStep final {
    struct Timed {
        int frameOffset = 0;  // from the step's frame
        InputEvent event;
    };

    std::string where;  // "file:line", for messages
    std::string text;   // the line as written
    int frame = 0;      // for "frame N"; 0 when the step waits for a signal
    std::string signal;
    int occurrence = 1;
    int delay = 0;
    std::vector<Timed> events;
    bool quit = false;
};

class InputScript final {
public:
    // Throws InputScriptError with "source:line: what is wrong".
    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");
    static InputScript LoadFile(const std::string& path);

    const std::vector<InputScriptStep>& steps() const { return steps_; }

private:
    std::vector<InputScriptStep> steps_;
};

}  // namespace engine
