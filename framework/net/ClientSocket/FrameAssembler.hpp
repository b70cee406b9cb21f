#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GameLib::Net::ClientSocket {

// Cuts a byte stream into frame bodies: an 8-byte magic, a big-endian signed length, the
// body. Bytes before a magic are skipped one at a time; a frame whose body has not fully
// arrived waits for more bytes. Between calls only the unconsumed tail is kept.
class FrameAssembler final {
public:
    FrameAssembler(std::int64_t magic, int headerLength, int sizeLength, std::int32_t maxBodyLength)
        : magic_(magic), headerLength_(headerLength), sizeLength_(sizeLength), maxBodyLength_(maxBodyLength) {
        buffer_.reserve(4096);
    }

    // Appends the bytes and hands every complete body to onBody, in order. Returns false when
    // a frame states a negative length or one above the cap: the stream can't be trusted and
    // is dropped.
    template <class OnBody>
    bool Feed(const std::uint8_t* bytes, std::size_t count, OnBody&& onBody) {
        buffer_.insert(buffer_.end(), bytes, bytes + count);
        const std::size_t header = static_cast<std::size_t>(headerLength_ + sizeLength_);
        std::size_t position = 0;
        while (buffer_.size() - position >= header) {
            const std::uint8_t* at = buffer_.data() + position;
            if (ReadBigEndian(at, headerLength_) != magic_) {
                ++position;
                continue;
            }
            std::int64_t length = ReadBigEndian(at + headerLength_, sizeLength_);
            if (length < 0 || length > maxBodyLength_) {
                buffer_.clear();
                return false;
            }
            std::size_t frame = header + static_cast<std::size_t>(length);
            if (buffer_.size() - position < frame)
                break;
            onBody(std::vector<std::uint8_t>(at + header, at + frame));
            position += frame;
        }
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position));
        return true;
    }

    void Clear() { buffer_.clear(); }
    std::size_t Buffered() const { return buffer_.size(); }
    void SetMaxBodyLength(std::int32_t bytes) { maxBodyLength_ = bytes; }

    static std::int64_t ReadBigEndian(const std::uint8_t* bytes, int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes[i];
        if (count < 8 && (bytes[0] & 0x80))
            value |= ~std::uint64_t{0} << (count * 8);  // sign-extend
        return static_cast<std::int64_t>(value);
    }

private:
    std::int64_t magic_;
    int headerLength_;
    int sizeLength_;
    std::int32_t maxBodyLength_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace GameLib::Net::ClientSocket
