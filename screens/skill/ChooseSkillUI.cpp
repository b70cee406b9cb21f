/*
 * Lists the skills for a tower and remembers the id of the one switched on. The entries report a
 * pick through selectSkill, and OK reads it together with the tower id.
 */
#include "screens/skill/ChooseSkillUI.hpp"

#include "data/config/PBData.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/view/UIManager.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"
#include "screens/skill/SkillListBuilder.hpp"

using GameLib::View::UIManager;

void ChooseSkillUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, okBtn, [this] { okFun(); });
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
}

void ChooseSkillUI::Start() {
    refreshLabels();
    // Building the list switches its first entry on, which can reach selectSkill before entries_
    // is assigned; selectSkill must not rely on entries_.
    entries_ = BuildSkillList(*this, tmp.Get(), UIViewExtended::GetPBData(*this));
}

void ChooseSkillUI::OnDestroy() {
    handlers_.Clear();
    UIView::OnDestroy();
}

void ChooseSkillUI::selectSkill(const GameLib::Data::SkillConfig& sc) {
    skillId = sc.Id();
}

// With either id still -1 a press does nothing and the screen stays open.
void ChooseSkillUI::okFun() {
    if (skillId != -1 && towerId != -1)
        UIManager::closeUI(UIName::chooseskillui);
}

void ChooseSkillUI::closeFun() {
    UIManager::closeUI(UIName::chooseskillui);
}

void ChooseSkillUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refreshLabels();
}

void ChooseSkillUI::refreshLabels() {
    ScreenWidgets::Show(titleText, UIViewExtended::GetLang(*this, LanguageKey::chooseSkillUI_label1));
    ScreenWidgets::Show(okBtnText, UIViewExtended::GetLang(*this, LanguageKey::chooseSkillUI_label2));
}
