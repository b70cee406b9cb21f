/*
 * Holds the non-template half of EventListener: wrapping a free function behind the invoke_
 * pointer that operator() calls, and the equality by which EventCenter::removeListener finds a
 * registration.
 */
#include "framework/events/EventListener.hpp"

namespace GameLib::Event {

EventListener::EventListener(Function function) : function_(function), invoke_(&InvokeFunction) {
    if (function == nullptr)
        throw std::invalid_argument("event listener function must not be null");
}

void EventListener::InvokeFunction(const EventListener& self, std::string_view eventName,
                                   const EventData& data) {
    self.function_(eventName, data);
}

bool operator==(const EventListener& a, const EventListener& b) {
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
        case EventListener::OwnerKind::None:
            return a.function_ == b.function_;
        case EventListener::OwnerKind::SceneObject:
            // The id, not the address: a new object may reuse a destroyed one's memory.
            if (a.ownerId_ != b.ownerId_)
                return false;
            break;
        case EventListener::OwnerKind::Plain:
            if (a.target_ != b.target_)
                return false;
            break;
    }
    // The type check must come first: sameMember_ reads both sides' bytes as a's member pointer
    // type, which fits b only when the types match.
    return *a.memberType_ == *b.memberType_ && a.sameMember_(a, b);
}

}  // namespace GameLib::Event
