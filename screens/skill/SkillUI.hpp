/*
 * Declares the screen that lists skills and raises the selected one. Its entries call selectSkill,
 * which sets the selection that upgradeFun later spends gold on. The config is held by pointer and
 * not owned, so the skill table must outlive the screen.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/skill/SkillIcon.hpp"

namespace GameLib::Data {
class SkillConfig;
}
namespace GameLib::UI {
// An incomplete type is enough for the shared_ptr member, as the deleter is bound where the
// pointer is created.
class TextureAtals;
}

// The skill library, "skillui": every skill of the skill table, the chosen one's level and
// figures, and a raise of its level paid with the running battle's gold. Outside a battle there
// is no gold to pay with: the raise is refused and nothing changes.
class SkillUI final : public GameLib::View::UIView {
public:
    SkillUI() = default;

    // The template that BuildSkillList hides and clones for each skill; the clones go into
    // entries_.
    engine::Ref<SkillIcon> tmp;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> mpText;
    engine::Ref<engine::Text> cdText;
    engine::Ref<engine::Text> upgradeGoldText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> upgradeBtnText;
    engine::Ref<engine::Text> targetNumText;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Button> closeBtn;

    std::string Name() const override { return "SkillUI"; }

    // Called by an entry when its toggle goes on, and by upgradeFun to redraw after a raise.
    void selectSkill(const GameLib::Data::SkillConfig& sc);
    void upgradeFun();
    void closeFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    // Null until a skill has been selected.
    const GameLib::Data::SkillConfig* selected() const { return selectSC; }
    const std::vector<engine::Ref<SkillIcon>>& entries() const { return entries_; }

    // Pairs each field with the name it is registered under; a field left out here is not passed
    // to Fields.
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("tmp", &SkillUI::tmp)
            .Add("skillIcon", &SkillUI::skillIcon)
            .Add("lvText", &SkillUI::lvText)
            .Add("nameText", &SkillUI::nameText)
            .Add("descText", &SkillUI::descText)
            .Add("mpText", &SkillUI::mpText)
            .Add("cdText", &SkillUI::cdText)
            .Add("upgradeGoldText", &SkillUI::upgradeGoldText)
            .Add("attackText", &SkillUI::attackText)
            .Add("upgradeBtnText", &SkillUI::upgradeBtnText)
            .Add("targetNumText", &SkillUI::targetNumText)
            .Add("upgradeBtn", &SkillUI::upgradeBtn)
            .Add("closeBtn", &SkillUI::closeBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Not owned: points at the config handed to selectSkill. While it is null, upgradeFun does
    // nothing.
    const GameLib::Data::SkillConfig* selectSC = nullptr;
    // Empty when the atlas could not be loaded; selectSkill checks for that before asking for a
    // sprite.
    std::shared_ptr<GameLib::UI::TextureAtals> ta;
    std::vector<engine::Ref<SkillIcon>> entries_;
    ScreenWidgets::ButtonHandlers handlers_;
};
