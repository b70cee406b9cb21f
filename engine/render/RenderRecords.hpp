#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"

namespace engine {

class Material;
class Mesh;
class Texture2D;

// What renderer components push into the render scene. The scene draws only from these, so a
// component's work per frame is comparing versions and copying what changed.

// Per-object overrides from a MaterialPropertyBlock, resolved to what the shaders read.
struct SurfaceOverrides {
    std::optional<Color> color;
    std::optional<Vector4> textureST;
    std::optional<std::shared_ptr<Texture2D>> texture;
};

// Common to every drawable record.
struct RecordBase {
    std::shared_ptr<const Material> material;
    SurfaceOverrides overrides;
    std::uint32_t layerMask = 1u;  // 1 << gameObject.layer
    int sortingOrder = 0;
    bool visible = true;
};

struct MeshRecord : RecordBase {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld = Matrix4x4::identity;
};

// A textured rectangle: a sprite in its object's xy plane, or a billboard that turns to face
// each camera (then only the position and the x, y scale of the placement are used).
struct QuadRecord : RecordBase {
    Matrix4x4 localToWorld = Matrix4x4::identity;
    Rect local{-0.5f, -0.5f, 1.0f, 1.0f};  // corners in object units
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color = Color::white;
    std::shared_ptr<Texture2D> texture;  // null: the material's
    bool faceCamera = false;
    float rotationDegrees = 0.0f;  // billboards: turn in the view plane
};

// A polyline drawn as a ribbon of the given width that faces the camera.
struct LineRecord : RecordBase {
    std::vector<Vector3> points;  // world space
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
};

struct ParticleVertex {
    Vector3 position;  // world space
    float size = 1.0f;
    Color color = Color::white;
    float rotationDegrees = 0.0f;
};

struct ParticleRecord : RecordBase {
    std::vector<ParticleVertex> particles;
    Vector3 center;  // for sorting against other transparent things
};

}  // namespace engine
