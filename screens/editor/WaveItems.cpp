/*
 * Draws the rows of the wave editor's lists and supplies the gold and sprite lookups they share
 * with the editor panels. A list hands each row its entry as std::any; the row casts it to the one
 * type it knows, then fills its text and picture. The two monster rows load the sprite set in
 * Awake, or in SetData when that comes first. Missing widgets, sprites and monster configurations
 * are tolerated, so a row shows what it can.
 */
#include "screens/editor/WaveItems.hpp"

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "screens/TextFormat.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

namespace {

void ShowSelection(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* target = image.Get())
        target->gameObject().SetActive(shown);
}

// A failed load is only logged and gives null, which MonsterSprite turns into "no sprite"; the
// rows then work without pictures.
std::shared_ptr<GameLib::UI::TextureAtals> LoadMonsterSprites(engine::Object& owner) {
    try {
        return GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            &owner, GameLogic::Data::GameConst::monsterIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the wave editor has no monster pictures: ") + failure.what());
        return nullptr;
    }
}

void ShowSprite(const engine::Ref<engine::Image>& icon, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = icon.Get()) {
        // The null test has to come before the move below, which empties sprite. Hiding the object
        // keeps a blank image from showing.
        image->gameObject().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

std::optional<std::int64_t> EntryGold(const GameLib::Data::WaveMonster& entry) {
    const GameLogic::Data::PBData* holder = GameControl::pb();
    // The id is checked before getMonsterConfig is asked for it.
    if (holder == nullptr || !holder->getMonsters().contains(entry.MonsterId()))
        return std::nullopt;
    // One factor is widened first so that the product is computed in 64 bits; 3 monsters of 20
    // gold give 60.
    return static_cast<std::int64_t>(entry.MonsterNum()) * holder->getMonsterConfig(entry.MonsterId()).Gold();
}

std::shared_ptr<engine::Sprite> MonsterSprite(const GameLib::UI::TextureAtals* set, std::int32_t id) {
    // Sprites are named by the decimal id, so monster 1001 uses the sprite "1001".
    return set != nullptr ? set->getSpriteByName(std::to_string(id)) : nullptr;
}

void WaveItem::selected(bool b) {
    ShowSelection(selectImage, b);
}

// The row shows its own position in the list, so the entry's contents are not needed.
void WaveItem::SetData(const std::any& entry) {
    (void)entry;
    if (engine::Text* text = indexText.Get())
        text->SetText(std::to_string(index));
}

void MonstersItem::Awake() {
    ta = LoadMonsterSprites(*this);
}

void MonstersItem::selected(bool b) {
    ShowSelection(selectImage, b);
}

std::string MonstersItem::RowText(const GameLib::Data::WaveMonster& entry) {
    const std::optional<std::int64_t> gold = EntryGold(entry);
    return TextFormat::Format("x:{0},y:{1},num:{2},\nd:{3},interval:{4},gold:{5}",
                              {std::to_string(entry.X()), std::to_string(entry.Y()),
                               std::to_string(entry.MonsterNum()), std::to_string(entry.Delay()),
                               std::to_string(entry.Interval()), gold ? std::to_string(*gold) : "?"});
}

void MonstersItem::SetData(const std::any& entry) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the row
    // then keeps what it showed.
    const auto* wm = std::any_cast<GameLib::Data::WaveMonster>(&entry);
    if (wm == nullptr)
        return;
    // A row may be bound before its first activation has woken it.
    if (!ta)
        ta = LoadMonsterSprites(*this);
    if (engine::Text* text = indexText.Get())
        text->SetText(RowText(*wm));
    ShowSprite(icon, MonsterSprite(ta.get(), wm->MonsterId()));
}

void chooseMonsterItem::Awake() {
    ta = LoadMonsterSprites(*this);
}

void chooseMonsterItem::selected(bool b) {
    ShowSelection(selectImage, b);
}

void chooseMonsterItem::SetData(const std::any& entry) {
    // The type must match exactly: an id stored as another integer type would be ignored.
    const auto* id = std::any_cast<std::int32_t>(&entry);
    if (id == nullptr)
        return;
    if (!ta)
        ta = LoadMonsterSprites(*this);
    ShowSprite(icon, MonsterSprite(ta.get(), *id));
}

}  // namespace GameLogic::UI::MapEditorUI
