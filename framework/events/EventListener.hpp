#pragma once

#include <any>
#include <concepts>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.hpp"

namespace GameLib::Event {

// What an event carries: empty for null, or a std::string (screen key, reward key), an int,
// a bool, an enum value (BuffType), a point (engine::Vector2/Vector3) or a pointer to any
// object (a tower, an info record). Listeners read it with std::any_cast and must expect
// the empty case.
using EventData = std::any;

// An event name as the three EventCenter operations take it. It exists so that a null C
// string can be refused with an argument error before anything changes, while string
// literals, std::string and std::string_view still convert implicitly.
class EventName final {
public:
    EventName(const char* name) : name_(Checked(name)) {}
    EventName(std::string_view name) : name_(name) {}
    EventName(const std::string& name) : name_(name) {}

    std::string_view view() const { return name_; }

private:
    static std::string_view Checked(const char* name) {
        if (name == nullptr)
            throw std::invalid_argument("event name must not be null");
        return name;
    }

    std::string_view name_;
};

// One registration: the function to call and the object it is called on. Two listeners are
// equal when they call the same function on the same object, so a listener made anew from
// the same owner and member removes the one registered before.
//
// Owners come in three kinds:
//  - none: a free (or static member) function, for the static classes;
//  - a scene object (anything derived from engine::Object): it is held by its ObjectId and
//    skipped, never called, once the object is destroyed;
//  - a plain object: held by address; it must remove its listeners before it is destroyed.
class EventListener final {
public:
    using Function = void (*)(std::string_view eventName, const EventData& data);
    template <class C>
    using Member = void (C::*)(std::string_view eventName, const EventData& data);

    explicit EventListener(Function function);

    template <class O, class C>
    requires std::derived_from<O, C> EventListener(O& owner, Member<C> member) {
        if (member == nullptr)
            throw std::invalid_argument("event listener member must not be null");
        C& target = owner;
        target_ = static_cast<void*>(&target);
        if constexpr (std::derived_from<O, engine::Object>) {
            kind_ = OwnerKind::SceneObject;
            ownerId_ = static_cast<const engine::Object&>(owner).Id();
        } else {
            kind_ = OwnerKind::Plain;
        }
        memberType_ = &typeid(Member<C>);
        static_assert(sizeof(Member<C>) <= kMemberSize, "member function pointer too large for a listener");
        static_assert(std::is_trivially_copyable_v<Member<C>>);
        std::memcpy(member_, &member, sizeof(member));
        invoke_ = &InvokeMember<C>;
        sameMember_ = &SameMember<C>;
    }

    // True unless the owner is a scene object that has been destroyed.
    bool IsOwnerAlive() const { return kind_ != OwnerKind::SceneObject || engine::Object::IsAlive(ownerId_); }

    // Calls the function; a listener whose scene object is gone is skipped.
    void operator()(std::string_view eventName, const EventData& data) const {
        if (!IsOwnerAlive())
            return;
        invoke_(*this, eventName, data);
    }

    friend bool operator==(const EventListener& a, const EventListener& b);

private:
    enum class OwnerKind : unsigned char { None, SceneObject, Plain };
    using Invoke = void (*)(const EventListener&, std::string_view, const EventData&);
    using MemberEquals = bool (*)(const EventListener&, const EventListener&);
    // Itanium ABI member function pointers are two words, whatever the class.
    static constexpr std::size_t kMemberSize = 2 * sizeof(void*);

    static void InvokeFunction(const EventListener& self, std::string_view eventName, const EventData& data);

    template <class C>
    static Member<C> MemberOf(const EventListener& self) {
        Member<C> member;
        std::memcpy(&member, self.member_, sizeof(member));
        return member;
    }
    template <class C>
    static void InvokeMember(const EventListener& self, std::string_view eventName, const EventData& data) {
        (static_cast<C*>(self.target_)->*MemberOf<C>(self))(eventName, data);
    }
    // Only called once both sides are known to hold a Member<C>.
    template <class C>
    static bool SameMember(const EventListener& a, const EventListener& b) {
        return MemberOf<C>(a) == MemberOf<C>(b);
    }

    OwnerKind kind_ = OwnerKind::None;
    engine::ObjectId ownerId_;
    void* target_ = nullptr;
    Function function_ = nullptr;
    const std::type_info* memberType_ = nullptr;
    alignas(void*) unsigned char member_[kMemberSize] = {};
    Invoke invoke_ = nullptr;
    MemberEquals sameMember_ = nullptr;
};

}  // namespace GameLib::Event
