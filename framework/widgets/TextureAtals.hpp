#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace GameLib::UI {

// A sprite set: named sprites cut from one atlas picture. On disk it is a PNG atlas beside a
// JSON file of named rectangles (pixels, origin bottom-left):
//   {"texture": "itemAtlas.png",
//    "sprites": [{"name": "11", "x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5]}, ...]}
// "pivot" is optional. Lookups by name are exact (case-sensitive); the first match wins.
class TextureAtals final {
public:
    TextureAtals() = default;

    // Cuts the sprites out of `texture` by the JSON text. Throws std::runtime_error naming
    // `fileName` when the text is malformed or a rectangle leaves the texture.
    static std::shared_ptr<TextureAtals> FromJson(std::shared_ptr<engine::Texture2D> texture,
                                                  std::string_view json,
                                                  const std::string& fileName = "sprite set");
    // Reads the JSON file and the PNG it names (relative to the JSON file's folder).
    static std::shared_ptr<TextureAtals> LoadFromFile(const std::string& jsonPath);

    int len() const { return static_cast<int>(sprites.size()); }
    void clear() { sprites.clear(); }
    void addSprite(std::shared_ptr<engine::Sprite> sprite) { sprites.push_back(std::move(sprite)); }
    // Throws std::out_of_range outside the list.
    const std::shared_ptr<engine::Sprite>& getSpriteByIndex(int index) const;
    // nullptr when no sprite has that name.
    std::shared_ptr<engine::Sprite> getSpriteByName(std::string_view name) const;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace GameLib::UI
