#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/events/EventListener.hpp"
#include "framework/net/ClientSocket/IProtocol.hpp"
#include "framework/net/Proxy.hpp"

namespace GameLib::Net {

// The game's way to the server client: status events logged and forwarded to the status
// callback, decoded Protocol Buffers messages re-dispatched under their type's member name
// ("Mobile", "Home", "Work"; a number outside the enumeration gives its digits), and the
// registry of message receivers. Main thread only.
class NetManager final {
public:
    NetManager() = delete;

    static inline std::function<void(std::string_view eventName, const Event::EventData& data)>
        GameSocketStatsCallBack;

    static void init();
    static void reset();
    static void quit();
    static void changeProtocol(std::shared_ptr<ClientSocket::IProtocol> pro);

    // The first receiver stored under a key stays; the registry owns it.
    static void addProxy(const std::string& key, std::unique_ptr<Proxy> p);
    static void removeProxy(const std::string& key);
    static Proxy* getProxy(const std::string& key);

    // `port` as text: none gives 0, text that is not an integer is a format error.
    static void connect(const std::string& ip, const std::optional<std::string>& port);
    static void sendMsg(const std::any& data);

private:
    static void connectFun(std::string_view eventName, const Event::EventData& data);
    static void jsonEventFun(std::string_view eventName, const Event::EventData& data);
    static void pbEvent(std::string_view eventName, const Event::EventData& data);

    static std::map<std::string, std::unique_ptr<Proxy>, std::less<>>& proxys();
};

}  // namespace GameLib::Net
