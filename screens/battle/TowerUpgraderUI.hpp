#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "screens/battle/SellTower.hpp"
#include "units/towers/Tower.hpp"

// The upgrade menu over a tapped tower: one choice for a level-1 tower, three for a level-2
// tower (childs 0 to 2, the sell button's object at index 3), the rally-flag button for the
// barracks. A tower without upgrades gets the skill menu instead.
class TowerUpgraderUI final : public engine::Behaviour {
public:
    static constexpr std::int32_t mode_1 = 0;
    static constexpr std::int32_t mode_2 = 1;

    engine::Ref<engine::Button> flagBtn;
    engine::Ref<SellTower> sellTower;
    // The display objects: 0, 1, 2 upgrade choices, 3 the sell button's object.
    std::vector<engine::Ref<engine::GameObject>> childs;

    // The tower's upgrades: 100E1 -> 100E2, 100E2 -> 100E3, 100E4, 100E5.
    static const std::map<std::int32_t, std::vector<std::int32_t>>& upgrades();

    // Fills the menu for `t`; for a tower without upgrades it asks the HUD to hide this menu and
    // show the skill menu.
    void setData(GameLogic::Map::Unit::Tower& t);
    GameLogic::Map::Unit::Tower* shown() const { return tower.Get(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("flagBtn", &TowerUpgraderUI::flagBtn)
            .Add("sellTower", &TowerUpgraderUI::sellTower)
            .Add("childs", &TowerUpgraderUI::childs);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The layout's choice cards and their row: card width, gap, frame padding on each side.
    static constexpr float kChoiceWidth = 100.0f;
    static constexpr float kSpacing = 10.0f;
    static constexpr float kPadding = 14.0f;

    void flagFun();
    void fitWidth(int shownCount);

    static constexpr std::array<std::array<int, 4>, 2> _showList{{{1, 3, -1, -1}, {0, 1, 2, 3}}};
    static constexpr std::array<std::int32_t, 5> flagTowerIds{10051, 10052, 10053, 10054, 10055};
    engine::Ref<GameLogic::Map::Unit::Tower> tower;
    int flagListener_ = -1;
};
