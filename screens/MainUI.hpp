#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"

// The main menu, screen "mainui", over the level-select island: the player's diamonds and
// earned stars, and the ways to every other screen of the main scene. It refreshes when it
// starts, when diamonds change, when a technology changes and when the language changes.
//
// Only the buttons whose screens exist are attached (see Awake); every handler is written.
class MainUI final : public GameLib::View::UIView {
public:
    MainUI() = default;

    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Button> addDiamondBtn;
    engine::Ref<engine::Button> setBtn;
    engine::Ref<engine::Text> skillBtnText;
    engine::Ref<engine::Text> towerBtnText;
    engine::Ref<engine::Text> heroBtnText;
    engine::Ref<engine::Text> enemyBtnText;
    engine::Ref<engine::Text> shopBtnText;
    engine::Ref<engine::Text> wuxingBtnText;
    engine::Ref<engine::Button> skillBtn;
    engine::Ref<engine::Button> towerBtn;
    engine::Ref<engine::Button> heroBtn;
    engine::Ref<engine::Button> enemyBtn;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> wuxingBtn;

    std::string Name() const override { return "MainUI"; }

    // Button handlers: each opens one screen by key.
    void openShopUIFun();
    void openSetUIFun();
    void openSkillUIFun();
    void openTowerUIFun();
    void openHeroUIFun();
    void openMonsterUIFun();
    void openWuXingUIFun();

    // The refresh: diamonds, stars over three per map, and the button labels.
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    void diamondChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void techonlogyFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("starText", &MainUI::starText)
            .Add("diamondText", &MainUI::diamondText)
            .Add("addDiamondBtn", &MainUI::addDiamondBtn)
            .Add("setBtn", &MainUI::setBtn)
            .Add("skillBtnText", &MainUI::skillBtnText)
            .Add("towerBtnText", &MainUI::towerBtnText)
            .Add("heroBtnText", &MainUI::heroBtnText)
            .Add("enemyBtnText", &MainUI::enemyBtnText)
            .Add("shopBtnText", &MainUI::shopBtnText)
            .Add("wuxingBtnText", &MainUI::wuxingBtnText)
            .Add("skillBtn", &MainUI::skillBtn)
            .Add("towerBtn", &MainUI::towerBtn)
            .Add("heroBtn", &MainUI::heroBtn)
            .Add("enemyBtn", &MainUI::enemyBtn)
            .Add("shopBtn", &MainUI::shopBtn)
            .Add("wuxingBtn", &MainUI::wuxingBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Attached {
        engine::Ref<engine::Button> button;
        int id;
    };
    void attach(const engine::Ref<engine::Button>& button, void (MainUI::*handler)());
    void refresh();

    std::vector<Attached> attached_;
};
