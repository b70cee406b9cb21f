#pragma once

#include <string>

namespace wx_test {

struct ProcessRun {
    int exitCode = -1;   // -1 when the process did not exit normally (or could not start)
    std::string output;  // what it printed on its standard output (and error, when merged)
};

// Quotes one argument for the shell.
std::string Quote(const std::string& argument);

// Runs a shell command line and waits for it. With `mergeErrors`, the standard error is read
// with the standard output; otherwise it goes where the command line sends it.
ProcessRun RunProcess(const std::string& command, bool mergeErrors = true);

}  // namespace wx_test
