/*
 * Opens, places and hides the battle HUD's menus in answer to events. Awake subscribes to four
 * events and the pause button, Start hides the panels, and OnDestroy unsubscribes. Each handler
 * reads the event's data, hides its panel if the data does not fit, and otherwise shows and fills
 * it. The three tower menus are then placed beside their target through placeMenu. The build menu
 * takes its target from the current level's selected base, the others from the event itself.
 */
#include "screens/battle/BattleMainUI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/level/Level.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/EntityInfoData.hpp"
#include "screens/battle/HudCanvas.hpp"
#include "screens/battle/SelectEntityInfo.hpp"
#include "screens/battle/TowerListUI.hpp"
#include "screens/battle/TowerSkillUI.hpp"
#include "screens/battle/TowerUpgraderUI.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;

namespace {

// std::any_cast matches the stored type exactly, so a payload holding const T* is not found by
// asking for T*, and both are tried. The const is cast away to give callers one type. Data of
// another type, or a stored null pointer, gives null.
template <class T>
T* PointerOf(const GameLib::Event::EventData& data) {
    if (const auto* held = std::any_cast<T*>(&data))
        return *held;
    if (const auto* held = std::any_cast<const T*>(&data))
        return const_cast<T*>(*held);
    return nullptr;
}

// A live tower of the running battle, or none.
Tower* TowerOf(const GameLib::Event::EventData& data) {
    // The isDead flag is read through the pointer, so whoever sends the event must pass a tower
    // object that still exists.
    Tower* tower = PointerOf<Tower>(data);
    return tower != nullptr && !tower->isDead ? tower : nullptr;
}

// Accepts null so that callers can pass a Ref's result directly, even for a panel the layout
// lacks.
void Hide(engine::Behaviour* menu) {
    if (menu != nullptr)
        menu->gameObject().SetActive(false);
}

}  // namespace

void BattleMainUI::Awake() {
    UIView::Awake();
    // The canvas is replaced only when one is found; otherwise _canvas keeps the value it had.
    if (engine::Canvas* found = HudCanvas::Find(*this))
        _canvas = found;
    if (engine::Button* button = setBtn.Get())
        setBtnListener_ = button->onClick.AddListener(*this, [this] { openPauseMenu(); });
    // Each of these needs its match in OnDestroy with the same event, object and method, or the
    // event centre would go on holding a handler of a destroyed screen.
    EventCenter::addListener(GameLogicEventConst::showTowerMenu, *this, &BattleMainUI::showTowerMenu);
    EventCenter::addListener(GameLogicEventConst::showTowerUpgrader, *this, &BattleMainUI::showTowerUpgrader);
    EventCenter::addListener(GameLogicEventConst::showTowerSkill, *this, &BattleMainUI::showTowerSkill);
    EventCenter::addListener(GameLogicEventConst::showSelectEntityInfo, *this,
                             &BattleMainUI::showSelectEntityInfo);
}

void BattleMainUI::Start() {
    Hide(sei.Get());
    Hide(towerMenu.Get());
    Hide(towerUpgrader.Get());
    Hide(towerSkill.Get());
}

void BattleMainUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::showTowerMenu, *this, &BattleMainUI::showTowerMenu);
    EventCenter::removeListener(GameLogicEventConst::showTowerUpgrader, *this,
                                &BattleMainUI::showTowerUpgrader);
    EventCenter::removeListener(GameLogicEventConst::showTowerSkill, *this, &BattleMainUI::showTowerSkill);
    EventCenter::removeListener(GameLogicEventConst::showSelectEntityInfo, *this,
                                &BattleMainUI::showSelectEntityInfo);
    // A negative id means that no listener was added, as when the layout had no button in Awake.
    // It is set back to -1 so that the same id is not removed twice.
    if (engine::Button* button = setBtn.Get(); button != nullptr && setBtnListener_ >= 0)
        button->onClick.RemoveListener(setBtnListener_);
    setBtnListener_ = -1;
    UIView::OnDestroy();
}

void BattleMainUI::openPauseMenu() {
    GameLib::View::UIManager::openUI(UIName::setmenuui);
}

// Turns a world position into a place for the menu in three steps: world to screen pixels, pixels
// to canvas units, then a clamp that uses the menu's size to keep it inside the canvas. Without a
// main camera or a canvas the menu stays where it was.
void BattleMainUI::placeMenu(engine::RectTransform& menu, const engine::Vector3& at) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* root = _canvas.Get();
    if (camera == nullptr || root == nullptr)
        return;
    const engine::Vector3 screenPoint = camera->WorldToScreenPoint(at);
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    const engine::Vector2 canvasSize = root->size();
    // The limits are the canvas's: in canvas units a window larger than the reference leaves
    // less room than its pixels would.
    const engine::Vector2 position = HudCanvas::ClampInside(
        HudCanvas::ScreenToCanvas(screenPoint.ToVector2(), screen, canvasSize), menu.sizeDelta(), canvasSize);
    menu.SetAnchoredPosition(position);
}

void BattleMainUI::showTowerMenu(std::string_view, const GameLib::Event::EventData& data) {
    TowerListUI* menu = towerMenu.Get();
    if (menu == nullptr)
        return;
    // The event carries only a bool for show or hide. The base comes from the level's
    // selectTowerHolder, so the selection must be made before the event is sent. False, data of
    // another type, no level and no selected base all hide the menu.
    const bool* shown = std::any_cast<bool>(&data);
    const GameLogic::Game::Level* level = GameControl::currentLevel();
    const GameLogic::Map::Unit::TowerHolder* base =
        level != nullptr ? level->selectTowerHolder.Get() : nullptr;
    if (shown == nullptr || !*shown || base == nullptr) {
        Hide(menu);
        return;
    }
    // One tower menu at a time: the tower's menus close when a base is tapped.
    Hide(towerUpgrader.Get());
    Hide(towerSkill.Get());
    // The menu is activated and placed before the sound plays, and the sound is reached only on
    // this path, so hiding the menu is silent.
    menu->gameObject().SetActive(true);
    if (auto* rect = menu->gameObject().GetComponent<engine::RectTransform>())
        placeMenu(*rect, base->transform().position());
    GameControl::playSound(GameLogic::Data::SoundName::towerMenu);
}

void BattleMainUI::showTowerUpgrader(std::string_view, const GameLib::Event::EventData& data) {
    TowerUpgraderUI* menu = towerUpgrader.Get();
    if (menu == nullptr)
        return;
    // A dead tower counts as none, so an event for it closes the menu instead of opening it on a
    // tower that is gone.
    Tower* tower = TowerOf(data);
    if (tower == nullptr || GameControl::currentLevel() == nullptr) {
        Hide(menu);
        return;
    }
    Hide(towerMenu.Get());
    menu->gameObject().SetActive(true);
    menu->setData(*tower);
    // setData can switch the menu off again. In that case there is nothing to place, and the
    // opening sound must not play.
    if (!menu->gameObject().activeSelf())
        return;
    if (auto* rect = menu->gameObject().GetComponent<engine::RectTransform>())
        placeMenu(*rect, tower->transform().position());
    GameControl::playSound(GameLogic::Data::SoundName::towerMenu);
}

void BattleMainUI::showTowerSkill(std::string_view, const GameLib::Event::EventData& data) {
    TowerSkillUI* menu = towerSkill.Get();
    if (menu == nullptr)
        return;
    // Data that holds no live tower, or the lack of a running level, hides the skill menu, so an
    // event with empty data serves as a request to close it.
    Tower* tower = TowerOf(data);
    if (tower == nullptr || GameControl::currentLevel() == nullptr) {
        Hide(menu);
        return;
    }
    menu->gameObject().SetActive(true);
    menu->setData(*tower);
    // The position is taken from the tower once, at opening; this handler does not follow the
    // tower afterwards.
    if (auto* rect = menu->gameObject().GetComponent<engine::RectTransform>())
        placeMenu(*rect, tower->transform().position());
    GameControl::playSound(GameLogic::Data::SoundName::towerMenu);
}

void BattleMainUI::showSelectEntityInfo(std::string_view, const GameLib::Event::EventData& data) {
    SelectEntityInfo* panel = sei.Get();
    if (panel == nullptr)
        return;
    // Declared outside the branch that fills it because record may point to it until the setData
    // call below. Inside the branch it would be destroyed before the panel reads it.
    EntityInfoData made;
    const EntityInfoData* record = PointerOf<EntityInfoData>(data);
    // The event may carry a finished info record or just a tower. A record is used as it is; for a
    // live tower one is built on the spot.
    if (record == nullptr)
        if (const Tower* tower = TowerOf(data)) {
            made.tower(*tower);
            record = &made;
        }
    // Neither kind of data was found, or the tower is dead, so the panel closes. This is also how
    // a cleared selection can be shown.
    if (record == nullptr) {
        panel->gameObject().SetActive(false);
        return;
    }
    panel->gameObject().SetActive(true);
    panel->setData(*record);
}
