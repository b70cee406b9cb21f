#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/ClientSocket/FrameAssembler.hpp"
#include "framework/net/ClientSocket/GameSocket.hpp"
#include "framework/net/ClientSocket/IProtocol.hpp"
#include "framework/utils/Singleton.hpp"

namespace GameLib::Net::ClientSocket {

// The game-server client: one socket, the incoming byte stream cut into frames, each
// frame's body decoded on the main thread by the current protocol, and messages sent as
// frames the protocol builds.
class GameClient final : public Utils::Singleton<GameClient> {
public:
    static constexpr std::int32_t receiveBufferCapacity = 4096;
    // Bodies longer than this close the connection with "GameSocketConnectFail" instead of
    // being allocated; a setting, so a server that needs more can have it.
    static constexpr std::int32_t kDefaultMaxBodyLength = 1 << 20;

    GameClient();
    ~GameClient();

    // Main thread. Without a protocol this fails with "解析协议不能为空".
    void startConnect(const std::string& ip, std::int32_t port);
    void stop();
    void sendMsg(const std::any& message);

    void setProtocol(std::shared_ptr<IProtocol> protocol);
    std::shared_ptr<IProtocol> protocol() const;
    // Takes effect from the next connection.
    void setMaxBodyLength(std::int32_t bytes) { maxBodyLength_ = bytes; }

    GameSocket& socket() { return _sock; }

private:
    void OnConnect();
    void OnRecive(const std::uint8_t* bytes, std::int32_t length);
    void toMainThreadCallDecode(std::vector<std::uint8_t> body);

    // Used only by the receive completion, which never overlaps itself; made per connection
    // from the protocol current when its first bytes arrive.
    std::optional<FrameAssembler> assembler_;
    GameSocket _sock;
    mutable std::mutex protocolMutex_;
    std::shared_ptr<IProtocol> protocol_;
    std::int32_t maxBodyLength_ = kDefaultMaxBodyLength;
};

}  // namespace GameLib::Net::ClientSocket
