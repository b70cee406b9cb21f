#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Text output that is safe inside a signal handler: no allocation, no locale, no stdio, only
// write(2) on a file descriptor. Text is gathered in a fixed buffer and written when the buffer
// fills or on Flush; what does not fit a line is cut, never overrun.
class SignalSafeWriter final {
public:
    explicit SignalSafeWriter(int fd) : fd_(fd) {}
    ~SignalSafeWriter() { Flush(); }
    SignalSafeWriter(const SignalSafeWriter&) = delete;
    SignalSafeWriter& operator=(const SignalSafeWriter&) = delete;

    SignalSafeWriter& Text(std::string_view text);
    SignalSafeWriter& Decimal(std::int64_t value);
    SignalSafeWriter& Hex(std::uintptr_t value);  // "0x" and lower-case digits
    SignalSafeWriter& Line() { return Text("\n"); }

    // Writes what is gathered; false when the descriptor refused some of it.
    bool Flush();
    bool failed() const { return failed_; }

    // The decimal digits of `value` (with a leading '-') into `out`, which holds at least
    // kDecimalCapacity characters; returns how many. No terminating NUL.
    static constexpr std::size_t kDecimalCapacity = 20;
    static std::size_t FormatDecimal(std::int64_t value, char* out);
    // Writes all of `size` bytes, retrying on EINTR and short writes.
    static bool WriteAll(int fd, const char* data, std::size_t size);

private:
    static constexpr std::size_t kCapacity = 1024;

    int fd_;
    char buffer_[kCapacity];
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace engine
