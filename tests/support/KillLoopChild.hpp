#pragma once

// What a kill loop's child (KillLoop.hpp) uses to report; header-only, so that the child links
// only what it writes with.
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace wx_test {

// Prints one report line ("ready N", "saved N") straight to the standard output: unbuffered, so
// that what the parent reads after the kill is what had happened.
inline void ReportToKillLoop(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

}  // namespace wx_test
