#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType : std::uint8_t { Cube, Sphere, Cylinder, Cone, Plane, Quad };

// Meshes built from code, centred on the origin with normals and UVs, front faces wound
// clockwise seen from outside. Sizes follow the engine the game was written for: a unit cube, a
// sphere of diameter 1, a cylinder of diameter 1 and height 2, a 10 x 10 plane in xz facing up,
// a unit quad in xy facing -z; the cone (ours) has diameter 1 and height 1, apex up.
// The shared round primitives carry coarser levels of detail (Mesh::SetLowDetail) for when they
// are small on screen, which keeps a battle of a few hundred units within a frame on a software
// rasteriser, whose vertex and triangle set-up run on one thread.
class Primitives final {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    static std::shared_ptr<Mesh> Plane(Vector2 size = {10.0f, 10.0f}, int subdivisions = 10);
    static std::shared_ptr<Mesh> Quad(Vector2 size = Vector2::one);

    // One mesh per type for the whole process, so every object built from it shares one
    // instanced batch (per level of detail). Do not edit these; build your own with the
    // functions above.
    static const std::shared_ptr<Mesh>& Shared(PrimitiveType type);

    // A new object in the current world with a MeshFilter holding the shared mesh and a
    // MeshRenderer with a lit white material.
    static GameObject& CreatePrimitive(PrimitiveType type, std::string name = {},
                                       Transform* parent = nullptr);
};

}  // namespace engine
