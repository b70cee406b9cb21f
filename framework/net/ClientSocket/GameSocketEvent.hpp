#pragma once

#include <string_view>

namespace GameLib::Net::ClientSocket {

// Names of the events the socket client and the message protocols dispatch. One value
// differs from its constant's name on purpose: listeners subscribe to the value.
struct GameSocketEvent final {
    static constexpr std::string_view GameSocketConnectSuccess = "GameSocketConnectSuccess";
    static constexpr std::string_view GameSocketConnectFail = "GameSocketConnectFail";
    static constexpr std::string_view GameSocketDisconnectSuccess = "GameSocketDisconnectSuccess";
    static constexpr std::string_view ProtocolDecodeError = "ProtocolDecodeError";
    static constexpr std::string_view JsonProtocolDecode = "GameSocketJsonDecode";
    static constexpr std::string_view ProtobufProtocolDecode = "ProtobufProtocolDecode";
};

}  // namespace GameLib::Net::ClientSocket
