/*
 * Awake loads the pictures and hooks up the tap, setData gives the button its item, and onTap
 * spends it. The picture is set only when Awake has run before setData, since the atlas comes from
 * there; the id is kept either way.
 */
#include "screens/battle/ItemInfoBtn.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "units/items/Item.hpp"

void ItemInfoBtn::Awake() {
    try {
        atlas = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::itemIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        // Without pictures atlas stays null and the button still works by its id.
        engine::Log::Warning(std::string("the item bar has no item pictures: ") + failure.what());
    }
    if (engine::Button* b = btn.Get())
        tapListener_ = b->onClick.AddListener(*this, [this] { onTap(); });
}

void ItemInfoBtn::OnDestroy() {
    if (engine::Button* b = btn.Get(); b != nullptr && tapListener_ >= 0)
        b->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
}

void ItemInfoBtn::setData(std::int32_t id) {
    itemId = id;
    if (atlas != nullptr)
        if (engine::Image* picture = icon.Get())
            if (auto sprite = atlas->getSpriteByName(std::to_string(id)))
                picture->SetSprite(std::move(sprite));
}

void ItemInfoBtn::onTap() {
    if (used_ || GameLogic::Control::GameControl::currentLevel() == nullptr)
        return;
    // Set before Use() so that a second tap reaching the button before it is gone does nothing; a
    // tap without a battle returned above and leaves it unspent.
    used_ = true;
    if (auto item = GameLogic::Map::Unit::Item::Create(itemId))
        item->Use();
    engine::Destroy(gameObject());
}
