/*
 * Declares the screen that pairs a picked skill with a tower. The opener supplies the tower
 * through setTowerId, while the list entries supply the skill through selectSkill. Both ids start
 * at -1, and okFun closes the screen once neither is -1.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/skill/SkillIcon.hpp"

namespace GameLib::Data {
// A forward declaration is enough here, since the config is passed by reference only; the source
// file includes the full type.
class SkillConfig;
}

// The skill choice for a tower, "chooseskillui": every skill of the skill table; OK closes it
// once a skill is picked and a tower given. The pick is not stored anywhere.
class ChooseSkillUI final : public GameLib::View::UIView {
public:
    ChooseSkillUI() = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> okBtnText;
    // The template entry that BuildSkillList hides and clones; it is not itself part of entries_.
    engine::Ref<ChooseSkillIcon> tmp;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> closeBtn;
    // -1 means no skill picked yet.
    std::int32_t skillId = -1;
    // -1 means no tower given yet, which keeps OK from closing the screen.
    std::int32_t towerId = -1;

    std::string Name() const override { return "ChooseSkillUI"; }

    void setTowerId(std::int32_t id) { towerId = id; }
    void selectSkill(const GameLib::Data::SkillConfig& sc);
    void okFun();
    void closeFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    const std::vector<engine::Ref<ChooseSkillIcon>>& entries() const { return entries_; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("titleText", &ChooseSkillUI::titleText)
            .Add("okBtnText", &ChooseSkillUI::okBtnText)
            .Add("tmp", &ChooseSkillUI::tmp)
            .Add("okBtn", &ChooseSkillUI::okBtn)
            .Add("closeBtn", &ChooseSkillUI::closeBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshLabels();

    std::vector<engine::Ref<ChooseSkillIcon>> entries_;
    ScreenWidgets::ButtonHandlers handlers_;
};
