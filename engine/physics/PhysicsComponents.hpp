#pragma once

namespace engine {

// Registers the colliders with the component registry, so templates can name them:
// "BoxCollider", "SphereCollider", "PlaneCollider" and "MeshCollider" (which takes the mesh of
// the MeshFilter beside it). Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
