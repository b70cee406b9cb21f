#include "framework/net/ClientSocket/GameClient.hpp"

#include <stdexcept>

#include "framework/events/EventCenter.hpp"
#include "framework/net/ClientSocket/GameSocketEvent.hpp"
#include "framework/thread/Loom.hpp"

namespace GameLib::Net::ClientSocket {

GameClient::GameClient() {
    _sock.OnConnectEvent = [this] { OnConnect(); };
    _sock.OnReciveEvent = [this](const std::uint8_t* bytes, std::int32_t count) { OnRecive(bytes, count); };
    _sock.OnSendEvent = [](std::int32_t) {};
}

GameClient::~GameClient() {
    _sock.close();
    _sock.OnConnectEvent = nullptr;
    _sock.OnReciveEvent = nullptr;
    _sock.OnSendEvent = nullptr;
}

void GameClient::setProtocol(std::shared_ptr<IProtocol> protocol) {
    std::lock_guard lock(protocolMutex_);
    protocol_ = std::move(protocol);
}

std::shared_ptr<IProtocol> GameClient::protocol() const {
    std::lock_guard lock(protocolMutex_);
    return protocol_;
}

void GameClient::startConnect(const std::string& ip, std::int32_t port) {
    if (!protocol())
        throw std::runtime_error("解析协议不能为空");
    _sock.connect(ip, port);
}

void GameClient::stop() {
    _sock.close();
}

void GameClient::sendMsg(const std::any& message) {
    std::shared_ptr<IProtocol> current = protocol();
    if (!current)
        throw std::runtime_error("解析协议不能为空");
    _sock.sendMsg(current->encode(message));
}

void GameClient::OnConnect() {
    // A new connection starts with an empty stream, so a frame cut off by the previous one
    // cannot stand in front of the new bytes. Same thread as OnRecive, so no lock.
    assembler_.reset();
    Loom::QueueOnMainThread(
        [] { Event::EventCenter::dispatchEvent(GameSocketEvent::GameSocketConnectSuccess); });
}

void GameClient::OnRecive(const std::uint8_t* bytes, std::int32_t length) {
    std::shared_ptr<IProtocol> current = protocol();
    if (!current)
        return;
    if (!assembler_)
        assembler_.emplace(current->protocolHeader(), current->headerLenght(), current->bodySizeLength(),
                           maxBodyLength_);
    bool sane =
        assembler_->Feed(bytes, static_cast<std::size_t>(length),
                         [this](std::vector<std::uint8_t> body) { toMainThreadCallDecode(std::move(body)); });
    if (!sane) {
        // A length no frame can have: nothing after it can be trusted, so the connection goes.
        assembler_.reset();
        _sock.abortConnection();
    }
}

void GameClient::toMainThreadCallDecode(std::vector<std::uint8_t> body) {
    Loom::QueueOnMainThread([this, body = std::move(body)] {
        // The protocol current when the action runs decodes it, as the client always did.
        if (std::shared_ptr<IProtocol> current = protocol())
            current->decode(body);
    });
}

}  // namespace GameLib::Net::ClientSocket
