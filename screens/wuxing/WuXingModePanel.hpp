#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace GameLogic::Map::Unit {
class WuXingTransport;
}

namespace GameLogic::UI::wuxingUI {

class WuXingUI;

// One mode of the element screen: a panel of unlock buttons, one entry per element (modes 1
// and 2) or tower level (mode 3), each with its price in diamonds. Entry k (from 0) is element
// or level k + 1. A bought entry has no button; a tap pays the price and unlocks, or shows the
// "noDiamond" tip when the diamonds fall short. The kinds differ in what an entry unlocks.
class WuXingModePanel : public engine::Behaviour {
public:
    using WuXingTransport = GameLogic::Map::Unit::WuXingTransport;

    engine::Ref<engine::Text> descText;
    std::vector<engine::Ref<engine::Text>> diamondTexts;
    std::vector<engine::Ref<engine::Button>> btns;
    std::vector<engine::Ref<engine::Text>> btnTexts;
    // The screen, set when it switches to this mode.
    WuXingUI* parent = nullptr;

    // Shows t's prices and states; kept for the taps that follow.
    void setData(WuXingTransport* t);
    // The tap on button k.
    void clickFun(std::size_t k);

    // The mode this panel shows: 1, 2 or 3.
    virtual int mode() const = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual std::string_view descKey() const = 0;
    virtual int price(const WuXingTransport& t, int entry) const = 0;
    virtual bool unlocked(const WuXingTransport& t, int entry) const = 0;
    virtual void unlock(WuXingTransport& t, int entry) const = 0;
    // Whether the button of a locked entry may be tapped now.
    virtual bool usable(const WuXingTransport& t, int entry) const {
        (void)t;
        (void)entry;
        return true;
    }

    template <class T, class F>
    static void DeclarePanelFields(F& fields) {
        fields.template Add<engine::Ref<engine::Text>>(
            "descText", static_cast<engine::Ref<engine::Text> T::*>(&WuXingModePanel::descText));
        fields.template Add<std::vector<engine::Ref<engine::Text>>>(
            "diamondTexts",
            static_cast<std::vector<engine::Ref<engine::Text>> T::*>(&WuXingModePanel::diamondTexts));
        fields.template Add<std::vector<engine::Ref<engine::Button>>>(
            "btns", static_cast<std::vector<engine::Ref<engine::Button>> T::*>(&WuXingModePanel::btns));
        fields.template Add<std::vector<engine::Ref<engine::Text>>>(
            "btnTexts", static_cast<std::vector<engine::Ref<engine::Text>> T::*>(&WuXingModePanel::btnTexts));
    }

private:
    struct Attached {
        engine::Ref<engine::Button> button;
        int id;
    };
    std::vector<Attached> attached_;
    WuXingTransport* _wxT = nullptr;
};

}  // namespace GameLogic::UI::wuxingUI
