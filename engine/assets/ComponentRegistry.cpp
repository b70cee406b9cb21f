/*
 * Keeps the component types in one registry, created on first use, that can be searched by
 * template name or by C++ type. The name map owns the entries and the type map holds plain
 * pointers to them, so Add has to change both together.
 */
#include "engine/assets/ComponentRegistry.hpp"

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/TypeNames.hpp"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

const FieldInfo* ComponentType::Field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

void ComponentRegistry::Add(ComponentType type) {
    Registry& registry = Instance();
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType* raw = owned.get();
    TypeNames::Register(raw->type, raw->name);
    // Registering a name again destroys the old entry when byName is assigned below, so its byType
    // pointer must go first. Erasing after the insert would also drop the new pointer when the
    // same type is registered again.
    if (auto old = registry.byName.find(raw->name); old != registry.byName.end())
        registry.byType.erase(old->second->type);
    registry.byType[raw->type] = raw;
    registry.byName[raw->name] = std::move(owned);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = Instance();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    Registry& registry = Instance();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : Instance().byName)
        out.push_back(type.get());
    return out;
}

}  // namespace engine
