/*
 * Recycles effect objects through two maps with the same keys: one holds the objects waiting for
 * reuse, the other those handed out. getEffect moves an object from the first to the second, or
 * instantiates the template when no live one waits, and release moves it back. Both maps hold
 * engine::Ref handles, so an object destroyed elsewhere is noticed when its entry is looked at.
 */
#include "framework/assets/EffectPool.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/AssetBundleLoader.hpp"

namespace GameLib::GameEntity {
namespace {

using Stack = std::vector<engine::Ref<engine::GameObject>>;

// Built on first use, so the map exists whichever static initializer or caller gets here first.
std::unordered_map<std::string, Stack>& SceneObjects() {
    static std::unordered_map<std::string, Stack> sceneObjects;
    return sceneObjects;
}

// The objects handed out per key and not given back yet.
std::unordered_map<std::string, Stack>& LentObjects() {
    static std::unordered_map<std::string, Stack> lentObjects;
    return lentObjects;
}

// Also drops entries of destroyed objects, so those lost while lent are cleared out at the next
// release under the same key.
void Forget(Stack& stack, const engine::GameObject& obj) {
    std::erase_if(stack,
                  [&](const engine::Ref<engine::GameObject>& ref) { return !ref || ref.Get() == &obj; });
}

// Destroyed, or marked for destruction at the end of this frame: either way it must not go out.
bool Usable(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* live = object.Get();
    return live != nullptr && !live->IsDestroyPending();
}

}  // namespace

// If A and then B were released, B comes out first. If B has been destroyed since, its entry is
// popped and dropped, and A is returned.
engine::GameObject& EffectPool::getEffect(const std::string& key) {
    Stack& stack = SceneObjects()[key];
    while (!stack.empty()) {
        engine::Ref<engine::GameObject> top = stack.back();
        stack.pop_back();
        if (Usable(top)) {
            LentObjects()[key].push_back(top);
            return *top;
        }
    }
    // Reached when the stack is empty or held only unusable objects. A load that throws leaves
    // nothing recorded as lent.
    auto effectTemplate = Assets::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, key);
    engine::GameObject& object = effectTemplate->Instantiate(engine::World::Current());
    Assets::AssetBundleLoader::setReferenceObject(&object, key);
    LentObjects()[key].emplace_back(&object);
    return object;
}

// The key must be the one given to getEffect: only that key's lent list is searched, so under
// another key the object would still count as lent there.
void EffectPool::release(const std::string& key, engine::GameObject& obj) {
    Stack& stack = SceneObjects()[key];
    const bool pooled =
        std::any_of(stack.begin(), stack.end(), [&](const auto& ref) { return ref.Get() == &obj; });
    // A second entry for the same object would let two callers receive it at once.
    if (!pooled)
        stack.emplace_back(&obj);
    if (auto lent = LentObjects().find(key); lent != LentObjects().end())
        Forget(lent->second, obj);
}

// Only waiting objects are destroyed. Lent ones stay alive and are merely forgotten; releasing one
// later pools it again.
void EffectPool::clear() {
    for (auto& [key, stack] : SceneObjects()) {
        for (const auto& ref : stack)
            if (engine::GameObject* object = ref.Get(); object && !object->IsDestroyPending())
                object->world().Destroy(*object);
        stack.clear();
    }
    SceneObjects().clear();
    LentObjects().clear();
}

std::size_t EffectPool::PooledCount(std::string_view key) {
    // Uses find rather than operator[], so asking about an unknown key adds no empty stack.
    auto& sceneObjects = SceneObjects();
    auto it = sceneObjects.find(std::string(key));
    if (it == sceneObjects.end())
        return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), Usable));
}

std::size_t EffectPool::LentCount(std::string_view key) {
    auto& lentObjects = LentObjects();
    auto it = lentObjects.find(std::string(key));
    if (it == lentObjects.end())
        return 0;
    // Entries of objects destroyed while lent may still be in the list, so its size alone would be
    // too high.
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), Usable));
}

std::size_t EffectPool::PooledTotal() {
    std::size_t total = 0;
    for (const auto& [key, stack] : SceneObjects())
        total += static_cast<std::size_t>(std::count_if(stack.begin(), stack.end(), Usable));
    return total;
}

std::size_t EffectPool::LentTotal() {
    std::size_t total = 0;
    for (const auto& [key, lent] : LentObjects())
        total += static_cast<std::size_t>(std::count_if(lent.begin(), lent.end(), Usable));
    return total;
}

}  // namespace GameLib::GameEntity

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::GameEntity::EffectPool",
                                   [] { GameLib::GameEntity::EffectPool::clear(); });

}  // namespace
