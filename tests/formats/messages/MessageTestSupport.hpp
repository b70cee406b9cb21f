/*
 * Converts between messages, raw bytes and readable hexadecimal text, so that tests can state wire
 * input and output literally. ParseHex turns text into bytes with Hex and hands them to the
 * message's parser; WrittenHex goes the other way, serialising a message and printing it with
 * ToHex.
 */
#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/wire/IMessage.hpp"

// Helpers of the message tests: bytes written as hexadecimal text ("0A 02 12 00").
namespace MessageTest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    // Holds the first digit of a pair, or -1 while none is pending. White space is skipped even
    // between two digits.
    int high = -1;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            continue;
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c)) != 0
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (digit < 0 || digit > 15) {
            throw std::invalid_argument("not a hex digit in test bytes");
        }
        if (high < 0) {
            high = digit;
        } else {
            // The first digit is the high half: "2A" gives 2 * 16 + 10 = 42.
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits in test bytes");
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Exactly one space between bytes and upper-case digits, the form expected strings must
        // have to match.
        if (!text.empty()) {
            text += ' ';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

inline std::string WrittenHex(const GameLib::Wire::IMessage& message) {
    return ToHex(message.ToByteArray());
}

template <class T>
T ParseHex(std::string_view hex) {
    return T::Parser().ParseFrom(Hex(hex));
}

inline Bytes Concat(const Bytes& a, const Bytes& b) {
    Bytes result = a;
    result.insert(result.end(), b.begin(), b.end());
    return result;
}

}  // namespace MessageTest
