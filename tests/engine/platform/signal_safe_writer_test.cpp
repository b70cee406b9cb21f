/*
 * Checks the text SignalSafeWriter sends to a file descriptor. Most tests write into a pipe
 * through Written and compare everything read back; the last one uses a closed descriptor to see
 * the failure reported.
 */
#include "engine/platform/SignalSafeWriter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

// Everything written through a writer on a pipe, read back whole.
std::string Written(const std::function<void(SignalSafeWriter&)>& write) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    {
        // The callers do not flush, so buffered text has to go out when this scope destroys the
        // writer.
        SignalSafeWriter out(fds[1]);
        write(out);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    // Reading returns 0 only once the write end is closed. Nothing is read before that, so the
    // text must fit in the pipe; the longest here is 1804 bytes.
    while ((got = ::read(fds[0], buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    return text;
}

struct NumberCase {
    std::int64_t value;
    const char* text;
};

// The smallest value has no positive counterpart in 64 bits, so simply negating it would overflow.
TEST(SignalSafeWriterTest, DecimalsMatchTheUsualFormattingAtTheEdges) {
    const NumberCase cases[] = {{0, "0"},
                                {7, "7"},
                                {-1, "-1"},
                                {1700000000, "1700000000"},
                                {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
                                {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const NumberCase& c : cases)
        EXPECT_EQ(Written([&](SignalSafeWriter& out) { out.Decimal(c.value); }), c.text);
}

TEST(SignalSafeWriterTest, HexIsPrefixedAndLowerCase) {
    EXPECT_EQ(Written([](SignalSafeWriter& out) { out.Hex(0); }), "0x0");
    EXPECT_EQ(Written([](SignalSafeWriter& out) { out.Hex(0xDEADBEEFu); }), "0xdeadbeef");
    EXPECT_EQ(Written([](SignalSafeWriter& out) { out.Hex(std::numeric_limits<std::uintptr_t>::max()); }),
              "0x" + std::string(2 * sizeof(std::uintptr_t), 'f'));
}

TEST(SignalSafeWriterTest, TextLongerThanTheBufferArrivesWholeAndInOrder) {
    std::string longText;
    for (int i = 0; i < 900; ++i)
        longText += static_cast<char>('a' + i % 26);
    const std::string written =
        Written([&](SignalSafeWriter& out) { out.Text(longText).Line().Text(longText).Decimal(42).Line(); });
    EXPECT_EQ(written, longText + "\n" + longText + "42\n");
}

TEST(SignalSafeWriterTest, AClosedDescriptorIsReportedAsAFailure) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    ::close(fds[1]);
    // With both ends closed the write fails with an error. Closing only the read end would raise
    // SIGPIPE instead.
    SignalSafeWriter out(fds[1]);
    out.Text("lost");
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.failed());
}

}  // namespace
}  // namespace engine
