/*
 * Implements the two type-independent ways to write a message; both measure it first and then let
 * the generated class write with the sizes just recorded.
 */
#include "formats/wire/IMessage.hpp"

#include <stdexcept>

namespace GameLib::Wire {

namespace {

// Lengths on the wire are signed 32-bit; a larger message could not be read back.
constexpr std::size_t kMaxMessageSize = 0x7FFFFFFF;

// Besides checking the limit, this call records the nested sizes that WriteToWithCachedSizes
// needs, so it cannot be left out.
std::size_t CheckedSize(const IMessage& message) {
    const std::size_t size = message.CalculateSize();
    if (size > kMaxMessageSize) {
        throw std::length_error("message larger than 2 GiB cannot be written");
    }
    return size;
}

}  // namespace

void IMessage::WriteTo(OutputStream& output) const {
    const std::size_t size = CheckedSize(*this);
    // Tested before the first byte goes out, so this failure leaves no partial message.
    if (output.Remaining() < size) {
        throw std::length_error("output buffer too small for the message");
    }
    WriteToWithCachedSizes(output);
}

std::vector<std::uint8_t> IMessage::ToByteArray() const {
    const std::size_t size = CheckedSize(*this);
    std::vector<std::uint8_t> bytes(size);
    OutputStream output(bytes.data(), bytes.size());
    WriteToWithCachedSizes(output);
    return bytes;
}

}  // namespace GameLib::Wire
