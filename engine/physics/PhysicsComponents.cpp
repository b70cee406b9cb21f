/*
 * Ties each collider type to the name that templates use for it, so changing a string here would
 * break the templates that name it.
 */
#include "engine/physics/PhysicsComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<PlaneCollider>("PlaneCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
}

}  // namespace engine
