#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/ZipBundle.hpp"

namespace ContentPack {

// A sprite set as tools/atlaspack writes it: a JSON description
//   {"texture": "itemAtlas.png", "sprites": [{"name": "11", "x": 0, "y": 0, "w": 64, "h": 64}, ...]}
// with its PNG picture beside it. Listed as a ".asset" resource with the ".json" source, it
// becomes two bundle entries: the description as it stands under the resource path, and the
// picture under the resource's folder plus the picture's name in lower case, which is where
// the game's loader looks for it. Checks that the picture decodes and that every sprite is
// named and lies inside it (pixels, origin bottom-left). Throws PackError starting with `where`.
std::vector<ZipEntry> SpriteSetEntries(std::string_view resource, const std::filesystem::path& description,
                                       const std::string& where);

}  // namespace ContentPack
