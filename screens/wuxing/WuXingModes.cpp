/*
 * Binds each of the three mode panels to its own set of calls on the link object. The base panel
 * asks for price and state, then calls unlock after the payment, so these overrides hold no state
 * and do no checks themselves. Entry numbers pass through unchanged, counted from 1.
 */
#include "screens/wuxing/WuXingModes.hpp"

#include "screens/LanguageKey.hpp"
#include "units/links/WuXingTransport.hpp"

namespace GameLogic::UI::wuxingUI {

std::string_view WuXingModeA::descKey() const {
    return LanguageKey::wuxing_descA;
}

int WuXingModeA::price(const WuXingTransport& t, int entry) const {
    return t.getUnlockDiamondSameAttr(entry);
}

bool WuXingModeA::unlocked(const WuXingTransport& t, int entry) const {
    return t.getSameAttrUnlockState(entry);
}

void WuXingModeA::unlock(WuXingTransport& t, int entry) const {
    t.unlockSameAttr(entry);
}

std::string_view WuXingModeB::descKey() const {
    return LanguageKey::wuxing_descB;
}

int WuXingModeB::price(const WuXingTransport& t, int entry) const {
    return t.getUnlockDiamondAToB(entry);
}

bool WuXingModeB::unlocked(const WuXingTransport& t, int entry) const {
    return t.getAToBAttrUnlockState(entry);
}

void WuXingModeB::unlock(WuXingTransport& t, int entry) const {
    t.unlockAToB(entry);
}

std::string_view WuXingModeC::descKey() const {
    return LanguageKey::wuxing_descC;
}

int WuXingModeC::price(const WuXingTransport& t, int entry) const {
    return t.getUnlockDiamondWuXingLevel(entry);
}

bool WuXingModeC::unlocked(const WuXingTransport& t, int entry) const {
    return t.getWuXingLevelUnlockState(entry);
}

void WuXingModeC::unlock(WuXingTransport& t, int entry) const {
    t.unlockWuXingLevel(entry);
}

// Entry 1 has no predecessor, and the short circuit keeps level 0 from being asked for. Entry 3,
// for example, is usable once level 2 is unlocked.
bool WuXingModeC::usable(const WuXingTransport& t, int entry) const {
    return entry == 1 || t.getWuXingLevelUnlockState(entry - 1);
}

}  // namespace GameLogic::UI::wuxingUI
