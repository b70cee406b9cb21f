#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace GameLib::Utils {

// Idle objects kept by type, for any type with a parameterless constructor. The stack an
// object goes to is the type named at Release<T>, not the object's own run-time type.
// Objects are shared between the pool and its users and compared by identity. One thread
// at a time.
//
// Get(name) makes objects of a type known only by name; such a type is registered first:
//     ObjectPools::RegisterType<Bullet>("GameLib.GameEntity.Bullet");
class ObjectPools final {
public:
    ObjectPools() = delete;

    // Makes `name` resolve to T for Get(name); registering a name again replaces it.
    template <class T>
    static void RegisterType(std::string name) {
        RegisterFactory(std::move(name), typeid(T),
                        [] { return std::shared_ptr<void>(CreateInstance<T>()); });
    }

    // An idle object of the named type, or a new one. The name is logged first; a name that
    // resolves to no registered type throws std::invalid_argument. The result points at
    // the registered T.
    static std::shared_ptr<void> Get(std::string_view name);

    // An idle T, or a new one. Getting never adds a stack.
    template <class T>
    static std::shared_ptr<T> Get() {
        if (std::shared_ptr<void> idle = Pop(typeid(T)))
            return std::static_pointer_cast<T>(idle);
        return CreateInstance<T>();
    }

    // Keeps the object idle under T; an empty handle, or an object T's stack holds already,
    // changes nothing.
    template <class T>
    static void Release(const std::shared_ptr<T>& obj) {
        if (!obj)
            return;
        Push(typeid(T), obj);
    }

    // Drops T's stack and its idle objects, without any callback.
    template <class T>
    static void removeAll() {
        RemoveStack(typeid(T));
    }

    // Idle objects kept under T (0 without a stack), and whether T has a stack at all.
    template <class T>
    static std::size_t IdleCount() {
        return Idle(typeid(T));
    }
    template <class T>
    static bool HasStack() {
        return Contains(typeid(T));
    }

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    // `new` rather than make_shared so a pooled type may keep its constructor private and
    // befriend ObjectPools.
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        return std::shared_ptr<T>(new T());
    }

    static void RegisterFactory(std::string name, std::type_index type, Factory factory);
    static std::shared_ptr<void> Pop(std::type_index type);
    static void Push(std::type_index type, std::shared_ptr<void> obj);
    static void RemoveStack(std::type_index type);
    static std::size_t Idle(std::type_index type);
    static bool Contains(std::type_index type);
};

}  // namespace GameLib::Utils
