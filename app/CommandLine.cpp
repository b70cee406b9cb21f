/*
 * Turns the argument list into a CommandLine value and supplies the help text. Parse walks the
 * arguments once from left to right; flags set a bool, while the other options take the next
 * argument as their value and step over it. The first bad argument fills error and ends parsing
 * with the fields set so far left in place, so a caller has to look at error before it uses
 * anything else.
 */
#include "app/CommandLine.hpp"

#include <charconv>

namespace {

// Accepts a whole non-negative decimal number with nothing around it: "30" passes, while "",
// "30fps", " 30", "+30" and a value too large for int fail. out can change even on failure, since
// "-5" is stored before the sign test rejects it.
bool ParseCount(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// "1920x1080", each side between 1 and 16384 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // Parsing into locals keeps width and height untouched when either side is bad.
    int w = 0, h = 0;
    // For "800x600" x is 3, giving "800" and "600". In "800x" the right half is empty and in
    // "800x600x2" it is "600x2"; ParseCount refuses both.
    if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "-v" || arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--frames") {
            // The bounds test comes first, as it keeps args[i + 1] from being read past the end
            // when the option is the last argument.
            if (i + 1 >= args.size() || !ParseCount(args[i + 1], line.frames)) {
                line.error = "--frames needs a whole number of frames, e.g. --frames 30";
                return line;
            }
            ++i;
        } else if (arg == "--window") {
            if (i + 1 >= args.size() || !ParseSize(args[i + 1], line.width, line.height)) {
                line.error = "--window needs a size in pixels, e.g. --window 1920x1080";
                return line;
            }
            ++i;
        } else if (arg == "--data-dir" || arg == "--assets-dir" || arg == "--screenshot" ||
                   arg == "--input-script") {
            // A value that looks like an option is a forgotten value, not a strange file name.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                line.error =
                    arg + (arg == "--screenshot"     ? " needs a file name, e.g. --screenshot shot.png"
                           : arg == "--input-script" ? " needs a file name, e.g. --input-script taps.txt"
                                                     : " needs a directory, e.g. " + arg + " /tmp/wuxing");
                return line;
            }
            // screenshot is the fall-through, so an option added to the condition above needs its
            // own case here or its value lands in screenshot.
            std::string& target = arg == "--data-dir"       ? line.dataDir
                                  : arg == "--assets-dir"   ? line.assetsDir
                                  : arg == "--input-script" ? line.inputScript
                                                            : line.screenshot;
            target = args[++i];
        } else {
            line.error = "unknown option '" + arg + "' (see --help)";
            return line;
        }
    }
    // Checked after the loop so that the two options clash in either order.
    if (line.headless && !line.screenshot.empty())
        line.error =
            "--screenshot needs the window: drop --headless (SDL_VIDEODRIVER=offscreen draws without a "
            "display)";
    return line;
}

// Returns a string literal, so the caller frees nothing. The default size in the text repeats the
// initial width and height of CommandLine and has to change with them.
const char* CommandLine::Usage() {
    return "Usage: wuxing-td [options]\n"
           "Defend the castle against waves of monsters with towers of the five elements.\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window (for tests and simulations)\n"
           "  --frames N          stop after N frames\n"
           "  --window WxH        open the window at W by H pixels (default 1280x720)\n"
           "  --screenshot FILE   write the last frame to FILE as a PNG (needs the window)\n"
           "  --data-dir DIR      keep saves and downloads in DIR\n"
           "                      (default: $XDG_DATA_HOME/wuxing-td or ~/.local/share/wuxing-td)\n"
           "  --assets-dir DIR    read the packed content from DIR\n"
           "  --input-script FILE play the taps, drags and keys of FILE instead of the mouse and keyboard\n"
           "  -v, --verbose       show the game's debug log on the terminal\n"
           "  --version           print the version and exit\n"
           "  -h, --help          print this help and exit\n";
}
