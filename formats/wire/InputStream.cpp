/*
 * Holds the out-of-line half of the reader: the multi-byte varint path behind the inline fast
 * paths of the header, packed blocks, skipping of unknown fields, and the throwing helpers.
 * Everything works on a shared cursor `ptr_` bounded by `limit_`, which packed blocks narrow for
 * their duration. Skipping recurses between SkipField and SkipGroup, with `depth_` bounding how
 * far.
 */
#include "formats/wire/InputStream.hpp"

#include <algorithm>

#include "formats/wire/ParseError.hpp"

namespace GameLib::Wire {

// Reached from ReadTag when the first two bytes do not complete a tag. The check below 8 is still
// needed here because an overlong encoding such as 80 80 00 decodes to 0, which callers would take
// for the end of the input.
std::uint32_t InputStream::ReadTagSlow() {
    const std::uint64_t tag = ReadVarint64Slow();
    if (tag > 0xFFFFFFFFu || tag < 8) {
        ThrowInvalidTag();
    }
    return static_cast<std::uint32_t>(tag);
}

std::uint64_t InputStream::ReadVarint64Slow() {
    // A local cursor is advanced and stored back only once the varint is complete, so a throw
    // leaves `ptr_` at its first byte.
    const std::uint8_t* p = ptr_;
    std::uint64_t result = 0;
    // Ten bytes carry 64 bits; the bits of the tenth byte above them are dropped.
    for (int shift = 0; shift < 70; shift += 7) {
        if (p >= limit_) {
            ThrowTruncated();
        }
        const std::uint8_t byte = *p++;
        // Low groups come first: AC 02 gives 0x2C, then 2 << 7, so 44 + 256 = 300.
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) {
            ptr_ = p;
            return result;
        }
    }
    throw ParseError("malformed varint: longer than ten bytes");
}

void InputStream::ReadPackedInt32(std::vector<std::int32_t>& out) {
    const std::size_t length = ReadLength();
    const std::uint8_t* end = ptr_ + length;
    // Every varint ends in exactly one byte below 0x80, so this counts the values of a
    // well-formed block; the block is bounded by the input, so is the reservation.
    const auto count = std::count_if(ptr_, end, [](std::uint8_t byte) { return byte < 0x80; });
    out.reserve(out.size() + static_cast<std::size_t>(count));
    // The narrowed limit makes a varint cut off at the end of the block throw instead of borrowing
    // bytes from the next field.
    const std::uint8_t* outer = PushLimit(length);
    while (ptr_ < end) {
        out.push_back(ReadInt32());
    }
    PopLimit(outer);
}

void InputStream::ReadPackedFloat(std::vector<float>& out) {
    const std::size_t length = ReadLength();
    if (length % 4 != 0) {
        throw ParseError("packed float block whose length is not a multiple of 4");
    }
    const std::size_t count = length / 4;
    const std::size_t first = out.size();
    out.resize(first + count);
    for (std::size_t i = 0; i < count; ++i) {
        // LoadLittle32 does no bounds check; ReadLength has already proved that the whole block
        // lies before the limit.
        out[first + i] = std::bit_cast<float>(LoadLittle32(ptr_ + 4 * i));
    }
    ptr_ += length;
}

void InputStream::Skip(std::size_t count) {
    Require(count);
    ptr_ += count;
}

void InputStream::SkipField(std::uint32_t tag) {
    switch (TagWireType(tag)) {
        case WireType::Varint:
            ReadVarint64();
            return;
        case WireType::Fixed64:
            Skip(8);
            return;
        case WireType::LengthDelimited:
            Skip(ReadLength());
            return;
        case WireType::StartGroup:
            SkipGroup(TagFieldNumber(tag));
            return;
        case WireType::EndGroup:
            // SkipGroup consumes the end tags of the groups it opened, so one arriving here closes
            // nothing.
            throw ParseError("end-group tag where no group started");
        case WireType::Fixed32:
            Skip(4);
            return;
    }
    throw ParseError("invalid wire type " + std::to_string(tag & 7));
}

void InputStream::SkipGroup(std::uint32_t fieldNumber) {
    // Groups can hold groups, so the depth count is what keeps hostile nesting from exhausting the
    // call stack.
    EnterNested();
    for (;;) {
        const std::uint32_t tag = ReadTag();
        // ReadTag returns 0 only at the limit, and a group must be closed by its own end tag
        // before that.
        if (tag == 0) {
            ThrowTruncated();
        }
        if (TagWireType(tag) == WireType::EndGroup) {
            // Field 3 opens with tag 27 and must close with tag 28; both shift down to 3.
            if (TagFieldNumber(tag) != fieldNumber) {
                throw ParseError("end-group tag does not match its start-group tag");
            }
            break;
        }
        SkipField(tag);
    }
    LeaveNested();
}

void InputStream::ThrowTruncated() {
    throw ParseError("truncated message: a field or length runs past the end of its input");
}

void InputStream::ThrowInvalidTag() {
    throw ParseError("invalid tag: field number 0");
}

void InputStream::ThrowNegativeLength() {
    throw ParseError("negative or oversized length");
}

void InputStream::ThrowTooDeep() {
    throw ParseError("messages nest deeper than " + std::to_string(kMaxDepth) + " levels");
}

}  // namespace GameLib::Wire
