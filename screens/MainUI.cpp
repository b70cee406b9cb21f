/*
 * Connects the main menu's buttons to UIManager and draws its texts from global game state.
 * Awake() attaches the clicks and subscribes to two events, whose handlers both end in refresh(),
 * and OnDestroy() undoes both steps. refresh() reads every value again on each call, so the event
 * payloads are ignored. attached_ keeps the listener ids that attach() receives until the clean-up
 * needs them.
 */
#include "screens/MainUI.hpp"

#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::Event::EventCenter;
using GameLib::View::UIManager;
using GameLogic::Data::GameLogicEventConst;

namespace {

// A label the layout left unset is skipped, so refresh() can go through its labels without checks.
void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

}  // namespace

void MainUI::Awake() {
    UIView::Awake();
    // Two buttons share this handler: shopBtn below opens the same shop screen.
    attach(addDiamondBtn, &MainUI::openShopUIFun);
    attach(setBtn, &MainUI::openSetUIFun);
    attach(heroBtn, &MainUI::openHeroUIFun);
    attach(skillBtn, &MainUI::openSkillUIFun);
    attach(towerBtn, &MainUI::openTowerUIFun);
    attach(enemyBtn, &MainUI::openMonsterUIFun);
    attach(shopBtn, &MainUI::openShopUIFun);
    attach(wuxingBtn, &MainUI::openWuXingUIFun);
    EventCenter::addListener(GameLogicEventConst::diamond_change, *this, &MainUI::diamondChangeFun);
    EventCenter::addListener(GameLogicEventConst::technology_change, *this, &MainUI::techonlogyFun);
}

void MainUI::Start() {
    refresh();
}

void MainUI::OnDestroy() {
    // A button that is already gone gives null here and is passed over; its id is then dropped
    // with the rest.
    for (const Attached& entry : attached_)
        if (engine::Button* button = entry.button.Get())
            button->onClick.RemoveListener(entry.id);
    attached_.clear();
    // Event, object and method have to match the addListener() calls in Awake().
    EventCenter::removeListener(GameLogicEventConst::diamond_change, *this, &MainUI::diamondChangeFun);
    EventCenter::removeListener(GameLogicEventConst::technology_change, *this, &MainUI::techonlogyFun);
    UIView::OnDestroy();
}

void MainUI::attach(const engine::Ref<engine::Button>& button, void (MainUI::*handler)()) {
    engine::Button* target = button.Get();
    if (target == nullptr)
        return;
    // The lambda captures a raw this, so it must not outlive the screen; OnDestroy() removes it by
    // the id stored next.
    const int id = target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    attached_.push_back({button, id});
}

void MainUI::openShopUIFun() {
    UIManager::openUI(UIName::shopui);
}
void MainUI::openSetUIFun() {
    UIManager::openUI(UIName::setui);
}
void MainUI::openSkillUIFun() {
    UIManager::openUI(UIName::technologyui);
}
void MainUI::openTowerUIFun() {
    UIManager::openUI(UIName::towerui);
}
void MainUI::openHeroUIFun() {
    UIManager::openUI(UIName::heroui);
}
void MainUI::openMonsterUIFun() {
    UIManager::openUI(UIName::monsterui);
}
void MainUI::openWuXingUIFun() {
    UIManager::openUI(UIName::wuxingui);
}

// Overrides a UIView hook; Awake() itself adds listeners only for the other two events.
void MainUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void MainUI::diamondChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void MainUI::techonlogyFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void MainUI::refresh() {
    Show(diamondText, std::to_string(GameLogic::Control::GameControl::diamond));
    const GameLogic::Data::PBData* holder = UIViewExtended::GetPBData(*this);
    // Without the config data the total falls back to 0, so the label is still drawn, for example
    // as 5/0.
    const int maps = holder != nullptr ? holder->getMapCount() : 0;
    // Three stars can be earned per map: with 12 maps and 20 stars the label reads 20/36.
    Show(starText, fmt::format("{0}/{1}", GameLogic::Data::GameGlobalData::getCurrentStarNum(), 3 * maps));
    Show(heroBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn1Name));
    Show(towerBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn2Name));
    Show(enemyBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn3Name));
    Show(skillBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn4Name));
    Show(shopBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn5Name));
    Show(wuxingBtnText, UIViewExtended::GetLang(*this, LanguageKey::mainUI_Btn6Name));
}
