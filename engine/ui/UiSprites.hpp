#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/FieldTraits.hpp"

namespace engine {

class Sprite;

// How widgets find the sprites that templates name by content path: a loader installed here, or
// else the renderers' (RenderAssets); when neither finds one the widget draws without a sprite.
class UiSprites final {
public:
    using Loader = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

    UiSprites() = delete;

    static void SetLoader(Loader loader);
    // The loader's sprite, or nullptr (logged as a warning naming the path).
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

// A sprite field: the path a template gives, resolved on first use, or a sprite set by code.
class SpriteRef final {
public:
    SpriteRef() = default;
    SpriteRef(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    // The sprite, loading the path the first time it is asked for.
    const std::shared_ptr<Sprite>& Get() const;
    const std::string& path() const { return path_.path; }
    void SetPath(std::string path);
    // A sprite made or chosen by code; the path is cleared.
    void Set(std::shared_ptr<Sprite> sprite);

    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.Get() == b.Get(); }

private:
    friend struct FieldTraits<SpriteRef>;
    AssetPath path_;
    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string resolved_;
};

// In templates a sprite is its content path, or null for none.
template <>
struct FieldTraits<SpriteRef> {
    static void Read(const nlohmann::json& j, SpriteRef& out, const FieldContext&) {
        if (j.is_null()) {
            out.Set(nullptr);
            return;
        }
        if (!j.is_string())
            detail::BadValue("a sprite path or null", j);
        out.SetPath(j.get<std::string>());
    }
    static nlohmann::json Write(const SpriteRef& value, const FieldContext&) {
        if (value.path().empty())
            return nullptr;
        return value.path();
    }
    static void Clone(const SpriteRef& src, SpriteRef& dst, const FieldContext&) { dst = src; }
};

}  // namespace engine
