#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The constants and size rules of the Protocol Buffers encoding that the message
// classes and their streams share.
namespace GameLib::Wire {

enum class WireType : std::uint32_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

// Nested messages, map entries and skipped groups below the root; one more fails the parse.
inline constexpr int kMaxDepth = 64;

inline constexpr std::uint32_t MakeTag(std::uint32_t fieldNumber, WireType type) noexcept {
    return (fieldNumber << 3) | static_cast<std::uint32_t>(type);
}

inline constexpr WireType TagWireType(std::uint32_t tag) noexcept {
    return static_cast<WireType>(tag & 7);
}

inline constexpr std::uint32_t TagFieldNumber(std::uint32_t tag) noexcept {
    return tag >> 3;
}

inline constexpr std::size_t VarintSize64(std::uint64_t value) noexcept {
    // ceil(significant bits / 7) with at least one byte.
    return static_cast<std::size_t>((std::bit_width(value | 1) * 9 + 64) / 64);
}

inline constexpr std::size_t VarintSize32(std::uint32_t value) noexcept {
    return VarintSize64(value);
}

// A negative int32 is sign-extended to 64 bits on the wire, so it always takes ten bytes.
inline constexpr std::size_t Int32Size(std::int32_t value) noexcept {
    return value < 0 ? 10 : VarintSize32(static_cast<std::uint32_t>(value));
}

inline constexpr std::size_t Int64Size(std::int64_t value) noexcept {
    return VarintSize64(static_cast<std::uint64_t>(value));
}

inline constexpr std::size_t LengthDelimitedSize(std::size_t payload) noexcept {
    return VarintSize64(payload) + payload;
}

inline constexpr std::size_t TagSize(std::uint32_t fieldNumber) noexcept {
    return VarintSize32(MakeTag(fieldNumber, WireType::Varint));
}

// The wire form of a list field: the tag every element (or the packed block) goes under.
struct RepeatedCodec {
    std::uint32_t tag;
};

// The wire form of a map field: the entry's tag, and the key and value tags inside an entry.
struct MapCodec {
    std::uint32_t entryTag;
    std::uint32_t keyTag;
    std::uint32_t valueTag;
};

}  // namespace GameLib::Wire
