/*
 * Supplies the per-key-type policy that MapField is built on: a 32-bit hash for its index, and the
 * tag, size, read and write steps for the key inside an entry. Size and Write must agree byte for
 * byte, since entry lengths are computed from one and filled by the other.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "formats/wire/InputStream.hpp"
#include "formats/wire/OutputStream.hpp"
#include "formats/wire/WireFormat.hpp"

namespace GameLib::Wire {

// How a map key type is hashed and how it goes on the wire inside a map entry (field 1).
template <class K>
struct MapKey;

template <>
struct MapKey<std::int32_t> {
    using Lookup = std::int32_t;
    static constexpr std::uint32_t kTag = MakeTag(1, WireType::Varint);  // 8
    // Invertible, so two int32 keys with equal hashes are equal keys.
    static constexpr bool kHashIdentifies = true;

    // Each step can be undone: a xor with the value's own right shift, or a multiplication by an
    // odd constant modulo 2^32. Changing a constant to an even one would make distinct keys
    // collide, and MapField would then treat them as equal.
    static std::uint32_t Hash(std::int32_t key) noexcept {
        auto x = static_cast<std::uint32_t>(key);
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return x;
    }
    static bool IsDefault(std::int32_t key) noexcept { return key == 0; }
    // The leading 1 is the tag, which fits one byte because 8 is below 0x80.
    static std::size_t Size(std::int32_t key) noexcept { return 1 + Int32Size(key); }
    static void Write(OutputStream& output, std::int32_t key) noexcept {
        output.WriteRawTag(static_cast<std::uint8_t>(kTag));
        output.WriteInt32(key);
    }
    static void Read(InputStream& input, std::int32_t& key) { key = input.ReadInt32(); }
};

template <>
struct MapKey<std::string> {
    using Lookup = std::string_view;
    static constexpr std::uint32_t kTag = MakeTag(1, WireType::LengthDelimited);  // 10
    // Different strings can share a hash, so MapField also compares the text.
    static constexpr bool kHashIdentifies = false;

    static std::uint32_t Hash(std::string_view key) noexcept {
        const std::size_t hash = std::hash<std::string_view>{}(key);
        // Widening first keeps the shift by 32 defined where size_t has only 32 bits.
        return static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
    }
    static bool IsDefault(const std::string& key) noexcept { return key.empty(); }
    static std::size_t Size(const std::string& key) noexcept { return 1 + LengthDelimitedSize(key.size()); }
    static void Write(OutputStream& output, const std::string& key) noexcept {
        output.WriteRawTag(static_cast<std::uint8_t>(kTag));
        output.WriteString(key);
    }
    static void Read(InputStream& input, std::string& key) { input.ReadString(key); }
};

}  // namespace GameLib::Wire
