#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"

namespace engine {

class UiMesh;
enum class FillMethod;

// The part of a rectangle a Filled image shows: a strip for the linear methods, or the
// rectangle cut by a sector around the fill's centre for the radial ones (a fan of triangles
// from the centre through the rectangle's corners inside the sector). Texture coordinates
// follow the positions, so the visible part of the sprite stays where it was.
void AddFilledRect(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color, FillMethod method,
                   float amount, int origin, bool clockwise);

}  // namespace engine
