#pragma once

#include <optional>
#include <string>
#include <vector>

// The executable's options. Parsing never exits; main decides what to print.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool verbose = false;
    int frames = -1;   // -1: run until quit
    int width = 1280;  // the window's size (--window WxH)
    int height = 720;
    std::string dataDir;      // empty: the default persistent-data directory
    std::string assetsDir;    // empty: the installed or build assets
    std::string screenshot;   // empty: none
    std::string inputScript;  // empty: the mouse and keyboard (or nothing, headless)
    std::string error;        // set when the arguments make no sense

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
