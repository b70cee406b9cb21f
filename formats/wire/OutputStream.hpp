/*
 * Encodes wire values by storing bytes at a cursor that moves forward through a buffer owned by
 * the caller. Varints and fixed-width values are the two basic forms; integers, lengths, strings
 * and floats are reduced to them. Nothing reports a lack of space, so the sizes computed
 * beforehand must match what is written.
 */
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace GameLib::Wire {

// A writer into a buffer whose size was computed exactly beforehand (CalculateSize), so
// the writes themselves are unchecked; debug builds assert that they stay inside it.
class OutputStream final {
public:
    OutputStream(std::uint8_t* data, std::size_t size) noexcept : ptr_(data), end_(data + size) {}

    std::size_t Remaining() const noexcept { return static_cast<std::size_t>(end_ - ptr_); }
    std::uint8_t* Position() const noexcept { return ptr_; }

    void WriteRawTag(std::uint8_t first) noexcept {
        assert(end_ - ptr_ >= 1);
        *ptr_++ = first;
    }
    // Takes a tag already encoded as a varint: field 16 with wire type 2 is 130, passed as 0x82,
    // 0x01.
    void WriteRawTag(std::uint8_t first, std::uint8_t second) noexcept {
        assert(end_ - ptr_ >= 2);
        ptr_[0] = first;
        ptr_[1] = second;
        ptr_ += 2;
    }

    // Emits seven bits at a time, lowest first, with the high bit set on every byte but the last.
    // 300 becomes AC 02: the cast keeps 0xAC of 0x1AC, and 300 >> 7 leaves 2. Zero still takes one
    // byte.
    void WriteVarint32(std::uint32_t value) noexcept {
        while (value >= 0x80) {
            assert(ptr_ < end_);
            *ptr_++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        assert(ptr_ < end_);
        *ptr_++ = static_cast<std::uint8_t>(value);
    }

    void WriteVarint64(std::uint64_t value) noexcept {
        while (value >= 0x80) {
            assert(ptr_ < end_);
            *ptr_++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        assert(ptr_ < end_);
        *ptr_++ = static_cast<std::uint8_t>(value);
    }

    // A negative value goes out sign-extended to 64 bits: ten bytes.
    void WriteInt32(std::int32_t value) noexcept {
        if (value >= 0) {
            WriteVarint32(static_cast<std::uint32_t>(value));
        } else {
            // Widening through int64 copies the sign into the upper half; casting straight to
            // unsigned would make -1 read back as 4294967295 in a 64-bit field.
            WriteVarint64(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        }
    }
    void WriteInt64(std::int64_t value) noexcept { WriteVarint64(static_cast<std::uint64_t>(value)); }
    void WriteBool(bool value) noexcept {
        assert(ptr_ < end_);
        *ptr_++ = value ? 1 : 0;
    }

    void WriteFloat(float value) noexcept { WriteLittle32(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) noexcept { WriteLittle64(std::bit_cast<std::uint64_t>(value)); }

    // Uses the 64-bit form so that no size_t is cut short; small lengths still take one byte.
    void WriteLength(std::size_t length) noexcept { WriteVarint64(length); }

    void WriteString(const std::string& value) noexcept {
        WriteLength(value.size());
        WriteBytes(value.data(), value.size());
    }

    void WriteBytes(const void* data, std::size_t size) noexcept {
        assert(static_cast<std::size_t>(end_ - ptr_) >= size);
        // An empty source may have a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (size != 0) {
            std::memcpy(ptr_, data, size);
        }
        ptr_ += size;
    }

    void WriteLittle32(std::uint32_t bits) noexcept {
        assert(end_ - ptr_ >= 4);
        // Shifting takes the low byte first whatever the host order, so 1.0f (0x3F800000) is
        // stored as 00 00 80 3F on either branch.
        if constexpr (std::endian::native == std::endian::big) {
            for (int i = 0; i < 4; ++i) {
                ptr_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
        } else {
            std::memcpy(ptr_, &bits, 4);
        }
        ptr_ += 4;
    }

    void WriteLittle64(std::uint64_t bits) noexcept {
        assert(end_ - ptr_ >= 8);
        if constexpr (std::endian::native == std::endian::big) {
            for (int i = 0; i < 8; ++i) {
                ptr_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
        } else {
            std::memcpy(ptr_, &bits, 8);
        }
        ptr_ += 8;
    }

private:
    std::uint8_t* ptr_;
    // One past the last writable byte; it serves the asserts and Remaining, and stops no write by
    // itself.
    std::uint8_t* end_;
};

}  // namespace GameLib::Wire
