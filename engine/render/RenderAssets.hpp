#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;
class Texture2D;

// How renderers find the textures and sprites that templates name by content path. The content
// layer installs loaders (the bundle loader); without one, or when it finds nothing, the
// renderer draws without the picture. Two built-in names need no loader: "builtin:white" and
// "builtin:soft-dot" (the round particle dot).
class RenderAssets final {
public:
    using TextureLoader = std::function<std::shared_ptr<Texture2D>(const std::string& path)>;
    using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

    RenderAssets() = delete;

    static void SetTextureLoader(TextureLoader loader);
    // Without a sprite loader, a sprite path is the whole texture at that path.
    static void SetSpriteLoader(SpriteLoader loader);

    // The texture, or nullptr (logged as a warning naming the path). An unnamed texture found
    // at a content path is named after it, so a template written back names the same path.
    static std::shared_ptr<Texture2D> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // The path that loads this texture again: a built-in name, else its name (empty when it
    // has none, as textures made by code).
    static std::string PathOf(const Texture2D& texture);
};

}  // namespace engine
