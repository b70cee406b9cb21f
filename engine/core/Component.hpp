#pragma once

#include <string>

#include "engine/core/Object.hpp"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Passive components (Transform, data holders) have no
// lifecycle; derive from Behaviour for Awake/Start/Update and friends.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    // Registered type name when the type is in the component registry, else a compiler name.
    std::string TypeName() const;
    std::string DebugName() const override;

    // True between Destroy() and the end-of-frame flush that removes it.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool destroyPending_ = false;
};

}  // namespace engine
