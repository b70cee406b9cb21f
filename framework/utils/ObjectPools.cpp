/*
 * Keeps idle objects in one stack per type and, separately, a table from names to a type and its
 * factory. Getting by name finds the type, pops that type's stack and calls the factory only when
 * nothing is idle. The header's templates reach the same stacks through Pop and Push, so an object
 * released by type can later be handed out by name.
 */
#include "framework/utils/ObjectPools.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace GameLib::Utils {
namespace {

struct Creatable {
    std::type_index type;
    std::function<std::shared_ptr<void>()> create;
};

// Hashes a string_view directly, so that, with the transparent equality, a lookup by name builds
// no std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Each pointer is the address of the object as the type of its stack.
using IdleStack = std::vector<std::shared_ptr<void>>;

// Made on first use, so other files' static initialisers may register types.
std::unordered_map<std::type_index, IdleStack>& PoolDictionary() {
    static std::unordered_map<std::type_index, IdleStack> pools;
    return pools;
}

std::unordered_map<std::string, Creatable, NameHash, std::equal_to<>>& Registry() {
    static std::unordered_map<std::string, Creatable, NameHash, std::equal_to<>> registry;
    return registry;
}

}  // namespace

// The last registration of a name wins; objects already idle under the earlier type stay in that
// type's stack.
void ObjectPools::RegisterFactory(std::string name, std::type_index type, Factory factory) {
    Registry().insert_or_assign(std::move(name), Creatable{type, std::move(factory)});
}

std::shared_ptr<void> ObjectPools::Get(std::string_view name) {
    engine::Log::Debug(name);
    const auto& registry = Registry();
    auto found = registry.find(name);
    if (found == registry.end())
        throw std::invalid_argument("ObjectPools: no type is registered as \"" + std::string(name) +
                                    "\"; register it with ObjectPools::RegisterType<T>(name)");
    if (std::shared_ptr<void> idle = Pop(found->second.type))
        return idle;
    return found->second.create();
}

// Takes the most recently released object. An emptied stack stays in the map, so Contains still
// reports true for its type.
std::shared_ptr<void> ObjectPools::Pop(std::type_index type) {
    auto& pools = PoolDictionary();
    auto stack = pools.find(type);
    if (stack == pools.end() || stack->second.empty())
        return nullptr;
    std::shared_ptr<void> top = std::move(stack->second.back());
    stack->second.pop_back();
    return top;
}

void ObjectPools::Push(std::type_index type, std::shared_ptr<void> obj) {
    IdleStack& stack = PoolDictionary()[type];
    // Addresses are compared, so two equal but distinct objects are both kept. The scan grows with
    // the number of idle objects.
    auto same = [&](const std::shared_ptr<void>& idle) { return idle.get() == obj.get(); };
    if (std::any_of(stack.begin(), stack.end(), same))
        return;
    stack.push_back(std::move(obj));
}

void ObjectPools::RemoveStack(std::type_index type) {
    PoolDictionary().erase(type);
}

std::size_t ObjectPools::Idle(std::type_index type) {
    const auto& pools = PoolDictionary();
    auto stack = pools.find(type);
    return stack != pools.end() ? stack->second.size() : 0;
}

bool ObjectPools::Contains(std::type_index type) {
    return PoolDictionary().contains(type);
}

}  // namespace GameLib::Utils
