#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace GameLib::Net::ClientSocket {

// A message protocol: the frame's sizes and magic, how a body becomes an event, and how a
// message becomes a whole frame (magic, big-endian body length, body).
class IProtocol {
public:
    virtual ~IProtocol() = default;
    virtual std::int64_t protocolHeader() const = 0;
    virtual std::int32_t headerLenght() const = 0;
    virtual std::int32_t bodySizeLength() const = 0;
    // Main thread: decodes one frame body and dispatches the result (or the decode error).
    virtual void decode(const std::vector<std::uint8_t>& buffer) = 0;
    // The whole frame for a message; a message of the wrong kind is an error to the caller.
    virtual std::vector<std::uint8_t> encode(const std::any& data) = 0;
};

// The magic both protocols use: the ASCII letters "jsonjson", most significant byte first.
inline constexpr std::int64_t kJsonJsonMagic = 0x6A736F6E6A736F6E;

// Builds magic + length + body with the framework's big-endian writers.
std::vector<std::uint8_t> BuildFrame(std::int64_t magic, std::span<const std::uint8_t> body);

// What "ProtocolDecodeError" carries.
struct ProtocolDecodeFailure {
    std::string message;
};

}  // namespace GameLib::Net::ClientSocket
