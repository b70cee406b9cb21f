#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/events/EventListener.hpp"

namespace GameLib::Net {

// A message receiver: it hears the events its getEventTypes() names (message type names such
// as "Home", or any other event) for as long as it lives.
//
// Made in two steps through Proxy::Create<T>(...): a constructor cannot reach the derived
// class's getEventTypes(), so the subscription happens right after construction. The names
// subscribed are remembered, so the destructor unsubscribes exactly those.
class Proxy {
public:
    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto proxy = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        proxy->init();
        return proxy;
    }

    void dispatchEvent(std::string_view type, const Event::EventData& args);

protected:
    Proxy() = default;
    // The event names this receiver handles; the same names every time.
    virtual std::vector<std::string> getEventTypes() const { return {}; }
    virtual void receive(std::string_view eventName, const Event::EventData& data) = 0;

    void init();
    void clear();

private:
    void onEvent(std::string_view eventName, const Event::EventData& data) { receive(eventName, data); }
    std::vector<std::string> subscribed_;
};

}  // namespace GameLib::Net
