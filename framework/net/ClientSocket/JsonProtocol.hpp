#pragma once

#include "framework/net/ClientSocket/IProtocol.hpp"
#include "framework/net/ClientSocket/JsonGameMsg.hpp"

namespace GameLib::Net::ClientSocket {

// Bodies are UTF-8 JSON texts of a JsonGameMsg. Decoding dispatches "GameSocketJsonDecode"
// with the JsonGameMsg, or "ProtocolDecodeError" with a ProtocolDecodeFailure for a body
// that is not valid JSON or not a message object.
class JsonProtocol final : public IProtocol {
public:
    std::int64_t protocolHeader() const override { return protocolHeader_; }
    std::int32_t headerLenght() const override { return 8; }
    std::int32_t bodySizeLength() const override { return 4; }
    void decode(const std::vector<std::uint8_t>& buffer) override;
    // `data` holds a JsonGameMsg or an nlohmann::json value.
    std::vector<std::uint8_t> encode(const std::any& data) override;

    static JsonGameMsg Parse(std::string_view text);  // throws std::runtime_error

private:
    std::int64_t protocolHeader_ = kJsonJsonMagic;
};

}  // namespace GameLib::Net::ClientSocket
