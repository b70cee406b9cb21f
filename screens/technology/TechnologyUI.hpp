#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/technology/TechnologyItem.hpp"

namespace GameLib::Data {
class TechnologyConfig;
}

// The technology screen, "technologyui": a fixed tree of technology nodes. The player spends
// the usable stars (the best stars of every map minus the prices of every level bought) to raise
// the selected technology by one level, up to its top; a raise sets the global statuses its
// config names, except double gold and double damage (1001, 1002), whose values only lengthen
// the boosts bought in battle.
class TechnologyUI final : public GameLib::View::UIView {
public:
    TechnologyUI() = default;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Text> upgradeBtnText;
    engine::Ref<engine::Text> starNumText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> upgradeGoldText;
    std::vector<engine::Ref<TechnologyItem>> items;

    std::string Name() const override { return "TechnologyUI"; }

    void selectedConfig(const GameLib::Data::TechnologyConfig& tc);
    void upgradeFun();
    void closeFun();
    const GameLib::Data::TechnologyConfig* selected() const { return _tc; }
    // The details of the selected technology; nothing without one.
    void selectedTechnologyUpdateText();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("closeBtn", &TechnologyUI::closeBtn)
            .Add("upgradeBtn", &TechnologyUI::upgradeBtn)
            .Add("upgradeBtnText", &TechnologyUI::upgradeBtnText)
            .Add("starNumText", &TechnologyUI::starNumText)
            .Add("nameText", &TechnologyUI::nameText)
            .Add("descText", &TechnologyUI::descText)
            .Add("lvText", &TechnologyUI::lvText)
            .Add("upgradeGoldText", &TechnologyUI::upgradeGoldText)
            .Add("items", &TechnologyUI::items);
    }

    // The first technology the screen selects.
    static constexpr std::int32_t kFirstTechnology = 1001;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshItems();

    const GameLib::Data::TechnologyConfig* _tc = nullptr;
    std::vector<std::string> tmp;
    ScreenWidgets::ButtonHandlers handlers_;
};
