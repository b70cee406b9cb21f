#include "engine/ui/UiSprites.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
namespace {

UiSprites::Loader& CurrentLoader() {
    static UiSprites::Loader loader;
    return loader;
}

}  // namespace

void UiSprites::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

std::shared_ptr<Sprite> UiSprites::Load(const std::string& path) {
    // Without a loader of their own, widgets find pictures where renderers do (which warns
    // about a missing one itself).
    if (!CurrentLoader())
        return RenderAssets::LoadSprite(path);
    std::shared_ptr<Sprite> sprite = CurrentLoader()(path);
    if (!sprite)
        Log::Warning("UI: no sprite at \"" + path + "\"; the widget draws without one");
    return sprite;
}

const std::shared_ptr<Sprite>& SpriteRef::Get() const {
    if (!path_.path.empty() && resolved_ != path_.path) {
        resolved_ = path_.path;
        sprite_ = UiSprites::Load(path_.path);
    }
    return sprite_;
}

void SpriteRef::SetPath(std::string path) {
    path_.path = std::move(path);
    resolved_.clear();
    sprite_ = nullptr;
}

void SpriteRef::Set(std::shared_ptr<Sprite> sprite) {
    path_.path.clear();
    resolved_.clear();
    sprite_ = std::move(sprite);
}

}  // namespace engine

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset = engine::StaticResets::Register(
    engine::StaticLayer::Engine, "engine::UiSprites", [] { engine::UiSprites::SetLoader(nullptr); });

}  // namespace
