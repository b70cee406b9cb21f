#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "screens/battle/SellTower.hpp"
#include "units/towers/Tower.hpp"

// The skill menu over a tower without upgrades: one row per skill of the tower, the sell
// button, and the rally-flag button for the barracks and the towers whose skills keep soldiers.
class TowerSkillUI final : public engine::Behaviour {
public:
    engine::Ref<SellTower> sellTower;
    // The skill rows (objects with a TowerSkillItem), at least as many as any tower's skills.
    std::vector<engine::Ref<engine::GameObject>> child;
    engine::Ref<engine::Button> flagBtn;

    void setData(GameLogic::Map::Unit::Tower& t);
    GameLogic::Map::Unit::Tower* shown() const { return tower.Get(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("sellTower", &TowerSkillUI::sellTower)
            .Add("child", &TowerSkillUI::child)
            .Add("flagBtn", &TowerSkillUI::flagBtn);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void flagFun();

    static constexpr std::array<std::int32_t, 5> barracksIds{10051, 10052, 10053, 10054, 10055};
    // The tower skills that keep soldiers at the tower's rally point.
    static constexpr std::array<std::int32_t, 3> rallySkills{1018, 1022, 1027};
    engine::Ref<GameLogic::Map::Unit::Tower> tower;
    int flagListener_ = -1;
};
