#include "engine/input/InputScript.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

// Far beyond any run (about a year at 30 fps), and far from overflow when offsets are added.
constexpr int kMaxFrame = 1'000'000'000;
constexpr int kMaxDragFrames = 100'000;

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
    bool PeekStartsWith(char c) const {
        return !AtEnd() && !tokens_[next_].quoted && !tokens_[next_].text.empty() &&
               tokens_[next_].text[0] == c;
    }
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
        if (ec != std::errc() || end != token.data() + token.size())
            Fail(fmt::format("{} must be a whole number, not \"{}\"", what, token));
        if (value < min || value > max)
            Fail(fmt::format("{} must be between {} and {}, not {}", what, min, max, value));
        return value;
    }
    float Float(std::string_view what) {
        const std::string token = Word(what);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
            Fail(fmt::format("{} must be a number, not \"{}\"", what, token));
        return value;
    }
    Vector2 Point(std::string_view what) {
        const float x = Float(fmt::format("the x of {}", what));
        const float y = Float(fmt::format("the y of {}", what));
        return {x, y};
    }
    int OptionalButton() { return AtEnd() ? 0 : Int("the mouse button", 0, 2); }
    Key KeyArg() {
        const std::string name = Word("the key name");
        const std::optional<Key> key = KeyFromName(name);
        if (!key)
            Fail(fmt::format("unknown key \"{}\"; use names such as escape, return, space, a, 1, f1, left",
                             name));
        return *key;
    }
    void ExpectEnd() const {
        if (!AtEnd())
            Fail(fmt::format("unexpected \"{}\" at the end of the line", tokens_[next_].text));
    }

private:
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
            if (c == '#')
                return;  // a comment runs to the end of the line
            if (c == '"') {
                const size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos)
                    Fail("a quoted name has no closing quote");
                tokens_.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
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

void ParseAction(LineParser& p, InputScriptStep& step) {
    auto add = [&step](int offset, InputEvent event) { step.events.push_back({offset, std::move(event)}); };
    const std::string action = p.Word("the action");
    if (action == "move") {
        add(0, InputEvent::MouseMove(p.Point("the pointer")));
    } else if (action == "down" || action == "up" || action == "tap") {
        const Vector2 at = p.Point("the pointer");
        const int button = p.OptionalButton();
        if (action != "up")
            add(0, InputEvent::MouseDown(at, button));
        if (action != "down")
            add(action == "tap" ? 1 : 0, InputEvent::MouseUp(at, button));
    } else if (action == "drag") {
        const Vector2 from = p.Point("the start");
        const Vector2 to = p.Point("the end");
        const int frames = p.Int("the number of frames", 1, kMaxDragFrames);
        const int button = p.OptionalButton();
        add(0, InputEvent::MouseDown(from, button));
        for (int k = 1; k <= frames; ++k)
            add(k, InputEvent::MouseMove(
                       Vector2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(frames))));
        add(frames + 1, InputEvent::MouseUp(to, button));
    } else if (action == "wheel") {
        add(0, InputEvent::Wheel({0.0f, p.Float("the scroll amount")}));
    } else if (action == "key") {
        const Key key = p.KeyArg();
        add(0, InputEvent::KeyDown(key));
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
        const Vector2 at = p.Point("the finger");
        if (what == "down")
            add(0, InputEvent::TouchDown(finger, at));
        else if (what == "move")
            add(0, InputEvent::TouchMove(finger, at));
        else if (what == "up")
            add(0, InputEvent::TouchUp(finger, at));
        else if (what == "cancel")
            add(0, InputEvent::TouchCancel(finger, at));
        else
            p.Fail(fmt::format("unknown touch action \"{}\"; use down, move, up or cancel", what));
    } else if (action == "quit") {
        step.quit = true;
    } else {
        p.Fail(
            fmt::format("unknown action \"{}\"; use move, down, up, tap, drag, wheel, key, keydown, keyup, "
                        "text, touch or quit",
                        action));
    }
    p.ExpectEnd();
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;

        std::string where = fmt::format("{}:{}", sourceName, lineNumber);
        LineParser p(line, where);
        if (p.empty())
            continue;
        InputScriptStep step;
        step.where = std::move(where);
        step.text = std::string(line);
        const std::string when = p.Word("frame or after");
        if (when == "frame") {
            step.frame = p.Int("the frame number", 1, kMaxFrame);
        } else if (when == "after") {
            step.signal = p.Quoted("the signal name");
            if (step.signal.empty())
                p.Fail("the signal name is empty");
            if (p.PeekStartsWith('x')) {
                const std::string token = p.Word("the occurrence");
                step.occurrence = p.ParseInt(token.substr(1), "the occurrence after x", 1, 1'000'000);
            }
            if (p.PeekStartsWith('+')) {
                const std::string token = p.Word("the delay");
                step.delay = p.ParseInt(token.substr(1), "the delay after +", 0, kMaxFrame);
            }
        } else {
            p.Fail(fmt::format("a line starts with \"frame N\" or \"after NAME\", not \"{}\"", when));
        }
        ParseAction(p, step);
        script.steps_.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputScriptError(fmt::format("cannot open the input script \"{}\"", path));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
