/*
 * Loads picture sets through the bundle loader and puts their sprites, or copies of element
 * badges, into images, passing over images and badges that are not set.
 */
#include "screens/catalogue/CatalogueSprites.hpp"

#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"

namespace CatalogueSprites {

std::shared_ptr<GameLib::UI::TextureAtals> Load(engine::Object& owner, std::string_view path) {
    // Only AssetLoadError becomes a null set, which Show() treats as having no sprites; other
    // exceptions reach the caller.
    try {
        return GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(&owner, path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the catalogue has no pictures from ") + std::string(path) + ": " +
                             failure.what());
        return nullptr;
    }
}

void Show(const engine::Ref<engine::Image>& image, const std::shared_ptr<GameLib::UI::TextureAtals>& set,
          const std::string& name) {
    if (engine::Image* target = image.Get())
    {
        std::shared_ptr<engine::Sprite> sprite = set ? set->getSpriteByName(name) : nullptr;
        // Without its picture an image would show a blank square.
        target->SetEnabled(sprite != nullptr);
        // The move empties `sprite`, so the null test above has to come first.
        target->SetSprite(std::move(sprite));
    }
}

void ShowElement(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Image>>& badges,
                 int element) {
    engine::Image* target = image.Get();
    if (target == nullptr || element < 1 || element > static_cast<int>(badges.size()))
        return;
    // Element 1 reads badges[0]. The colour is copied along with the sprite, so a tinted badge
    // keeps its look in the target.
    const engine::Image* badge = badges[static_cast<std::size_t>(element - 1)].Get();
    if (badge == nullptr)
        return;
    target->SetSprite(badge->sprite());
    target->SetColor(badge->color());
}

}  // namespace CatalogueSprites
