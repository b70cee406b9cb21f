/*
 * Subscribes a receiver to the event names it declares and unsubscribes it again on clear or
 * destruction.
 */
#include "framework/net/Proxy.hpp"

#include "framework/events/EventCenter.hpp"

namespace GameLib::Net {

using Event::EventCenter;

Proxy::~Proxy() {
    clear();
}

void Proxy::init() {
    // Dropping earlier subscriptions first keeps a repeated init from registering onEvent twice.
    clear();
    // The list is stored so that clear removes exactly these names.
    subscribed_ = getEventTypes();
    for (const std::string& name : subscribed_)
        EventCenter::addListener(name, *this, &Proxy::onEvent);
}

void Proxy::clear() {
    for (const std::string& name : subscribed_)
        EventCenter::removeListener(name, *this, &Proxy::onEvent);
    subscribed_.clear();
}

void Proxy::dispatchEvent(std::string_view type, const Event::EventData& args) {
    EventCenter::dispatchEvent(type, args);
}

}  // namespace GameLib::Net
