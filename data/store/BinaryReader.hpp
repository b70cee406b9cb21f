#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace GameLib::Data {

// Reads the save container's primitive fields from a byte array the caller keeps alive:
// little-endian numbers and strings prefixed with their byte count in base 128. Every read
// is checked against what remains; a failure throws DecodeError naming the field.
class BinaryReader final {
public:
    explicit BinaryReader(std::span<const std::uint8_t> data) noexcept : data_(data) {}

    // A byte count of at most five base-128 groups that fits a non-negative int32, then as
    // many bytes. The bytes are kept as they are, whatever their encoding.
    std::string ReadString(std::string_view field);
    std::int32_t ReadInt32(std::string_view field);
    float ReadSingle(std::string_view field);
    // Exactly `count` bytes.
    std::span<const std::uint8_t> ReadBytes(std::size_t count, std::string_view field);

    std::size_t position() const noexcept { return position_; }
    std::size_t remaining() const noexcept { return data_.size() - position_; }

private:
    std::uint32_t ReadLittle32(std::string_view field);
    std::int32_t Read7BitEncodedInt(std::string_view field);

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace GameLib::Data
