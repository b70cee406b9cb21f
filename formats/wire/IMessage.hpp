#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/wire/InputStream.hpp"
#include "formats/wire/OutputStream.hpp"

namespace GameLib::Wire {

class MessageDescriptor;

// What every generated message class offers to code that does not know its type (the
// socket codec, dump tools). The classes are final, so code that names the type calls
// these directly and nested messages are parsed and written without virtual calls.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual const MessageDescriptor& GetDescriptor() const = 0;

    // Reads fields until the end of the input (or of the current length limit) and merges
    // each into this message. Throws ParseError.
    virtual void MergeFrom(InputStream& input) = 0;

    // The exact number of bytes WriteTo writes. It also records the size of every nested
    // message in it for the write that follows, so a message is written by one thread at a time.
    virtual std::size_t CalculateSize() const = 0;

    // Writes the fields in ascending field-number order using the sizes that the last
    // CalculateSize recorded; WriteTo and ToByteArray run CalculateSize first.
    virtual void WriteToWithCachedSizes(OutputStream& output) const = 0;

    virtual bool Equals(const IMessage& other) const = 0;
    virtual std::size_t GetHashCode() const = 0;

    // A one-line JSON text of the message for diagnostics; default values are left out.
    virtual std::string ToString() const = 0;

    virtual std::unique_ptr<IMessage> CloneMessage() const = 0;

    // Writes the message; fails with std::length_error when the output has too little room.
    void WriteTo(OutputStream& output) const;

    // The message's bytes, allocated once at their exact size.
    std::vector<std::uint8_t> ToByteArray() const;

protected:
    IMessage() = default;
    IMessage(const IMessage&) = default;
    IMessage(IMessage&&) = default;
    IMessage& operator=(const IMessage&) = default;
    IMessage& operator=(IMessage&&) = default;
};

}  // namespace GameLib::Wire
