#pragma once

#include "framework/net/ClientSocket/IProtocol.hpp"

namespace GameLib::Net::ClientSocket {

// Bodies are ProtobufGameMsg messages. Decoding dispatches "ProtobufProtocolDecode" with the
// message (a ProtobufGameMsg), or "ProtocolDecodeError" with a ProtocolDecodeFailure.
class ProtobufProtocol final : public IProtocol {
public:
    std::int64_t protocolHeader() const override { return protocolHeader_; }
    std::int32_t headerLenght() const override { return 8; }
    std::int32_t bodySizeLength() const override { return 4; }
    void decode(const std::vector<std::uint8_t>& buffer) override;
    // `data` holds a ProtobufGameMsg, or a const GameLib::Wire::IMessage* for any other message.
    std::vector<std::uint8_t> encode(const std::any& data) override;

private:
    std::int64_t protocolHeader_ = kJsonJsonMagic;
};

}  // namespace GameLib::Net::ClientSocket
