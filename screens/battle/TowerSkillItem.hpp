#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Map::Unit {
class Skill;
}

// One row of the skill menu: a tower skill's picture, its level marks and the price of its next
// level ("MAX" at the top). A tap buys the next level; the first level bought starts the skill's
// automatic release.
class TowerSkillItem final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::GameObject>> lvImage;
    engine::Ref<engine::Text> priceText;

    void setData(const std::shared_ptr<GameLogic::Map::Unit::Skill>& s);
    void onTap();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &TowerSkillItem::btn)
            .Add("icon", &TowerSkillItem::icon)
            .Add("lvImage", &TowerSkillItem::lvImage)
            .Add("priceText", &TowerSkillItem::priceText);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void refresh();

    std::shared_ptr<GameLib::UI::TextureAtals> itemAtals;
    // The skill belongs to its tower's slot; a row outlives neither.
    std::weak_ptr<GameLogic::Map::Unit::Skill> s;
    int tapListener_ = -1;
};
