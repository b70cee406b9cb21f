#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

// One declared field of a component type: its name in template files, and how to read,
// write and clone it. Built from a member pointer, so the declaration is written once.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, const FieldContext&)> read;
    std::function<nlohmann::json(const Component&, const FieldContext&)> write;
    std::function<void(const Component&, Component&, const FieldContext&)> clone;
};

// What a component declares about its fields, in its static DeclareFields(Fields<T>&).
template <class T>
class Fields final {
public:
    template <class V>
    Fields& Add(std::string name, V T::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.read = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
            FieldTraits<V>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        info.write = [member](const Component& c, const FieldContext& ctx) {
            return FieldTraits<V>::Write(static_cast<const T&>(c).*member, ctx);
        };
        info.clone = [member](const Component& src, Component& dst, const FieldContext& ctx) {
            FieldTraits<V>::Clone(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, ctx);
        };
        list_.push_back(std::move(info));
        return *this;
    }
    std::vector<FieldInfo>& list() { return list_; }

private:
    std::vector<FieldInfo> list_;
};

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<Component&(GameObject&)> add;
    std::vector<FieldInfo> fields;

    const FieldInfo* Field(std::string_view fieldName) const;
};

// Every component that templates, clones and the content validator can create, by name.
// Each library registers its types in one grouped list (see RegisterEngineComponents).
class ComponentRegistry final {
public:
    // T needs a public default constructor; a static DeclareFields(Fields<T>&) is optional.
    template <class T>
    static void Register(std::string name) {
        Fields<T> fields;
        if constexpr (requires { T::DeclareFields(fields); })
            T::DeclareFields(fields);
        Add(ComponentType{std::move(name), typeid(T),
                          [](GameObject& o) -> Component& { return o.AddComponent<T>(); },
                          std::move(fields.list())});
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static std::vector<const ComponentType*> All();

private:
    static void Add(ComponentType type);
};

}  // namespace engine
