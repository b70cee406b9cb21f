#pragma once

#include <atomic>
#include <mutex>

namespace GameLib::Utils {

// Base of the plain singletons: `class GameClient : public Singleton<GameClient>`, reached
// through Singleton<GameClient>::Instance(). T needs a public parameterless constructor.
//
// The first Instance() makes the T; that is safe from any thread. Exactly one T is made per
// type even when several threads ask first at once, and a set instance is read without
// taking the lock. A constructor that throws leaves no instance behind: the exception
// reaches the caller and the next call tries again.
//
// The instance is never released. It lives to the end of the run on purpose, so that code
// running late in shut-down (static destructors, other threads) can still reach it.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // Acquire pairs with the release below: whoever sees the pointer sees a whole T.
        if (T* instance = s_Instance.load(std::memory_order_acquire))
            return *instance;
        std::lock_guard<std::mutex> guard(s_Lock);
        T* instance = s_Instance.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new T();
            s_Instance.store(instance, std::memory_order_release);
        }
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Both are constant-initialised, so no static-initialisation order can see them unmade.
    inline static std::atomic<T*> s_Instance{nullptr};
    inline static std::mutex s_Lock;
};

}  // namespace GameLib::Utils
