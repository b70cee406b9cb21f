#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace GameLib::Data {
class TowerConfig;
}
namespace GameLib::UI {
class TextureAtals;
}

// The detail panel of the tower catalogue: the tower's name, level, description, attack, reach,
// attack interval, price and the rows of its skills.
class TowerInfoUI final : public engine::Behaviour {
public:
    TowerInfoUI() = default;

    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> attackRangeText;
    engine::Ref<engine::Text> attackSpeedText;
    engine::Ref<engine::Text> BuildCostGoldText;
    engine::Ref<engine::Text> LvText;
    engine::Ref<engine::Text> nameLabel;
    std::vector<engine::Ref<engine::GameObject>> skillGO;
    std::vector<engine::Ref<engine::Image>> skillIconImages;
    std::vector<engine::Ref<engine::Text>> skillDescs;
    // The tower's picture, drawn from its model; optional.
    engine::Ref<engine::Image> preview;

    void setData(const GameLib::Data::TowerConfig& tc);
    const GameLib::Data::TowerConfig* shown() const { return tc; }
    // Opens the skill choice for the tower shown. No control of the shipped layout is bound to
    // it.
    void skillFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("descText", &TowerInfoUI::descText)
            .Add("atkText", &TowerInfoUI::atkText)
            .Add("attackRangeText", &TowerInfoUI::attackRangeText)
            .Add("attackSpeedText", &TowerInfoUI::attackSpeedText)
            .Add("BuildCostGoldText", &TowerInfoUI::BuildCostGoldText)
            .Add("LvText", &TowerInfoUI::LvText)
            .Add("nameLabel", &TowerInfoUI::nameLabel)
            .Add("skillGO", &TowerInfoUI::skillGO)
            .Add("skillIconImages", &TowerInfoUI::skillIconImages)
            .Add("skillDescs", &TowerInfoUI::skillDescs)
            .Add("preview", &TowerInfoUI::preview);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<GameLib::UI::TextureAtals> ta;
    std::shared_ptr<GameLib::UI::TextureAtals> towers_;
    const GameLib::Data::TowerConfig* tc = nullptr;
};
