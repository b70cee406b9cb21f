/*
 * Parses the arguments, answers help and version requests itself, and otherwise runs one
 * WuxingGame under a headless or desktop host, whose Run result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "engine/core/Log.hpp"
#include "engine/host/DesktopHost.hpp"
#include "engine/host/Directories.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "startup/WuxingGame.hpp"

int main(int argc, char** argv) {
    CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Errors come first, so "--help --bogus" reports the unknown option and exits with 2 instead
    // of printing the help.
    if (!line.error.empty()) {
        std::fprintf(stderr, "wuxing-td: %s\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("wuxing-td %s\n", WX_VERSION);
        return 0;
    }
    if (line.verbose)
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);

    engine::Directories::Configure(line.dataDir, line.assetsDir);
    WuxingGame game;
    if (line.headless) {
        engine::HeadlessHost host(1.0f / 30.0f, line.inputScript);
        // A negative count means no --frames was given; the run is then capped at 1 << 30, or
        // 1,073,741,824 frames.
        return host.Run(game, line.frames < 0 ? 1 << 30 : line.frames);
    }
    engine::DesktopOptions options;
    options.frames = line.frames;
    options.width = line.width;
    options.height = line.height;
    options.screenshotPath = line.screenshot;
    options.inputScriptPath = line.inputScript;
    engine::DesktopHost host(options);
    return host.Run(game);
}
