/*
 * Gathers text in a fixed buffer and sends it with write(2). Decimal and Hex build their digits on
 * the stack and pass them to Text, which flushes only when the buffer is full and more has to go
 * in. The remainder waits for Flush, which the destructor also calls.
 */
#include "engine/platform/SignalSafeWriter.hpp"

#include <cerrno>

#include <unistd.h>

namespace engine {

SignalSafeWriter& SignalSafeWriter::Text(std::string_view text) {
    while (!text.empty()) {
        // With 1000 bytes gathered, a 30-byte text copies 24, flushes 1024 and leaves 6. If the
        // flush fails, the rest of the text is dropped.
        if (used_ == kCapacity && !Flush())
            return *this;
        const std::size_t room = kCapacity - used_;
        const std::size_t take = text.size() < room ? text.size() : room;
        for (std::size_t i = 0; i < take; ++i)
            buffer_[used_ + i] = text[i];
        used_ += take;
        text.remove_prefix(take);
    }
    return *this;
}

SignalSafeWriter& SignalSafeWriter::Decimal(std::int64_t value) {
    char text[kDecimalCapacity];
    return Text(std::string_view(text, FormatDecimal(value, text)));
}

std::size_t SignalSafeWriter::FormatDecimal(std::int64_t value, char* out) {
    // The longest value, -9223372036854775808, has 19 digits, which with the sign makes 20
    // characters.
    char digits[kDecimalCapacity];
    std::size_t count = 0;
    // Work on the negative side so the smallest int64 needs no special case.
    const bool negative = value < 0;
    std::int64_t rest = negative ? value : -value;
    do {
        // `rest` is never positive, so the remainder is 0 to -9 and subtracting it adds: -42
        // stores '2', then '4', and the loop below reverses them.
        digits[count++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    std::size_t length = 0;
    if (negative)
        out[length++] = '-';
    while (count > 0)
        out[length++] = digits[--count];
    return length;
}

SignalSafeWriter& SignalSafeWriter::Hex(std::uintptr_t value) {
    // Two digits per byte are the most a value needs; the do loop runs once for 0 and gives "0x0".
    char digits[2 * sizeof(std::uintptr_t)];
    std::size_t count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xFu];
        value >>= 4;
    } while (value != 0);
    char text[2 + sizeof(digits)];
    text[0] = '0';
    text[1] = 'x';
    for (std::size_t i = 0; i < count; ++i)
        text[2 + i] = digits[count - 1 - i];
    return Text(std::string_view(text, 2 + count));
}

bool SignalSafeWriter::Flush() {
    if (used_ == 0)
        return !failed_;
    if (!WriteAll(fd_, buffer_, used_))
        failed_ = true;
    // Emptied even after a failure: refused bytes are not retried, and failed_ stays set, so later
    // calls return false too.
    used_ = 0;
    return !failed_;
}

bool SignalSafeWriter::WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // No progress on a non-empty request counts as failure, otherwise the loop might never
        // end.
        if (written == 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace engine
