#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/wire/WireFormat.hpp"

namespace GameLib::Wire {

// A reader over one byte array that the caller keeps alive. Every read is checked against
// the current limit (the end of the input or of the enclosing length-delimited field), and
// every length is checked against what remains before anything is allocated for it, so
// that no input can make the reader run past its bytes or exhaust memory. Failures throw
// ParseError.
class InputStream final {
public:
    explicit InputStream(std::span<const std::uint8_t> data) noexcept
        : ptr_(data.data()), limit_(data.data() + data.size()) {}
    InputStream(const void* data, std::size_t size) noexcept
        : ptr_(static_cast<const std::uint8_t*>(data)), limit_(ptr_ + size) {}

    // The next tag, or 0 at the end of the input or of the current length limit.
    std::uint32_t ReadTag() {
        if (ptr_ >= limit_) {
            return 0;
        }
        const std::uint32_t first = ptr_[0];
        if (first < 0x80) {
            if (first < 8) {
                ThrowInvalidTag();
            }
            ++ptr_;
            return first;
        }
        if (limit_ - ptr_ >= 2 && ptr_[1] < 0x80) {
            const std::uint32_t tag = (first & 0x7F) | (static_cast<std::uint32_t>(ptr_[1]) << 7);
            if (tag < 8) {
                ThrowInvalidTag();
            }
            ptr_ += 2;
            return tag;
        }
        return ReadTagSlow();
    }

    std::uint64_t ReadVarint64() {
        if (ptr_ < limit_ && ptr_[0] < 0x80) {
            return *ptr_++;
        }
        return ReadVarint64Slow();
    }

    // Values wider than 32 bits are truncated, as the encoding defines for int32.
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadVarint64()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadVarint64()); }
    bool ReadBool() { return ReadVarint64() != 0; }

    float ReadFloat() {
        Require(4);
        std::uint32_t bits = LoadLittle32(ptr_);
        ptr_ += 4;
        return std::bit_cast<float>(bits);
    }

    double ReadDouble() {
        Require(8);
        std::uint64_t bits = LoadLittle64(ptr_);
        ptr_ += 8;
        return std::bit_cast<double>(bits);
    }

    // A length prefix, checked to be non-negative and to fit in what remains.
    std::size_t ReadLength() {
        std::uint64_t length;
        if (ptr_ < limit_ && ptr_[0] < 0x80) {
            length = *ptr_++;
        } else {
            length = ReadVarint64Slow();
            if (length > 0x7FFFFFFFu) {
                ThrowNegativeLength();
            }
        }
        if (length > static_cast<std::uint64_t>(limit_ - ptr_)) {
            ThrowTruncated();
        }
        return static_cast<std::size_t>(length);
    }

    void ReadString(std::string& out) {
        const std::size_t length = ReadLength();
        out.assign(reinterpret_cast<const char*>(ptr_), length);
        ptr_ += length;
    }

    // Parses one length-delimited sub-message into `message` (merging into what it holds).
    template <class Message>
    void ReadMessage(Message& message) {
        const std::size_t length = ReadLength();
        const std::uint8_t* outer = PushLimit(length);
        EnterNested();
        message.MergeFrom(*this);
        --depth_;
        limit_ = outer;
    }

    // A repeated int32 field: both the packed block and the single-value form append.
    void ReadPackedInt32(std::vector<std::int32_t>& out);
    void ReadPackedFloat(std::vector<float>& out);

    // Skips the value of a field this message does not hold (or holds with another wire type).
    void SkipField(std::uint32_t tag);

    // Limits for a length-delimited block whose length was read and checked already.
    const std::uint8_t* PushLimit(std::size_t length) noexcept {
        const std::uint8_t* outer = limit_;
        limit_ = ptr_ + length;
        return outer;
    }
    void PopLimit(const std::uint8_t* outer) noexcept { limit_ = outer; }

    void EnterNested() {
        if (++depth_ > kMaxDepth) {
            ThrowTooDeep();
        }
    }
    void LeaveNested() noexcept { --depth_; }

    std::size_t Remaining() const noexcept { return static_cast<std::size_t>(limit_ - ptr_); }
    bool AtLimit() const noexcept { return ptr_ >= limit_; }

private:
    void Require(std::size_t count) const {
        if (static_cast<std::size_t>(limit_ - ptr_) < count) {
            ThrowTruncated();
        }
    }

    static std::uint32_t LoadLittle32(const std::uint8_t* p) noexcept {
        std::uint32_t value;
        std::memcpy(&value, p, 4);
        if constexpr (std::endian::native == std::endian::big) {
            value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
        }
        return value;
    }

    static std::uint64_t LoadLittle64(const std::uint8_t* p) noexcept {
        if constexpr (std::endian::native == std::endian::big) {
            return static_cast<std::uint64_t>(LoadLittle32(p)) |
                   (static_cast<std::uint64_t>(LoadLittle32(p + 4)) << 32);
        } else {
            std::uint64_t value;
            std::memcpy(&value, p, 8);
            return value;
        }
    }

    std::uint32_t ReadTagSlow();
    std::uint64_t ReadVarint64Slow();
    void Skip(std::size_t count);
    void SkipGroup(std::uint32_t fieldNumber);

    [[noreturn]] static void ThrowTruncated();
    [[noreturn]] static void ThrowInvalidTag();
    [[noreturn]] static void ThrowNegativeLength();
    [[noreturn]] static void ThrowTooDeep();

    const std::uint8_t* ptr_;
    const std::uint8_t* limit_;
    int depth_ = 0;
};

}  // namespace GameLib::Wire
