#pragma once

#include "screens/wuxing/WuXingModePanel.hpp"

namespace GameLogic::UI::wuxingUI {

// Mode 1: the same-element chain of each element.
class WuXingModeA final : public WuXingModePanel {
public:
    int mode() const override { return 1; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclarePanelFields<WuXingModeA>(fields);
    }

protected:
    std::string_view descKey() const override;
    int price(const WuXingTransport& t, int entry) const override;
    bool unlocked(const WuXingTransport& t, int entry) const override;
    void unlock(WuXingTransport& t, int entry) const override;
};

// Mode 2: the generating pair that starts at each element.
class WuXingModeB final : public WuXingModePanel {
public:
    int mode() const override { return 2; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclarePanelFields<WuXingModeB>(fields);
    }

protected:
    std::string_view descKey() const override;
    int price(const WuXingTransport& t, int entry) const override;
    bool unlocked(const WuXingTransport& t, int entry) const override;
    void unlock(WuXingTransport& t, int entry) const override;
};

// Mode 3: the five-element ring of each tower level, sold in level order: a level's button is
// usable only once the level below is bought.
class WuXingModeC final : public WuXingModePanel {
public:
    int mode() const override { return 3; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclarePanelFields<WuXingModeC>(fields);
    }

protected:
    std::string_view descKey() const override;
    int price(const WuXingTransport& t, int entry) const override;
    bool unlocked(const WuXingTransport& t, int entry) const override;
    void unlock(WuXingTransport& t, int entry) const override;
    bool usable(const WuXingTransport& t, int entry) const override;
};

}  // namespace GameLogic::UI::wuxingUI
