/*
 * Runs shell command lines through popen, gathering their output and exit code.
 */
#include "tests/support/Process.hpp"

#include <stdio.h>
#include <sys/wait.h>

namespace wx_test {

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        // A single-quoted shell string cannot hold a quote, so the string is closed, an escaped
        // quote added and the string reopened: a'b becomes 'a'\''b'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

ProcessRun RunProcess(const std::string& command, bool mergeErrors) {
    ProcessRun run;
    FILE* pipe = ::popen((mergeErrors ? command + " 2>&1" : command).c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, read);
    // The output is read to its end first, so the child cannot block on a full pipe.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace wx_test
