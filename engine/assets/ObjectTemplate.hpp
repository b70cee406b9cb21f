#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"

namespace engine {

class World;

// An object template: a JSON tree of objects with their transform, active flag and
// components by registered type name (fields by their declared names). Screen layouts are
// templates too. Format of one node:
//   {"name": "Tower", "active": true, "layer": 0, "tag": "",
//    "transform": {"position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z]},
//    "components": [{"type": "MeshRenderer", "enabled": true, "<field>": value, ...}],
//    "children": [ ...nodes... ]}
// References inside the template: {"ref": "Child/Grandchild"} ("" is the root), with
// "component": "TypeName" to point at a component.
class ObjectTemplate final {
public:
    // Parses and checks the whole template by building it once, unseen. Throws TemplateError
    // naming the file, the object and the field at fault.
    static std::shared_ptr<const ObjectTemplate> Parse(std::string_view jsonText, std::string fileName);
    static std::shared_ptr<const ObjectTemplate> FromJson(nlohmann::json root, std::string fileName);

    // Builds a copy; Awake and OnEnable run for its active objects before this returns.
    GameObject& Instantiate(World& world, Transform* parent = nullptr) const;

    // The template form of a live hierarchy (inverse of Instantiate for registered components).
    static nlohmann::json Write(const GameObject& root);

    const std::string& fileName() const { return fileName_; }
    const nlohmann::json& source() const { return root_; }

private:
    ObjectTemplate(nlohmann::json root, std::string fileName)
        : root_(std::move(root)), fileName_(std::move(fileName)) {}
    GameObject& Build(World& world, Transform* parent) const;

    nlohmann::json root_;
    std::string fileName_;
};

// Clones a live object and its children. Components are copied through their declared
// fields; references inside the copied hierarchy point at the copies, outside ones stay.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
