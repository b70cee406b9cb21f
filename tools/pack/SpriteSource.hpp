#pragma once

#include <string>
#include <string_view>

namespace ContentPack {

// Renders a ".sprite" source, a small picture described as text, to PNG bytes (through
// SDL2_image, the project's one PNG codec):
//
//   # comment
//   size <width> <height>                 (first; at most 1024 x 1024)
//   fill #RRGGBBAA
//   rect <x> <y> <width> <height> #RRGGBBAA
//   circle <centre x> <centre y> <radius> #RRGGBBAA
//
// Shapes paint over what is below them in order (no blending); x grows right, y down.
// Throws PackError naming the source and line.
std::string RenderSprite(std::string_view text, std::string_view sourceName);

}  // namespace ContentPack
