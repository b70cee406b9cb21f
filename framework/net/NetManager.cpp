/*
 * Connects the game to the single GameClient through static functions and EventCenter listeners.
 * init subscribes the handlers and installs the Protocol Buffers protocol, so it has to run before
 * status events or decoded messages can arrive here. Outgoing calls pass straight to the client.
 * Incoming messages are dispatched a second time under a name taken from their type, which lets
 * receivers subscribe to one kind of message.
 */
#include "framework/net/NetManager.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/net/ClientSocket/GameClient.hpp"
#include "framework/net/ClientSocket/GameSocketEvent.hpp"
#include "framework/net/ClientSocket/JsonGameMsg.hpp"
#include "framework/net/ClientSocket/ProtobufProtocol.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"

namespace GameLib::Net {

using ClientSocket::GameClient;
using ClientSocket::GameSocketEvent;
using Event::EventCenter;
using ProtobufGameMsg = ::GameLib::Net::ProtobufProtocol::ProtobufGameMsg;

// A function-local static is built on first use, so the registry is ready even when it is called
// during another file's static initialisation.
std::map<std::string, std::unique_ptr<Proxy>, std::less<>>& NetManager::proxys() {
    static std::map<std::string, std::unique_ptr<Proxy>, std::less<>> registry;
    return registry;
}

void NetManager::init() {
    EventCenter::addListener(GameSocketEvent::GameSocketConnectSuccess, &NetManager::connectFun);
    EventCenter::addListener(GameSocketEvent::GameSocketConnectFail, &NetManager::connectFun);
    EventCenter::addListener(GameSocketEvent::GameSocketDisconnectSuccess, &NetManager::connectFun);
    EventCenter::addListener(GameSocketEvent::ProtobufProtocolDecode, &NetManager::pbEvent);
    GameClient::Instance().setProtocol(std::make_shared<ClientSocket::ProtobufProtocol>());
}

// Removes the same event and handler pairs that init added, so the two lists must be kept in step.
// Clearing the registry destroys the receivers it owns; the client's protocol and the status
// callback are left as they are.
void NetManager::reset() {
    EventCenter::removeListener(GameSocketEvent::GameSocketConnectSuccess, &NetManager::connectFun);
    EventCenter::removeListener(GameSocketEvent::GameSocketConnectFail, &NetManager::connectFun);
    EventCenter::removeListener(GameSocketEvent::GameSocketDisconnectSuccess, &NetManager::connectFun);
    EventCenter::removeListener(GameSocketEvent::ProtobufProtocolDecode, &NetManager::pbEvent);
    proxys().clear();
}

void NetManager::quit() {
    GameClient::Instance().stop();
}

void NetManager::changeProtocol(std::shared_ptr<ClientSocket::IProtocol> pro) {
    GameClient::Instance().setProtocol(std::move(pro));
}

// When the key is taken, try_emplace stores nothing and the new receiver is destroyed as p goes
// out of scope.
void NetManager::addProxy(const std::string& key, std::unique_ptr<Proxy> p) {
    proxys().try_emplace(key, std::move(p));
}

void NetManager::removeProxy(const std::string& key) {
    proxys().erase(key);
}

// The pointer is borrowed: it dangles once removeProxy or reset drops the entry.
Proxy* NetManager::getProxy(const std::string& key) {
    auto it = proxys().find(key);
    return it == proxys().end() ? nullptr : it->second.get();
}

void NetManager::connect(const std::string& ip, const std::optional<std::string>& port) {
    std::int32_t value = 0;
    if (port) {
        const std::string& text = *port;
        // from_chars accepts neither leading spaces nor a plus sign, and stops at the first
        // character that does not fit. "8080" gives 8080, "80a" leaves end short of the text's
        // end, and an empty text sets ec; the last two both throw. The port range is checked
        // later, in GameSocket::connect.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("the port \"" + text + "\" is not a whole number");
    }
    GameClient::Instance().startConnect(ip, value);
}

void NetManager::sendMsg(const std::any& data) {
    GameClient::Instance().sendMsg(data);
}

void NetManager::connectFun(std::string_view eventName, const Event::EventData& data) {
    engine::Log::Debug(eventName);
    // The callback is optional, and calling an empty std::function would throw.
    if (GameSocketStatsCallBack)
        GameSocketStatsCallBack(eventName, data);
}

void NetManager::jsonEventFun(std::string_view eventName, const Event::EventData& data) {
    engine::Log::Debug(eventName);
    if (const auto* message = std::any_cast<ClientSocket::JsonGameMsg>(&data))
        engine::Log::Debug(std::to_string(message->msgID));
}

// The original event data is passed on unchanged, so a listener for the type name receives the
// whole ProtobufGameMsg. Data of another type is logged by event name and goes no further.
void NetManager::pbEvent(std::string_view eventName, const Event::EventData& data) {
    engine::Log::Debug(eventName);
    const auto* message = std::any_cast<ProtobufGameMsg>(&data);
    if (!message)
        return;
    std::string typeName(::GameLib::Net::ProtobufProtocol::GameMsgTypeMemberName(message->MsgType()));
    // A number outside the enumeration is kept when parsed; its digits name the event.
    if (typeName.empty())
        typeName = std::to_string(static_cast<std::int32_t>(message->MsgType()));
    engine::Log::Debug("广播服务器消息:" + typeName);
    EventCenter::dispatchEvent(typeName, data);
}

}  // namespace GameLib::Net

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::Net::NetManager", [] {
        GameLib::Net::NetManager::reset();
        // reset does not touch the callback, so it is cleared separately here.
        GameLib::Net::NetManager::GameSocketStatsCallBack = nullptr;
    });

}  // namespace
