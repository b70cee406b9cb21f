#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/view/UIView.hpp"
#include "screens/wuxing/WuXingModes.hpp"
#include "screens/wuxing/WuXingShowInfo.hpp"

namespace GameLogic::UI::wuxingUI {

// The element screen, "wuxingui": where the element links are bought with diamonds. Three
// modes, each a panel of unlock buttons (the same-element chains, the generating pairs, the
// five-element rings by tower level), and three info cards that summarise each mode and switch
// to it. It shows the link manager of the progress; bought links reach the save file with the
// progress. It opens on mode 1.
class WuXingUI final : public GameLib::View::UIView {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<WuXingShowInfoA> aInfo;
    engine::Ref<WuXingShowInfoB> bInfo;
    engine::Ref<WuXingShowInfoC> cInfo;
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<WuXingModeA> A;
    engine::Ref<WuXingModeB> B;
    engine::Ref<WuXingModeC> C;

    std::string Name() const override { return "WuXingUI"; }

    // Shows the panel of mode m (1, 2 or 3) alone, with its title, filled from the link manager.
    void switchMode(int m);
    void closeFun();
    // An open screen keeps its texts after a language change.
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    // The info card of mode m, or none.
    WuXingShowInfo* cardOf(int m) const;
    // The mode shown (0 before the screen starts).
    int currentMode() const { return mode_; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("closeBtn", &WuXingUI::closeBtn)
            .Add("aInfo", &WuXingUI::aInfo)
            .Add("bInfo", &WuXingUI::bInfo)
            .Add("cInfo", &WuXingUI::cInfo)
            .Add("titleLabel", &WuXingUI::titleLabel)
            .Add("A", &WuXingUI::A)
            .Add("B", &WuXingUI::B)
            .Add("C", &WuXingUI::C);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    WuXingModePanel* panelOf(int m) const;

    GameLogic::Map::Unit::WuXingTransport* _wxT = nullptr;
    int mode_ = 0;
    int closeListener_ = -1;
};

}  // namespace GameLogic::UI::wuxingUI
