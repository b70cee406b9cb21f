#pragma once

#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "units/towers/Tower.hpp"

namespace GameLib::Data {
class TowerConfig;
}

// The sell button of both tower menus: shows the refund of the tower it was given and, on a
// tap, pays it, puts an empty base where the tower stood and takes the tower away.
class SellTower final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> sellText;
    // The button's caption, in the current language.
    engine::Ref<engine::Text> sellLabel;

    // The tower to sell; its refund goes into sellText.
    void setData(GameLogic::Map::Unit::Tower* t);
    // ceil(CostGold x 0.6) of the tower's own row, in single precision as the table states it:
    // a cost of 100 refunds 61.
    static std::int32_t Refund(const GameLib::Data::TowerConfig& tc);
    void onTap();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &SellTower::btn)
            .Add("sellText", &SellTower::sellText)
            .Add("sellLabel", &SellTower::sellLabel);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<GameLogic::Map::Unit::Tower> _tower;
    int tapListener_ = -1;
};
