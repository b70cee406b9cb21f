#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace GameLib::Utils {

// A stack of idle T with optional callbacks on get and release. The pool and its users
// share the objects, so an object handed out stays valid however often it is released;
// the pool only ever hands out objects it holds idle or has just made. One thread at a time.
template <class T>
class ObjectPool final {
public:
    using Handle = std::shared_ptr<T>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Objects this pool has made, whether idle or in use.
    std::int32_t countAll() const { return m_CountAll; }
    std::int32_t countActive() const { return m_CountAll - countInactive(); }
    std::int32_t countInactive() const { return static_cast<std::int32_t>(m_Stack.size()); }

    // The last released object, or a new one; the get callback sees it either way.
    Handle Get() {
        Handle element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        } else {
            element = std::make_shared<T>();
            ++m_CountAll;
        }
        if (m_ActionOnGet)
            m_ActionOnGet(*element);
        return element;
    }

    // Puts the object back unless it is idle already. Releasing the last released object
    // again is reported as an internal error; the stack stays as it was.
    void Release(const Handle& element) {
        // Nothing to keep: an empty handle would later be handed out by Get.
        if (!element)
            return;
        if (!m_Stack.empty() && m_Stack.back() == element)
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        // Identity, not value equality: the guard is against holding one object twice.
        if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end())
            return;
        if (m_ActionOnRelease)
            m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

    // Drops the idle objects and both callbacks. countAll keeps its value, so the dropped
    // objects count as active from then on.
    void clear() {
        m_Stack.clear();
        m_ActionOnGet = nullptr;
        m_ActionOnRelease = nullptr;
    }

private:
    std::vector<Handle> m_Stack;  // top at the back
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::int32_t m_CountAll = 0;
};

}  // namespace GameLib::Utils
