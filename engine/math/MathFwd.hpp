#pragma once

// Forward declarations for headers that only pass math types by reference or pointer.

namespace engine {

struct Bounds;
struct Color;
struct Color32;
struct Matrix4x4;
struct Plane;
struct Quaternion;
struct Ray;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

}  // namespace engine
