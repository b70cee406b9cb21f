#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace GameLib::GameEntity {

// Keeps the scene objects of finished effects, one last-in-first-out stack per object template
// path (compared exactly, letter case included), and hands them out again instead of making
// new ones. Callers switch an object on when they take it and off before they give it back; the
// pool itself never changes the active flag. Main thread only.
//
// A pooled object that other code destroys is dropped from its stack, never handed out again.
class EffectPool final {
public:
    EffectPool() = delete;

    // The most recently released live object for `key`, or a new top-level copy of the template
    // at `key` (active as the template is), recorded as a user of the template's bundle. A path
    // that the content does not hold throws from the bundle loader.
    static engine::GameObject& getEffect(const std::string& key);
    // Gives the object back under `key`. Releasing an object already pooled there does nothing.
    static void release(const std::string& key, engine::GameObject& obj);
    // Destroys every pooled object and empties the pool.
    static void clear();

    // Live objects pooled under `key` now.
    static std::size_t PooledCount(std::string_view key);
    // Live objects handed out under `key` and not given back: what a finished battle must
    // bring to 0 (a leak check on the pool). Objects destroyed while lent do not count.
    static std::size_t LentCount(std::string_view key);
    // The same two counts summed over every key: what a long run watches for growth.
    static std::size_t PooledTotal();
    static std::size_t LentTotal();
};

}  // namespace GameLib::GameEntity
