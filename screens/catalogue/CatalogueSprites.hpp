#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"

namespace GameLib::UI {
class TextureAtals;
}

// The sprite sets of the catalogue screens, loaded with their owner as the bundle's user.
namespace CatalogueSprites {

// The set at `path`, or none (logged) when no bundle holds it.
std::shared_ptr<GameLib::UI::TextureAtals> Load(engine::Object& owner, std::string_view path);
// Shows the sprite `name` of `set` in `image`; a missing sprite shows nothing.
void Show(const engine::Ref<engine::Image>& image, const std::shared_ptr<GameLib::UI::TextureAtals>& set,
          const std::string& name);
// Copies the picture of the element badge `index` (element id - 1) of `badges` into `image`;
// nothing for an element outside the badges.
void ShowElement(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Image>>& badges,
                 int element);

}  // namespace CatalogueSprites
