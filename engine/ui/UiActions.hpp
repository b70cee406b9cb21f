#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

// A listener a template binds to a widget's event: a named action of a component inside the same
// template, with an optional component as its argument. In templates:
//   "onClick": [{"target": {"ref": "Picker", "component": "ColorPick"}, "method": "OnHueClick",
//                "argument": {"ref": "Picker/Hue", "component": "ColorPickClick"}}]
struct UiCall {
    Ref<Component> target;
    std::string method;
    Ref<Component> argument;
};

// The actions templates can bind, by component type and name. Each library registers its
// actions beside its components, before templates are loaded, so a template naming an unknown
// action fails where it is loaded.
class UiActions final {
public:
    using Action = std::function<void(Component& target, Component* argument)>;

    UiActions() = delete;

    template <class T>
    static void Register(std::string method, std::function<void(T&, Component*)> action) {
        Add(typeid(T), std::move(method),
            [action = std::move(action)](Component& target, Component* argument) {
                action(static_cast<T&>(target), argument);
            });
    }
    // The action of `method` registered for the component's own type.
    static const Action* Find(const Component& target, std::string_view method);
    // Runs each call whose target still lives, through the engine's guard.
    static void Invoke(const std::vector<UiCall>& calls, const Object& owner, const char* hook);

private:
    static void Add(std::type_index type, std::string method, Action action);
};

template <>
struct FieldTraits<UiCall> {
    static void Read(const nlohmann::json& j, UiCall& out, const FieldContext& context) {
        if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
            detail::BadValue("a call {\"target\": {\"ref\": ...}, \"method\": \"Name\"}", j);
        FieldTraits<Ref<Component>>::Read(j["target"], out.target, context);
        out.method = j["method"].get<std::string>();
        if (!out.target || !UiActions::Find(*out.target.Get(), out.method))
            throw TemplateError("no action \"" + out.method +
                                "\" is registered for the target's component type");
        out.argument = nullptr;
        if (j.contains("argument"))
            FieldTraits<Ref<Component>>::Read(j["argument"], out.argument, context);
    }
    static nlohmann::json Write(const UiCall& call, const FieldContext& context) {
        nlohmann::json out = {{"target", FieldTraits<Ref<Component>>::Write(call.target, context)},
                              {"method", call.method}};
        if (call.argument)
            out["argument"] = FieldTraits<Ref<Component>>::Write(call.argument, context);
        return out;
    }
    static void Clone(const UiCall& src, UiCall& dst, const FieldContext& context) {
        FieldTraits<Ref<Component>>::Clone(src.target, dst.target, context);
        dst.method = src.method;
        FieldTraits<Ref<Component>>::Clone(src.argument, dst.argument, context);
    }
};

}  // namespace engine
