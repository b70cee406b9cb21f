/*
 * Turns content paths into textures and sprites through two replaceable loaders kept for the whole
 * process. LoadSprite falls back on LoadTexture when no sprite loader is set. Assets that arrive
 * without a name take their path, which PathOf later reads back for textures.
 */
#include "engine/render/RenderAssets.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

struct Loaders {
    RenderAssets::TextureLoader texture;
    RenderAssets::SpriteLoader sprite;
};

// Built on first use, so a loader can be installed even during static initialisation.
Loaders& Current() {
    static Loaders loaders;
    return loaders;
}

}  // namespace

void RenderAssets::SetTextureLoader(TextureLoader loader) {
    Current().texture = std::move(loader);
}

void RenderAssets::SetSpriteLoader(SpriteLoader loader) {
    Current().sprite = std::move(loader);
}

std::shared_ptr<Texture2D> RenderAssets::LoadTexture(const std::string& path) {
    // Checked before the loader, which therefore cannot replace the built-in names.
    if (path == "builtin:white")
        return Texture2D::white();
    if (path == "builtin:soft-dot")
        return EffectMaterials::SoftDot();
    std::shared_ptr<Texture2D> texture;
    if (Current().texture)
        texture = Current().texture(path);
    if (!texture) {
        Log::Warning("render: no texture at \"" + path + "\"; drawn without it");
        return nullptr;
    }
    if (texture->name.empty())
        texture->name = path;
    return texture;
}

std::string RenderAssets::PathOf(const Texture2D& texture) {
    // Built-in textures are recognised by address, whatever their name says.
    if (&texture == Texture2D::white().get())
        return "builtin:white";
    if (&texture == EffectMaterials::SoftDot().get())
        return "builtin:soft-dot";
    return texture.name;
}

std::shared_ptr<Sprite> RenderAssets::LoadSprite(const std::string& path) {
    std::shared_ptr<Sprite> sprite;
    if (Current().sprite) {
        sprite = Current().sprite(path);
        if (!sprite)
            Log::Warning("render: no sprite at \"" + path + "\"; drawn without it");
    } else {
        // LoadTexture has already warned about a missing texture, so this branch adds no warning.
        sprite = Sprite::Create(LoadTexture(path));
    }
    if (sprite && sprite->name.empty())
        sprite->name = path;
    return sprite;
}

}  // namespace engine
