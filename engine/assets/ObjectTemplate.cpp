/*
 * Turns JSON templates into object hierarchies, writes live hierarchies back as JSON, and clones
 * live objects. Building and cloning share one plan in two passes: the first creates the dormant
 * objects and their components, the second fills in the component fields. References can therefore
 * point anywhere in the tree, because their targets exist by the time a field is read or copied.
 * The FieldContext passed to the field functions decides how references resolve, by path for
 * templates and by pointer for clones. The new root is renamed and woken only after both passes
 * succeed; a failure destroys the partial tree and rethrows.
 */
#include "engine/assets/ObjectTemplate.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

using nlohmann::json;

std::type_index DynamicType(const Component& component) { return typeid(component); }

// Matches the exact dynamic type, so a component of a derived class is not found under its base's
// name. With several components of one type the first wins; an unregistered name gives nullptr.
Component* FindComponentByName(GameObject& object, std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type)
        return nullptr;
    for (const auto& c : object.components())
        if (std::type_index(DynamicType(*c)) == type->type)
            return c.get();
    return nullptr;
}

// Resolves paths from the root of the hierarchy being read or written.
class TreeContext final : public FieldContext {
public:
    explicit TreeContext(GameObject& root) : root_(root) {}
    GameObject* ObjectAt(std::string_view path) const override {
        if (path.empty())
            return &root_;
        Transform* t = root_.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Climbs from the object to the root collecting names, then joins them in reverse. Barrel
    // under Turret under the root collects Barrel, Turret and yields "Turret/Barrel"; the root's
    // own name is left out, so the root itself yields "", which ObjectAt maps back to it. An
    // object outside the tree runs out of parents and returns false with path untouched.
    bool PathOf(const GameObject& object, std::string& path) const override {
        std::vector<const std::string*> names;
        const Transform* t = &object.transform();
        for (; t && t != &root_.transform(); t = t->parent())
            names.push_back(&t->gameObject().name());
        if (!t)
            return false;
        path.clear();
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (!path.empty())
                path += '/';
            path += **it;
        }
        return true;
    }
    // Nothing is copied while reading or writing a template, so each object stands for itself.
    Object* CloneOf(Object* original) const override { return original; }
    Component* ComponentByName(GameObject& object, std::string_view typeName) const override {
        return FindComponentByName(object, typeName);
    }

private:
    GameObject& root_;
};

// Cloning follows pointers, not paths, so the path lookups report nothing. CloneNode fills the
// map, and it must be complete before the first field is cloned.
class CloneContext final : public FieldContext {
public:
    std::unordered_map<Object*, Object*> copies;
    GameObject* ObjectAt(std::string_view) const override { return nullptr; }
    bool PathOf(const GameObject&, std::string&) const override { return false; }
    Object* CloneOf(Object* original) const override {
        auto it = copies.find(original);
        // A pointer missing from the map lies outside the cloned hierarchy and is kept as it is; a
        // null reference also comes back as null this way.
        return it == copies.end() ? original : it->second;
    }
    Component* ComponentByName(GameObject& object, std::string_view typeName) const override {
        return FindComponentByName(object, typeName);
    }
};

// A component that exists but whose fields wait for the second pass. The node points into the
// template's own JSON, which must stay alive and unchanged until ReadFields is done.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const json* node;
    std::string where;
};

std::string Where(const std::string& file, const std::string& path) {
    return file + ": object \"" + (path.empty() ? std::string("<root>") : path) + "\"";
}

// Sets only the parts the node lists, leaving the others as the new object has them. Errors thrown
// inside the loop, the unknown key included, are caught below and gain the file and object path.
void ReadTransform(Transform& t, const json& node, const std::string& where) {
    if (!node.is_object())
        throw TemplateError(where + ": \"transform\" must be an object");
    // The Read functions require a context; this one only fills that parameter.
    TreeContext unused(t.gameObject());
    try {
        for (const auto& [key, value] : node.items()) {
            if (key == "position") {
                Vector3 v;
                FieldTraits<Vector3>::Read(value, v, unused);
                t.SetLocalPosition(v);
            } else if (key == "rotation") {
                Quaternion q;
                FieldTraits<Quaternion>::Read(value, q, unused);
                t.SetLocalRotation(q);
            } else if (key == "scale") {
                Vector3 v;
                FieldTraits<Vector3>::Read(value, v, unused);
                t.SetLocalScale(v);
            } else {
                throw TemplateError("unknown transform field \"" + key + "\" (position, rotation, scale)");
            }
        }
    } catch (const TemplateError& e) {
        throw TemplateError(where + ": transform: " + e.what());
    }
}

// First pass: creates the object, applies its plain settings, adds its components and recurses
// into the children. Component fields are only queued in pending. The path serves error messages
// alone.
GameObject& BuildNode(World& world, const json& node, Transform* parent, const std::string& path,
                      const std::string& file, std::vector<PendingFields>& pending, GameObject*& root) {
    std::string where = Where(file, path);
    if (!node.is_object())
        throw TemplateError(where + ": an object node must be a JSON object");
    // The name is needed before the key loop because creation takes it. A name that is not a
    // string gets the default here and is rejected in the loop.
    const json* nameValue = node.contains("name") ? &node["name"] : nullptr;
    std::string name = nameValue && nameValue->is_string() ? nameValue->get<std::string>() : "GameObject";
    GameObject& object = world.CreateDormant(name, parent);
    // Recorded at once, so Build can destroy the tree if anything below throws. Children find root
    // already set and leave it alone.
    if (!root)
        root = &object;
    for (const auto& [key, value] : node.items()) {
        if (key == "name") {
            if (!value.is_string())
                throw TemplateError(where + ": \"name\" must be a string");
        } else if (key == "active") {
            if (!value.is_boolean())
                throw TemplateError(where + ": \"active\" must be true or false");
            object.SetActive(value.get<bool>());
        } else if (key == "layer") {
            if (!value.is_number_integer())
                throw TemplateError(where + ": \"layer\" must be an integer");
            object.layer = value.get<int>();
        } else if (key == "tag") {
            if (!value.is_string())
                throw TemplateError(where + ": \"tag\" must be a string");
            object.tag = value.get<std::string>();
        } else if (key == "transform") {
            ReadTransform(object.transform(), value, where);
        } else if (key == "components") {
            if (!value.is_array())
                throw TemplateError(where + ": \"components\" must be a list");
            for (const json& entry : value) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                    throw TemplateError(where + ": every component needs a \"type\" name");
                std::string typeName = entry["type"].get<std::string>();
                const ComponentType* type = ComponentRegistry::Find(typeName);
                if (!type)
                    throw TemplateError(where + ": unknown component type \"" + typeName + "\"");
                Component& component = type->add(object);
                // Keeps the address of the entry inside the template, not a copy.
                pending.push_back({&component, type, &entry, where + ": component " + typeName});
            }
        } else if (key == "children") {
            if (!value.is_array())
                throw TemplateError(where + ": \"children\" must be a list");
        } else {
            throw TemplateError(where + ": unknown key \"" + key + "\"");
        }
    }
    // Children wait until the key loop ends, since JSON keys are visited in sorted order and
    // "children" comes before "components". A parent's components are thus queued ahead of its
    // children's. The loop has already checked that this is an array.
    if (auto it = node.find("children"); it != node.end()) {
        for (const json& child : *it) {
            std::string childName = "GameObject";
            if (child.is_object() && child.contains("name") && child["name"].is_string())
                childName = child["name"].get<std::string>();
            // Children of the root get no leading slash: Turret, then Turret/Barrel, the same form
            // that references use.
            BuildNode(world, child, &object.transform(), path.empty() ? childName : path + "/" + childName,
                      file, pending, root);
        }
    }
    return object;
}

// Second pass, run once the whole tree exists, so a field may refer to an object that comes later
// in the template. "type" was used up by the first pass and "enabled" is handled here; both are
// taken before the declared fields are looked up.
void ReadFields(const std::vector<PendingFields>& pending, const FieldContext& context) {
    for (const PendingFields& p : pending) {
        for (const auto& [key, value] : p.node->items()) {
            if (key == "type")
                continue;
            if (key == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(p.component);
                if (!behaviour || !value.is_boolean())
                    throw TemplateError(p.where + ": \"enabled\" needs a behaviour and true or false");
                behaviour->SetEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = p.type->Field(key);
            if (!field)
                throw TemplateError(p.where + ": unknown field \"" + key + "\"");
            try {
                field->read(*p.component, value, context);
            } catch (const TemplateError& e) {
                throw TemplateError(p.where + ": field \"" + key + "\": " + e.what());
            }
        }
    }
}

// Recursive counterpart of BuildNode. Active, layer and tag are written only when they differ from
// true, 0 and empty, and empty lists are left out; the transform is always written.
json WriteNode(const GameObject& object, const FieldContext& context) {
    json node;
    node["name"] = object.name();
    if (!object.activeSelf())
        node["active"] = false;
    if (object.layer != 0)
        node["layer"] = object.layer;
    if (!object.tag.empty())
        node["tag"] = object.tag;
    const Transform& t = object.transform();
    node["transform"] = {{"position", FieldTraits<Vector3>::Write(t.localPosition(), context)},
                         {"rotation", FieldTraits<Quaternion>::Write(t.localRotation(), context)},
                         {"scale", FieldTraits<Vector3>::Write(t.localScale(), context)}};
    json components = json::array();
    for (const auto& c : object.components()) {
        // The transform is in the component list too, but it already has its own key above.
        if (c.get() == &object.transform())
            continue;
        const ComponentType* type = ComponentRegistry::Find(DynamicType(*c));
        // Fails instead of leaving the component out, so the written template never silently loses
        // one.
        if (!type)
            throw TemplateError(c->DebugName() +
                                ": component type is not registered, so it cannot be written");
        json entry;
        entry["type"] = type->name;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled())
            entry["enabled"] = false;
        for (const FieldInfo& f : type->fields)
            entry[f.name] = f.write(*c, context);
        components.push_back(std::move(entry));
    }
    if (!components.empty())
        node["components"] = std::move(components);
    json children = json::array();
    for (const Transform* child : t.children())
        children.push_back(WriteNode(child->gameObject(), context));
    if (!children.empty())
        node["children"] = std::move(children);
    return node;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(std::string_view jsonText, std::string fileName) {
    // The last argument turns parser exceptions off; bad text gives a discarded value, reported
    // below as a TemplateError like other template faults.
    nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded())
        throw TemplateError(fileName + ": not valid JSON");
    return FromJson(std::move(root), std::move(fileName));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromJson(nlohmann::json root, std::string fileName) {
    // Uses new because the constructor is private and std::make_shared could not reach it.
    std::shared_ptr<const ObjectTemplate> result(new ObjectTemplate(std::move(root), std::move(fileName)));
    // A dry build in a private world checks every type, field and reference once, so a
    // broken template fails where it is loaded, not where it is first used.
    World scratch;
    result->Build(scratch, nullptr);
    return result;
}

// Runs both passes and returns the tree still dormant, which lets FromJson check a template
// without waking anything.
GameObject& ObjectTemplate::Build(World& world, Transform* parent) const {
    std::vector<PendingFields> pending;
    GameObject* root = nullptr;
    try {
        BuildNode(world, root_, parent, "", fileName_, pending, root);
        // Paths resolve from the template's own root, even when it was built under a parent.
        ReadFields(pending, TreeContext(*root));
    } catch (...) {
        // Root is still null when the top node was rejected before any object was created.
        if (root)
            world.DestroyImmediate(*root);
        throw;
    }
    return *root;
}

// Waking comes last, so Awake and OnEnable see filled fields and the final name, such as
// "Tower(Clone)" for "Tower".
GameObject& ObjectTemplate::Instantiate(World& world, Transform* parent) const {
    GameObject& root = Build(world, parent);
    root.SetName(root.name() + "(Clone)");
    world.Wake(root);
    return root;
}

// The cast is needed because TreeContext hands out mutable objects; WriteNode itself takes the
// hierarchy as const. Paths are relative to the given root, whatever its parents are.
nlohmann::json ObjectTemplate::Write(const GameObject& root) {
    TreeContext context(const_cast<GameObject&>(root));
    return WriteNode(root, context);
}

namespace {

// One component pair whose fields are copied in the second pass; both sides have the same
// registered type.
struct CloneJob {
    const Component* source;
    Component* copy;
    const ComponentType* type;
};

// First pass of a clone: copies the object's settings, adds empty components and recurses,
// recording each original with its copy.
GameObject& CloneNode(World& world, const GameObject& original, Transform* parent, CloneContext& context,
                      std::vector<CloneJob>& jobs, GameObject*& root) {
    GameObject& copy = world.CreateDormant(original.name(), parent);
    if (!root)
        root = &copy;
    copy.layer = original.layer;
    copy.tag = original.tag;
    copy.SetActive(original.activeSelf());
    const Transform& t = original.transform();
    copy.transform().SetLocalPosition(t.localPosition());
    copy.transform().SetLocalRotation(t.localRotation());
    copy.transform().SetLocalScale(t.localScale());
    // Object and transform are entered separately because a reference may point at either. The
    // casts only fit the map's key type; the originals are not changed through these keys.
    context.copies[const_cast<GameObject*>(&original)] = &copy;
    context.copies[const_cast<Transform*>(&t)] = &copy.transform();
    for (const auto& c : original.components()) {
        // The new object already has a transform, and its values were copied above.
        if (c.get() == &t)
            continue;
        const ComponentType* type = ComponentRegistry::Find(DynamicType(*c));
        if (!type)
            throw TemplateError(c->DebugName() +
                                ": component type is not registered, so it cannot be cloned");
        Component& added = type->add(copy);
        context.copies[c.get()] = &added;
        jobs.push_back({c.get(), &added, type});
    }
    for (const Transform* child : t.children())
        CloneNode(world, child->gameObject(), &copy.transform(), context, jobs, root);
    return copy;
}

}  // namespace

// The copy is created in the original's world, under the given parent if there is one.
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    World& world = original.world();
    CloneContext context;
    std::vector<CloneJob> jobs;
    GameObject* root = nullptr;
    try {
        CloneNode(world, original, parent, context, jobs, root);
        // Starts only after CloneNode has visited the whole tree, so a reference to a later
        // sibling or child already finds its copy.
        for (const CloneJob& job : jobs) {
            for (const FieldInfo& f : job.type->fields)
                f.clone(*job.source, *job.copy, context);
            auto* from = dynamic_cast<const Behaviour*>(job.source);
            // The copy was added through the source's own registered type, so it is a Behaviour
            // whenever the source is.
            if (from && !from->enabled())
                static_cast<Behaviour*>(job.copy)->SetEnabled(false);
        }
    } catch (...) {
        if (root)
            world.DestroyImmediate(*root);
        throw;
    }
    // Built from the original's name, so cloning "Tower(Clone)" gives "Tower(Clone)(Clone)".
    root->SetName(original.name() + "(Clone)");
    world.Wake(*root);
    return *root;
}

}  // namespace engine
