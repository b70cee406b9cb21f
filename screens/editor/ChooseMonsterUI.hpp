#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/UIList.hpp"

namespace GameLogic::UI::MapEditorUI {

class WaveMonsterUI;

// The monster chooser, a hidden sub-panel of the wave editor: every monster of the monster table
// with the numbers of the one selected; OK gives the selected id to the entry being edited.
class ChooseMonsterUI final : public engine::Behaviour {
public:
    engine::Ref<GameLib::UI::UIList> list;
    engine::Ref<WaveMonsterUI> waveMonsterUI;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Image> wuxingIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> defendText;
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> goldText;
    // The five elements' looks, metal to earth: the element picture copies the sprite and colour.
    std::vector<engine::Ref<engine::Image>> wuxing;
    std::shared_ptr<std::vector<std::int32_t>> ids = std::make_shared<std::vector<std::int32_t>>();
    std::int32_t selectId = -1;

    void selectChange(int index);
    void monsterInfoChange(std::int32_t id);
    void okFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("list", &ChooseMonsterUI::list)
            .Add("waveMonsterUI", &ChooseMonsterUI::waveMonsterUI)
            .Add("okBtn", &ChooseMonsterUI::okBtn)
            .Add("wuxingIcon", &ChooseMonsterUI::wuxingIcon)
            .Add("nameText", &ChooseMonsterUI::nameText)
            .Add("hpText", &ChooseMonsterUI::hpText)
            .Add("attackText", &ChooseMonsterUI::attackText)
            .Add("defendText", &ChooseMonsterUI::defendText)
            .Add("rangeText", &ChooseMonsterUI::rangeText)
            .Add("speedText", &ChooseMonsterUI::speedText)
            .Add("goldText", &ChooseMonsterUI::goldText)
            .Add("wuxing", &ChooseMonsterUI::wuxing);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace GameLogic::UI::MapEditorUI
