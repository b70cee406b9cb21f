/*
 * Builds a sprite set from JSON and a picture, and looks sprites up by position or name.
 * LoadFromFile reads the text, finds the picture through it and hands both to FromJson, which
 * checks each entry before cutting it. A bad entry throws, so a caller gets a complete set or
 * none. Sprites keep the order of the JSON list, which is also their index.
 */
#include "framework/widgets/TextureAtals.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace GameLib::UI {

namespace {

// Marked noreturn because the checks below rely on it: the code after a failed check uses the
// value without testing it again.
[[noreturn]] void Fail(const std::string& fileName, const std::string& what) {
    throw std::runtime_error(fileName + ": " + what);
}

}  // namespace

std::shared_ptr<TextureAtals> TextureAtals::FromJson(std::shared_ptr<engine::Texture2D> texture,
                                                     std::string_view json, const std::string& fileName) {
    if (!texture)
        Fail(fileName, "no atlas texture");
    // With exceptions turned off, malformed text yields a discarded value, so the error can be
    // reported through Fail with the file name.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        Fail(fileName, "not a JSON object");
    const auto list = root.find("sprites");
    if (list == root.end() || !list->is_array())
        Fail(fileName, "no \"sprites\" list");
    auto atlas = std::make_shared<TextureAtals>();
    for (const nlohmann::json& entry : *list) {
        // The contains test has to come before the subscript, since operator[] on a const JSON
        // object requires the key to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            Fail(fileName, "a sprite without a name");
        const std::string name = entry["name"].get<std::string>();
        // The type must be integer in the JSON itself, so 64.0 is rejected even though its value
        // is whole.
        for (const char* key : {"x", "y", "w", "h"})
            if (!entry.contains(key) || !entry[key].is_number_integer())
                Fail(fileName, "sprite \"" + name + "\" needs integer x, y, w and h");
        const int x = entry["x"].get<int>();
        const int y = entry["y"].get<int>();
        const int w = entry["w"].get<int>();
        const int h = entry["h"].get<int>();
        // Subtracting from the texture size avoids an overflow that x + w could cause. In a
        // texture 256 wide, a sprite with w = 64 may start at x = 192 at the latest.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > texture->width() - w || y > texture->height() - h)
            Fail(fileName, "sprite \"" + name + "\" lies outside the atlas");
        // Without a "pivot" entry the sprite pivots at its centre.
        engine::Vector2 pivot(0.5f, 0.5f);
        if (const auto p = entry.find("pivot"); p != entry.end()) {
            if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
                Fail(fileName, "sprite \"" + name + "\" has a malformed pivot");
            pivot = engine::Vector2((*p)[0].get<float>(), (*p)[1].get<float>());
        }
        auto sprite = engine::Sprite::Create(texture,
                                             engine::Rect(static_cast<float>(x), static_cast<float>(y),
                                                          static_cast<float>(w), static_cast<float>(h)),
                                             pivot);
        sprite->name = name;
        atlas->addSprite(std::move(sprite));
    }
    return atlas;
}

// The text is parsed here for the "texture" name and again in FromJson for the sprites, which lets
// FromJson work alone with a texture already loaded.
std::shared_ptr<TextureAtals> TextureAtals::LoadFromFile(const std::string& jsonPath) {
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in)
        Fail(jsonPath, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("texture") || !root["texture"].is_string())
        Fail(jsonPath, "no \"texture\" name");
    const std::filesystem::path png =
        std::filesystem::path(jsonPath).parent_path() / root["texture"].get<std::string>();
    auto texture = engine::Texture2D::LoadFromFile(png.string());
    if (!texture)
        Fail(jsonPath, "atlas picture " + png.string() + " cannot be loaded");
    return FromJson(std::move(texture), text.str(), jsonPath);
}

// The reference points into the vector, so adding or clearing sprites can invalidate it; copy the
// pointer to keep the sprite.
const std::shared_ptr<engine::Sprite>& TextureAtals::getSpriteByIndex(int index) const {
    if (index < 0 || index >= len())
        throw std::out_of_range("sprite index out of range");
    return sprites[static_cast<std::size_t>(index)];
}

std::shared_ptr<engine::Sprite> TextureAtals::getSpriteByName(std::string_view name) const {
    // A linear scan that skips null entries, which addSprite accepts.
    for (const auto& sprite : sprites)
        if (sprite && sprite->name == name)
            return sprite;
    return nullptr;
}

}  // namespace GameLib::UI
