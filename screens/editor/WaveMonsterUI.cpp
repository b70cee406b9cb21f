/*
 * Shows one monster entry in a form and writes the form back into it. The panel shares ownership
 * of the waves and remembers the entry by wave and entry index; shown looks it up anew for each
 * action. setData fills the widgets, refreshFun copies them into the entry, and chooseIcon stores
 * a picked monster at once. Both of these finish with call, so that the owner can redraw its list
 * and total.
 */
#include "screens/editor/WaveMonsterUI.hpp"

#include <string>
#include <utility>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"
#include "screens/editor/ChooseMonsterUI.hpp"
#include "screens/editor/WaveItems.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

// The name key is used only for a monster in the table; otherwise the id itself is put into the
// fallback text, so the user can still tell which monster is meant.
std::string MonsterName(std::int32_t id) {
    const GameLogic::Data::PBData* holder = GameControl::pb();
    if (holder == nullptr || !holder->getMonsters().contains(id))
        return TextFormat::Format(GameControl::getLang(LanguageKey::mapEditorUI_unknownMonster),
                                  {std::to_string(id)});
    return GameControl::getLang(LanguageKey::monsterName_.Key(id));
}

void WaveMonsterUI::loadSprites() {
    // A loaded set is kept. After a failed load ta is still null, so the next call tries again.
    if (ta)
        return;
    try {
        ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::monsterIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the wave editor has no monster pictures: ") + failure.what());
    }
}

void WaveMonsterUI::Awake() {
    loadSprites();
    if (engine::Button* button = iconBtn.Get())
        button->onClick.AddListener(*this, [this] { iconFun(); });
    if (engine::Button* button = refreshBtn.Get())
        button->onClick.AddListener(*this, [this] { refreshFun(); });
}

GameLib::Data::WaveMonster* WaveMonsterUI::shown() const {
    // Indices are used instead of a kept pointer because adding, removing or reordering entries
    // can move them in memory. The sign is tested before the cast, since -1 as size_t would be a
    // huge number.
    if (!waves_ || wave_ < 0 || static_cast<std::size_t>(wave_) >= waves_->Data().size())
        return nullptr;
    auto& entries = waves_->Data()[static_cast<std::size_t>(wave_)].Monsters();
    if (entry_ < 0 || static_cast<std::size_t>(entry_) >= entries.size())
        return nullptr;
    return &entries[static_cast<std::size_t>(entry_)];
}

void WaveMonsterUI::clear() {
    waves_.reset();
    wave_ = -1;
    entry_ = -1;
}

void WaveMonsterUI::setData(std::shared_ptr<GameLib::Data::Waves> waves, int wave, int entry, int roadCount) {
    waves_ = std::move(waves);
    wave_ = wave;
    entry_ = entry;
    const GameLib::Data::WaveMonster* wm = shown();
    // The indices are already stored here, but with no such entry the widgets keep their former
    // contents; the actions below then do nothing because shown gives null.
    if (wm == nullptr)
        return;
    showMonster(*wm);
    if (engine::Toggle* toggle = bossT.Get())
        toggle->SetIsOn(wm->IsBoss());
    // The arguments are value, three steps, minimum and maximum. A first step of 0 makes that
    // button reset the number to 0, while the others add 1 and 10.
    if (WaveMonsterAttr* attr = numAttr.Get())
        attr->setData(wm->MonsterNum(), 0, 1, 10, 0, 9999);
    // With 3 roads the range is 0 ... 2. With no roads it is 0 ... -1, which the stepper resolves
    // to 0.
    if (WaveMonsterAttr* attr = xAttr.Get())
        attr->setData(wm->X(), 0, 1, -1, 0, roadCount - 1);
    // The range -1 ... 2 matches what WaveUI::checkWaves accepts.
    if (WaveMonsterAttr* attr = yAttr.Get())
        attr->setData(wm->Y(), 0, 1, -1, -1, 2);
    if (WaveMonsterAttr* attr = delayAttr.Get())
        attr->setData(wm->Delay(), 1, 10, 100, 0, 9999);
    if (WaveMonsterAttr* attr = intervalAttr.Get())
        attr->setData(wm->Interval(), 1, 10, 100, 0, 9999);
}

void WaveMonsterUI::showMonster(const GameLib::Data::WaveMonster& wm) {
    // Also called here, so that a panel filled before its Awake, or one whose earlier load failed,
    // still gets its pictures.
    loadSprites();
    if (engine::Image* image = icon.Get())
        image->SetSprite(MonsterSprite(ta.get(), wm.MonsterId()));
    if (engine::Text* text = nameText.Get())
        text->SetText(MonsterName(wm.MonsterId()));
}

void WaveMonsterUI::iconFun() {
    // The chooser opens only when there is an entry to receive the choice.
    if (shown() == nullptr)
        return;
    if (ChooseMonsterUI* chooser = chooseIconUI.Get())
        chooser->gameObject().SetActive(true);
}

void WaveMonsterUI::chooseIcon(std::int32_t id) {
    GameLib::Data::WaveMonster* wm = shown();
    if (wm == nullptr)
        return;
    wm->set_MonsterId(id);
    // Only the picture and name are redrawn here, not the steppers, so numbers changed but not yet
    // stored are not overwritten by this step.
    showMonster(*wm);
    if (call)
        call();
}

void WaveMonsterUI::refreshFun() {
    GameLib::Data::WaveMonster* wm = shown();
    if (wm == nullptr)
        return;
    // A missing widget leaves its field of the entry as it was. The steppers hold a valid number
    // even while their text is unreadable, so no parsing is needed here.
    if (const WaveMonsterAttr* attr = numAttr.Get())
        wm->set_MonsterNum(attr->getNum());
    if (const WaveMonsterAttr* attr = xAttr.Get())
        wm->set_X(attr->getNum());
    if (const WaveMonsterAttr* attr = yAttr.Get())
        wm->set_Y(attr->getNum());
    if (const WaveMonsterAttr* attr = delayAttr.Get())
        wm->set_Delay(attr->getNum());
    if (const WaveMonsterAttr* attr = intervalAttr.Get())
        wm->set_Interval(attr->getNum());
    if (const engine::Toggle* toggle = bossT.Get())
        wm->set_IsBoss(toggle->isOn());
    if (call)
        call();
}

}  // namespace GameLogic::UI::MapEditorUI
