/*
 * Reads an input script, one step per line, into InputScriptStep records that a scripted source
 * can play. LoadFile reads the whole file and passes it to Parse, which gives each line its own
 * LineParser, reads when the step starts, and leaves the rest to ParseAction or ParseExpect.
 * Events are stored with frame offsets from the start of their step. The first mistake ends the
 * parse with an InputScriptError that names the source and line, so no partly read script is
 * returned.
 */
#include "engine/input/InputScript.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

// Far beyond any run (about a year at 30 fps), and far from overflow when offsets are added.
constexpr int kMaxFrame = 1'000'000'000;
// Keeps a mistyped index in a path to an error at parse time.
constexpr int kMaxSiblingIndex = 1'000'000;
std::string Quote(std::string_view token) {
    return QuoteShort(token);
}

// Also strips the carriage return that a file with CRLF line ends leaves on each line.
std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Splits a line into tokens up front, then hands them out from left to right through next_. An
// unclosed quote therefore fails before any word of the line is looked at. The methods that take a
// token move next_ on; Fail, ParseInt, Path, PeekStartsWith and ExpectEnd leave it alone.
class LineParser {
public:
    LineParser(std::string_view line, std::string where) : where_(std::move(where)) { Tokenize(line); }

    bool empty() const { return tokens_.empty(); }
    bool AtEnd() const { return next_ >= tokens_.size(); }

    [[noreturn]] void Fail(const std::string& message) const {
        throw InputScriptError(fmt::format("{}: {}", where_, message));
    }

    std::string Word(std::string_view what) {
        if (AtEnd())
            Fail(fmt::format("{} is missing", what));
        return tokens_[next_++].text;
    }
    // A quoted token never matches, so quoting keeps a word from being read as an x or + option.
    bool PeekStartsWith(char c) const {
        return !AtEnd() && !tokens_[next_].quoted && !tokens_[next_].text.empty() &&
               tokens_[next_].text[0] == c;
    }
    // Takes a bare token as well, so quotes are needed only for text that is empty, contains
    // blanks, or starts with # or a quote. Callers that need a name check for the empty string
    // themselves.
    std::string Quoted(std::string_view what) {
        if (AtEnd())
            Fail(fmt::format("{} is missing", what));
        return tokens_[next_++].text;
    }

    int Int(std::string_view what, int min, int max) {
        const std::string token = Word(what);
        return ParseInt(token, what, min, max);
    }
    int ParseInt(const std::string& token, std::string_view what, int min, int max) const {
        int value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // The whole token must be used up, so 12px is refused. A number too large for an int fails
        // here too, before the range check.
        if (ec != std::errc() || end != token.data() + token.size())
            Fail(fmt::format("{} must be a whole number, not {}", what, Quote(token)));
        if (value < min || value > max)
            Fail(fmt::format("{} must be between {} and {}, not {}", what, min, max, value));
        return value;
    }
    float Float(std::string_view what) {
        const std::string token = Word(what);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars also reads inf and nan, which would spoil every position worked out from
        // them.
        if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
            Fail(fmt::format("{} must be a number, not {}", what, Quote(token)));
        return value;
    }
    ScriptPoint Point(std::string_view what) {
        // Quoted tokens count here, unlike in PeekStartsWith, so "@Menu/Play Button" can name an
        // object with a space. The pixels stay at their default for such a point.
        if (!AtEnd() && tokens_[next_].text.starts_with('@')) {
            const std::string token = tokens_[next_++].text;
            return {{}, Path(std::string_view(token).substr(1), what)};
        }
        const float x = Float(fmt::format("the x of {}", what));
        const float y = Float(fmt::format("the y of {}", what));
        return {{x, y}, std::nullopt};
    }
    ObjectPath Path(std::string_view text, std::string_view what) const {
        ObjectPath path;
        path.text = std::string(text);
        if (text.empty())
            Fail(fmt::format("the path of {} is empty", what));
        std::size_t start = 0;
        // The test is <= so that a trailing slash gives one more, empty part, which is refused
        // below. For Menu/ the second round starts at 5, the length of the text; for Menu it would
        // start at 5, past the length 4, and the loop ends.
        while (start <= text.size()) {
            std::size_t end = text.find('/', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view part = text.substr(start, end - start);
            start = end + 1;
            ObjectPath::Part parsed;
            const std::size_t open = part.find('[');
            // Only a bracket that closes at the very end is an index: Row[2] gives the name Row
            // and index 2, while Row[2 stays a plain name.
            if (open != std::string_view::npos && part.ends_with(']')) {
                parsed.index = ParseInt(std::string(part.substr(open + 1, part.size() - open - 2)),
                                        fmt::format("the index in {}", Quote(part)), 0, kMaxSiblingIndex);
                part = part.substr(0, open);
            }
            // Tested after the index is cut off, so [2] with no name before it is refused as well.
            if (part.empty())
                Fail(fmt::format("the path {} has an empty name", Quote(text)));
            parsed.name = std::string(part);
            path.parts.push_back(std::move(parsed));
        }
        return path;
    }
    // A line that ends before the button means the left one, 0.
    int OptionalButton() { return AtEnd() ? 0 : Int("the mouse button", 0, 2); }
    Key KeyArg() {
        const std::string name = Word("the key name");
        const std::optional<Key> key = KeyFromName(name);
        if (!key)
            Fail(fmt::format("unknown key {}; use names such as escape, return, space, a, 1, f1, left",
                             Quote(name)));
        return *key;
    }
    // Surplus words are an error, so a misplaced argument is not silently ignored.
    void ExpectEnd() const {
        if (!AtEnd())
            Fail(fmt::format("unexpected {} at the end of the line", Quote(tokens_[next_].text)));
    }

private:
    // The flag is kept because the text alone no longer shows whether it stood in quotes.
    struct Token {
        std::string text;
        bool quoted;
    };

    void Tokenize(std::string_view line) {
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            // Only a # at the start of a token begins a comment; a#b is one ordinary token.
            if (c == '#')
                return;  // a comment runs to the end of the line
            if (c == '"') {
                const size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos)
                    Fail("a quoted name has no closing quote");
                tokens_.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
                // The token ends at the closing quote with no blank needed after it, and there is
                // no escape for a quote inside.
                i = close + 1;
                continue;
            }
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
                ++end;
            tokens_.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }

    std::string where_;
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

// Serves both forms of expect: a line of its own and the action after a frame or after part. The
// caller checks that the line ends here.
void ParseExpect(LineParser& p, InputScriptStep& step) {
    step.expected = p.Quoted("the name of the moment to expect");
    if (step.expected.empty())
        p.Fail("the name of the moment to expect is empty");
    const std::string within = p.Word("\"within N\"");
    if (within != "within")
        p.Fail(fmt::format("expect NAME within N: \"within\" comes after the name, not {}", Quote(within)));
    step.within = p.Int("the number of frames to wait", 0, kMaxFrame);
}

// Turns the action word and its arguments into the step's events. Points go into step.points and
// events refer to them by index, which stays valid while that vector grows.
void ParseAction(LineParser& p, InputScriptStep& step) {
    auto add = [&step](int offset, InputEvent event) { step.events.push_back({offset, std::move(event)}); };
    auto point = [&](std::string_view what) {
        step.points.push_back(p.Point(what));
        return static_cast<int>(step.points.size()) - 1;
    };
    // A pointer event at a point, or on the way from one point to another.
    auto addAt = [&step](int offset, InputEvent event, int from, int to, float along) {
        // For an @ point these pixels are only the default. The two indices and the fraction are
        // stored with the event, so its position can be worked out again once the object's place
        // is known.
        event.position = Vector2::Lerp(step.points[from].pixels, step.points[to].pixels, along);
        step.events.push_back({offset, std::move(event), from, to, along});
    };
    const std::string action = p.Word("the action");
    if (action == "move") {
        const int at = point("the pointer");
        addAt(0, InputEvent::MouseMove({}), at, at, 0.0f);
    } else if (action == "down" || action == "up" || action == "tap") {
        const int at = point("the pointer");
        const int button = p.OptionalButton();
        if (action != "up")
            addAt(0, InputEvent::MouseDown({}, button), at, at, 0.0f);
        // A tap releases one frame after it presses, so the two are seen in different frames; a
        // plain up acts at once.
        if (action != "down")
            addAt(action == "tap" ? 1 : 0, InputEvent::MouseUp({}, button), at, at, 0.0f);
    } else if (action == "drag") {
        const int from = point("the start");
        const int to = point("the end");
        const int frames = p.Int("the number of frames", 1, InputScript::kMaxDragFrames);
        const int button = p.OptionalButton();
        // With "drag 0 0 100 0 4" the button goes down at offset 0, moves at offsets 1 to 4 reach
        // x 25, 50, 75 and 100, and the release comes at offset 5. The count is at least 1, so the
        // division below never has a zero divisor.
        addAt(0, InputEvent::MouseDown({}, button), from, from, 0.0f);
        for (int k = 1; k <= frames; ++k)
            addAt(k, InputEvent::MouseMove({}), from, to, static_cast<float>(k) / static_cast<float>(frames));
        addAt(frames + 1, InputEvent::MouseUp({}, button), to, to, 0.0f);
    } else if (action == "wheel") {
        add(0, InputEvent::Wheel({0.0f, p.Float("the scroll amount")}));
    } else if (action == "key") {
        const Key key = p.KeyArg();
        add(0, InputEvent::KeyDown(key));
        // The release comes a frame later, as with a tap; keydown and keyup give the halves
        // separately for a key that is held.
        add(1, InputEvent::KeyUp(key));
    } else if (action == "keydown") {
        add(0, InputEvent::KeyDown(p.KeyArg()));
    } else if (action == "keyup") {
        add(0, InputEvent::KeyUp(p.KeyArg()));
    } else if (action == "text") {
        add(0, InputEvent::Text(p.Quoted("the text")));
    } else if (action == "touch") {
        const std::string what = p.Word("the touch action (down, move, up or cancel)");
        const int finger = p.Int("the finger id", 0, 63);
        const int at = point("the finger");
        if (what == "down")
            addAt(0, InputEvent::TouchDown(finger, {}), at, at, 0.0f);
        else if (what == "move")
            addAt(0, InputEvent::TouchMove(finger, {}), at, at, 0.0f);
        else if (what == "up")
            addAt(0, InputEvent::TouchUp(finger, {}), at, at, 0.0f);
        else if (what == "cancel")
            addAt(0, InputEvent::TouchCancel(finger, {}), at, at, 0.0f);
        else
            p.Fail(fmt::format("unknown touch action {}; use down, move, up or cancel", Quote(what)));
    } else if (action == "expect") {
        ParseExpect(p, step);
    } else if (action == "quit") {
        // Quit, expect and screenshot set fields of the step and add no events.
        step.quit = true;
    } else if (action == "screenshot") {
        step.screenshot = p.Quoted("the file for the screenshot");
        if (step.screenshot.empty())
            p.Fail("the file for the screenshot is empty");
    } else {
        p.Fail(
            fmt::format("unknown action {}; use move, down, up, tap, drag, wheel, key, keydown, keyup, "
                        "text, touch, expect, screenshot or quit",
                        Quote(action)));
    }
    p.ExpectEnd();
}

}  // namespace

// The limit counts bytes of the text, without the quotes and dots. With limit 4 and a two-byte
// character at bytes 3 and 4, the cut moves back from 4 to 3 and leaves that character out whole.
std::string QuoteShort(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return fmt::format("\"{}\"", text);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    return fmt::format("\"{}...\"", text.substr(0, cut));
}

bool InputScriptStep::NamesObjects() const {
    for (const ScriptPoint& point : points)
        if (point.object)
            return true;
    return false;
}

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    // The test is <= so that a last line without a newline is still read; a final newline just
    // adds an empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // in an editor.
        ++lineNumber;
        start = end + 1;

        std::string where = fmt::format("{}:{}", sourceName, lineNumber);
        if (line.size() > kMaxLineBytes)
            throw InputScriptError(fmt::format("{}: the line is longer than {} bytes", where, kMaxLineBytes));
        // The parser gets its own copy of where, since the original is moved into the step while
        // the parser may still fail.
        LineParser p(line, where);
        if (p.empty())
            continue;
        InputScriptStep step;
        step.where = std::move(where);
        step.text = std::string(Trimmed(line));
        const std::string when = p.Word("frame or after");
        if (when == "frame") {
            step.frame = p.Int("the frame number", 1, kMaxFrame);
        } else if (when == "after") {
            step.signal = p.Quoted("the signal name");
            if (step.signal.empty())
                p.Fail("the signal name is empty");
            // The options come in a fixed order, xN before +N: "after battle x2 +30 tap 10 20"
            // means the second battle signal and a delay of 30 frames. No action word starts with
            // x or +, so one character is enough to tell them apart.
            if (p.PeekStartsWith('x')) {
                const std::string token = p.Word("the occurrence");
                step.occurrence = p.ParseInt(token.substr(1), "the occurrence after x", 1, 1'000'000);
            }
            if (p.PeekStartsWith('+')) {
                const std::string token = p.Word("the delay");
                step.delay = p.ParseInt(token.substr(1), "the delay after +", 0, kMaxFrame);
            }
        } else if (when == "expect") {
            // A line that opens with expect has no frame or signal to start from, so it is marked
            // as counting from the start and skips ParseAction.
            step.fromStart = true;
            ParseExpect(p, step);
            p.ExpectEnd();
            script.steps_.push_back(std::move(step));
            continue;
        } else {
            p.Fail(fmt::format(
                "a line starts with \"frame N\", \"after NAME\" or \"expect NAME within N\", not {}",
                Quote(when)));
        }
        ParseAction(p, step);
        script.steps_.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::LoadFile(const std::string& path) {
    // Non-blocking, so a named pipe in its place cannot hang the open before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw InputScriptError(
            fmt::format("cannot open the input script \"{}\": {}", path, std::strerror(errno)));
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw InputScriptError(fmt::format("the input script \"{}\" is not a regular file", path));
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; trying again loses nothing.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            throw InputScriptError(
                fmt::format("cannot read the input script \"{}\": {}", path, std::strerror(error)));
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // The path serves as the source name, so errors read as path:line.
    return Parse(text, path);
}

}  // namespace engine
