#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wx_test {

// A child that rewrites one file in a loop, SIGKILLed at random moments: after every kill the
// file must hold the content before the write in flight, or that write's content. The child is
// started as `program dir`; it continues the numbered contents it finds, prints "ready N" once
// it has read the file and "saved N" after each write of content N has returned, unbuffered.
struct KillLoop {
    std::string program;
    std::string dir;
    int kills = 0;
    // Each child runs from 0 to this long after its "ready" before the kill.
    int maxDelayMicroseconds = 0;
    // The number of the content the file holds now; none when it does not decode whole.
    std::function<std::optional<std::int32_t>()> contentNumber;
    // What a failure calls the file ("the save", "the map file").
    std::string fileName = "the file";
};

// Runs the rounds with the test's assertions; a fatal failure ends them, so call it inside
// ASSERT_NO_FATAL_FAILURE. The seed of the moments is printed and recorded; rerun one with
// WX_KILL_TEST_SEED=<seed>. At the end it prints how many kills fell between a write's rename
// and its report.
void RunKillLoop(const KillLoop& loop);

}  // namespace wx_test
