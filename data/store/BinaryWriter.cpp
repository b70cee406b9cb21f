/*
 * Appends each field to the end of one byte buffer, so the order of calls is the layout a reader
 * must follow. Both number writers pass their bit pattern to WriteLittle32, which puts the lowest
 * byte first.
 */
#include "data/store/BinaryWriter.hpp"

#include <bit>
#include <limits>
#include <stdexcept>

namespace GameLib::Data {

void BinaryWriter::WriteLittle32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("a save text longer than 2^31 - 1 bytes");
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, with 0x80 set while more follow: 300 becomes AC 02, and 0 still
    // writes one byte.
    while (length >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteLittle32(static_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteSingle(float value) {
    WriteLittle32(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace GameLib::Data
