#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/battle/SelectEntityInfo.hpp"
#include "screens/battle/TowerListUI.hpp"
#include "screens/battle/TowerSkillUI.hpp"
#include "screens/battle/TowerUpgraderUI.hpp"

namespace engine {
class RectTransform;
}

// The battle HUD, screen "battlemainui", which the controller opens when a battle starts and
// closes when it is left. Its layout carries the battle's counters, the wave-call buttons, the
// element gauge and the camp badge, each a component of its own that follows its events and
// reads the running level. The root owns the panels that events open and close: the build menu
// over a tapped base, the upgrade or the skill menu over a tapped tower, the info panel of a
// tapped unit; and the pause button. A menu is placed over its base or tower and kept inside
// the canvas at every window size. Without a running level no menu opens.
class BattleMainUI final : public GameLib::View::UIView {
public:
    std::string Name() const override { return "BattleMainUI"; }

    // Opens the pause menu.
    engine::Ref<engine::Button> setBtn;
    // The info panel of the last unit tapped.
    engine::Ref<SelectEntityInfo> sei;
    engine::Ref<TowerListUI> towerMenu;
    engine::Ref<TowerUpgraderUI> towerUpgrader;
    engine::Ref<TowerSkillUI> towerSkill;

    // The first canvas found when the HUD was created.
    engine::Canvas* canvas() const { return _canvas.Get(); }

    // "showTowerMenu": true opens the build menu over the level's selected base, false hides it.
    void showTowerMenu(std::string_view eventName, const GameLib::Event::EventData& data);
    // "showTowerUpgrader" and "showTowerSkill": a tower (Tower*) opens the menu over it, none
    // hides it.
    void showTowerUpgrader(std::string_view eventName, const GameLib::Event::EventData& data);
    void showTowerSkill(std::string_view eventName, const GameLib::Event::EventData& data);
    // "showSelectEntityInfo": a record (EntityInfoData*), or a tapped tower (Tower*) whose record
    // the HUD makes, shows the panel with it; none hides it.
    void showSelectEntityInfo(std::string_view eventName, const GameLib::Event::EventData& data);

    // Places `menu` (anchored at the canvas's centre) over the world point `at`, inside the
    // canvas.
    void placeMenu(engine::RectTransform& menu, const engine::Vector3& at) const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("setBtn", &BattleMainUI::setBtn)
            .Add("sei", &BattleMainUI::sei)
            .Add("towerMenu", &BattleMainUI::towerMenu)
            .Add("towerUpgrader", &BattleMainUI::towerUpgrader)
            .Add("towerSkill", &BattleMainUI::towerSkill);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void openPauseMenu();

    engine::Ref<engine::Canvas> _canvas;
    int setBtnListener_ = -1;
};
