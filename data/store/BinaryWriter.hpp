#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace GameLib::Data {

// Writes the save container's primitive fields into a growing buffer: little-endian numbers
// and strings prefixed with their byte count in base 128 (lowest group first).
class BinaryWriter final {
public:
    // Throws std::length_error for a text longer than an int32 can count.
    void WriteString(std::string_view text);
    void WriteInt32(std::int32_t value);
    void WriteSingle(float value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
    std::vector<std::uint8_t> Take() noexcept { return std::move(bytes_); }

private:
    void WriteLittle32(std::uint32_t value);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace GameLib::Data
