/*
 * Declares a list screen whose widgets are named to the layout through DeclareFields() and whose
 * rows are borrowed from the configuration table. The list widget and the screen share one vector
 * of row pointers, and an index into it is what a selection passes to showMonster().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/UIList.hpp"
#include "screens/ScreenWidgets.hpp"

namespace GameLib::Data {
// A forward declaration is enough, as only pointers to rows appear here.
class MonsterConfig;
}

// The monster catalogue, "monsterui": every monster of the monster table in a list, the selected
// one's figures beside it. The first monster is shown when the screen opens, also when it has not
// been met.
class MonsterUI final : public GameLib::View::UIView {
public:
    MonsterUI() = default;

    engine::Ref<GameLib::UI::UIList> list;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> wuxingIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> attackText;
    // Two separate figures, not a span: armor 5 and magic armor 10 show as "5-10".
    engine::Ref<engine::Text> defendText;
    // Shows the row's CostLife().
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> goldText;
    // The five element badges, index = element id - 1.
    std::vector<engine::Ref<engine::Image>> wuxing;

    std::string Name() const override { return "MonsterUI"; }

    // `index` is a position in monsters(), not a monster id; one out of range changes nothing.
    void showMonster(int index);
    void closeFun();
    // Empty until Start() fills it. The reference is to the screen's own vector and must not
    // outlive it.
    const std::vector<const GameLib::Data::MonsterConfig*>& monsters() const { return *monsterList; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("list", &MonsterUI::list)
            .Add("closeBtn", &MonsterUI::closeBtn)
            .Add("wuxingIcon", &MonsterUI::wuxingIcon)
            .Add("nameText", &MonsterUI::nameText)
            .Add("descText", &MonsterUI::descText)
            .Add("hpText", &MonsterUI::hpText)
            .Add("attackText", &MonsterUI::attackText)
            .Add("defendText", &MonsterUI::defendText)
            .Add("rangeText", &MonsterUI::rangeText)
            .Add("speedText", &MonsterUI::speedText)
            .Add("goldText", &MonsterUI::goldText)
            .Add("wuxing", &MonsterUI::wuxing);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Created with the screen and not replaced, so it is used without null checks. It is shared
    // because Start() passes the same pointer to the list; the rows themselves are not owned.
    std::shared_ptr<std::vector<const GameLib::Data::MonsterConfig*>> monsterList =
        std::make_shared<std::vector<const GameLib::Data::MonsterConfig*>>();
    // Attached in Awake() and cleared in OnDestroy(), since the handler captures the screen.
    ScreenWidgets::ButtonHandlers handlers_;
};
