#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace GameLib::Data {

// A record that turns itself into bytes and back; a data store reads and writes its file
// through it without knowing the record's fields.
class IEncoding {
public:
    virtual ~IEncoding() = default;

    // The record's encoding. Throws when the record cannot be encoded; nothing is written then.
    virtual std::vector<std::uint8_t> MarshalBinary() const = 0;
    // Sets the record's fields from an encoding. Throws when the bytes do not decode; the
    // fields read before the failure keep what was read.
    virtual void UnmarshalBinary(std::span<const std::uint8_t> data) = 0;

protected:
    IEncoding() = default;
    IEncoding(const IEncoding&) = default;
    IEncoding& operator=(const IEncoding&) = default;
};

}  // namespace GameLib::Data
