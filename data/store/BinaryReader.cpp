/*
 * Decodes primitive fields in the order the caller asks for them, moving one offset, position_,
 * forward through a borrowed byte array. Each read tests its size against remaining() before it
 * touches the data, so the offset never passes the end and remaining() cannot wrap. Numbers go
 * through ReadLittle32; a string takes its byte count from Read7BitEncodedInt, then its content
 * from ReadBytes.
 */
#include "data/store/BinaryReader.hpp"

#include <fmt/format.h>

#include <bit>

#include "data/store/DecodeError.hpp"

namespace GameLib::Data {

std::uint32_t BinaryReader::ReadLittle32(std::string_view field) {
    if (remaining() < 4)
        throw DecodeError(
            fmt::format("{}: 4 bytes needed at offset {}, {} left", field, position_, remaining()));
    std::uint32_t value = 0;
    // The bytes 78 56 34 12 give 0x12345678. The widening cast comes before the shift, since a
    // promoted int shifted by 24 could reach its sign bit.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(data_[position_ + i]) << (8 * i);
    position_ += 4;
    return value;
}

std::int32_t BinaryReader::Read7BitEncodedInt(std::string_view field) {
    const std::size_t start = position_;
    std::uint32_t value = 0;
    for (int group = 0; group < 5; ++group) {
        if (remaining() == 0)
            throw DecodeError(fmt::format("{}: the length at offset {} runs past the end", field, start));
        const std::uint8_t byte = data_[position_++];
        // The fifth group holds the top four bits of 32; anything above them is no int32.
        if (group == 4 && byte > 0x0F)
            throw DecodeError(
                fmt::format("{}: the length at offset {} is not a valid base-128 number", field, start));
        // Lowest group first: AC 02 gives 0x2C, then 2 << 7, in all 300.
        value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0)
            return static_cast<std::int32_t>(value);
    }
    throw DecodeError(
        fmt::format("{}: the length at offset {} is not a valid base-128 number", field, start));
}

std::string BinaryReader::ReadString(std::string_view field) {
    const std::size_t start = position_;
    const std::int32_t length = Read7BitEncodedInt(field);
    // The groups FF FF FF FF 0F decode to -1, which the cast to size_t below would turn into a
    // huge count.
    if (length < 0)
        throw DecodeError(fmt::format("{}: negative length {} at offset {}", field, length, start));
    const std::span<const std::uint8_t> bytes = ReadBytes(static_cast<std::size_t>(length), field);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::int32_t BinaryReader::ReadInt32(std::string_view field) {
    return static_cast<std::int32_t>(ReadLittle32(field));
}

float BinaryReader::ReadSingle(std::string_view field) {
    return std::bit_cast<float>(ReadLittle32(field));
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count, std::string_view field) {
    // Comparing with what is left, not testing position_ + count, avoids a sum that could wrap.
    if (count > remaining())
        throw DecodeError(fmt::format("{}: {} bytes stated at offset {}, only {} left", field, count,
                                      position_, remaining()));
    const std::span<const std::uint8_t> bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
}

}  // namespace GameLib::Data
