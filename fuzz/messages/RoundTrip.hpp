#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "formats/wire/ParseError.hpp"

namespace MessageFuzz {

// Feeds arbitrary bytes to a root message's parser. Input that does not parse must fail
// with ParseError only; input that parses must write back in a canonical form that is
// stable (parse and write again gives the same bytes) and whose size CalculateSize
// predicts, and the copy, hash and text form must work on it.
template <class T>
int RoundTrip(const std::uint8_t* data, std::size_t size) {
    T message;
    try {
        message = T::Parser().ParseFrom(std::span<const std::uint8_t>(data, size));
    } catch (const GameLib::Wire::ParseError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = message.ToByteArray();
    if (written.size() != message.CalculateSize()) {
        std::abort();
    }
    const T again = T::Parser().ParseFrom(written);
    if (again.ToByteArray() != written) {
        std::abort();
    }
    const T copy = message.Clone();
    if (copy.ToByteArray() != written) {
        std::abort();
    }
    (void)message.GetHashCode();
    (void)message.ToString();
    return 0;
}

}  // namespace MessageFuzz
