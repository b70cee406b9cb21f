#pragma once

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

// The info card of one mode of the element screen: its name, a summary of what is bought, and a
// button that switches the screen to that mode.
class WuXingShowInfo : public engine::Behaviour {
public:
    using WuXingTransport = GameLogic::Map::Unit::WuXingTransport;

    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Text> showBtnText;
    // The screen, set when it starts.
    WuXingUI* parent = nullptr;

    // Shows the card's name, its button's caption and t's unlock state.
    void setText(const WuXingTransport* t);
    // The card's button: the screen switches to the card's mode.
    void showFun();

    // The mode the card summarises: 1, 2 or 3.
    virtual int mode() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual std::string_view nameKey() const = 0;
    virtual void showState(const WuXingTransport& t) = 0;

    template <class T, class F>
    static void DeclareCardFields(F& fields) {
        fields.template Add<engine::Ref<engine::Text>>(
            "nameLabel", static_cast<engine::Ref<engine::Text> T::*>(&WuXingShowInfo::nameLabel));
        fields.template Add<engine::Ref<engine::Button>>(
            "showBtn", static_cast<engine::Ref<engine::Button> T::*>(&WuXingShowInfo::showBtn));
        fields.template Add<engine::Ref<engine::Text>>(
            "showBtnText", static_cast<engine::Ref<engine::Text> T::*>(&WuXingShowInfo::showBtnText));
    }

private:
    int attached_ = -1;
};

// The cards of modes 1 and 2: one state text per element, "unlocked" or "locked".
class WuXingShowInfoElements : public WuXingShowInfo {
public:
    std::vector<engine::Ref<engine::Text>> stateTexts;

protected:
    void showState(const WuXingTransport& t) override;
    virtual bool unlocked(const WuXingTransport& t, int element) const = 0;

    template <class T, class F>
    static void DeclareElementCardFields(F& fields) {
        DeclareCardFields<T>(fields);
        fields.template Add<std::vector<engine::Ref<engine::Text>>>(
            "stateTexts",
            static_cast<std::vector<engine::Ref<engine::Text>> T::*>(&WuXingShowInfoElements::stateTexts));
    }
};

class WuXingShowInfoA final : public WuXingShowInfoElements {
public:
    int mode() const override { return 1; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareElementCardFields<WuXingShowInfoA>(fields);
    }

protected:
    std::string_view nameKey() const override;
    bool unlocked(const WuXingTransport& t, int element) const override;
};

class WuXingShowInfoB final : public WuXingShowInfoElements {
public:
    int mode() const override { return 2; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareElementCardFields<WuXingShowInfoB>(fields);
    }

protected:
    std::string_view nameKey() const override;
    bool unlocked(const WuXingTransport& t, int element) const override;
};

// The card of mode 3: "Lv:" and the highest ring level bought (0 for none).
class WuXingShowInfoC final : public WuXingShowInfo {
public:
    engine::Ref<engine::Text> lvText;

    int mode() const override { return 3; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareCardFields<WuXingShowInfoC>(fields);
        fields.template Add<engine::Ref<engine::Text>>("lvText", &WuXingShowInfoC::lvText);
    }

protected:
    std::string_view nameKey() const override;
    void showState(const WuXingTransport& t) override;
};

}  // namespace GameLogic::UI::wuxingUI
