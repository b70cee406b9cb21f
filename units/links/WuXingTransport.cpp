#include "units/links/WuXingTransport.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"

namespace GameLogic::Map::Unit {

namespace {

// The entry of element or level `number` (counted from 1).
std::size_t EntryOf(const std::vector<int>& list, int number, std::string_view what) {
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(number) + " is outside 1 to " +
                                std::to_string(list.size()));
    }
    return static_cast<std::size_t>(number - 1);
}

void Store(const std::vector<int>& flags, GameLib::Wire::RepeatedField<std::int32_t>& list) {
    list.clear();
    for (const int flag : flags)
        list.push_back(flag);
}

void Restore(const GameLib::Wire::RepeatedField<std::int32_t>& list, std::vector<int>& flags,
             std::string_view name) {
    if (list.size() > flags.size()) {
        engine::Log::Warning("the saved element links '" + std::string(name) + "' hold " +
                             std::to_string(list.size()) + " entries; only the first " +
                             std::to_string(flags.size()) + " are read");
    }
    for (std::size_t k = 0; k < list.size() && k < flags.size(); ++k)
        flags[k] = list[k];
}

}  // namespace

int WuXingTransport::getUnlockDiamondSameAttr(int WuXingId) const {
    return SameAttributeUnlockDiamond.at(EntryOf(SameAttributeUnlockDiamond, WuXingId, "element"));
}

bool WuXingTransport::getSameAttrUnlockState(int WuXingId) const {
    return SameAttributeLock.at(EntryOf(SameAttributeLock, WuXingId, "element")) == 1;
}

void WuXingTransport::unlockSameAttr(int WuXingId) {
    SameAttributeLock.at(EntryOf(SameAttributeLock, WuXingId, "element")) = 1;
}

int WuXingTransport::getUnlockDiamondAToB(int WuXingId) const {
    return AToBUnlockDiamond.at(EntryOf(AToBUnlockDiamond, WuXingId, "element"));
}

bool WuXingTransport::getAToBAttrUnlockState(int WuXingId) const {
    return AToBAttributeLock.at(EntryOf(AToBAttributeLock, WuXingId, "element")) == 1;
}

void WuXingTransport::unlockAToB(int WuXingId) {
    AToBAttributeLock.at(EntryOf(AToBAttributeLock, WuXingId, "element")) = 1;
}

int WuXingTransport::getUnlockDiamondWuXingLevel(int lv) const {
    return WuXingLevelUnlockDiamond.at(EntryOf(WuXingLevelUnlockDiamond, lv, "tower level"));
}

bool WuXingTransport::getWuXingLevelUnlockState(int lv) const {
    return WuXingLevelLock.at(EntryOf(WuXingLevelLock, lv, "tower level")) == 1;
}

void WuXingTransport::unlockWuXingLevel(int lv) {
    WuXingLevelLock.at(EntryOf(WuXingLevelLock, lv, "tower level")) = 1;
}

void WuXingTransport::towerChange() {}

void WuXingTransport::clear() {}

bool WuXingTransport::checkSameAddition(const Tower&) const {
    return false;
}

bool WuXingTransport::checkAToBAddition(const Tower&) const {
    return false;
}

bool WuXingTransport::checkWuXingAddition(const Tower&) const {
    return false;
}

void WuXingTransport::save(GameLogic::Data::WuXingSD& sd) const {
    Store(SameAttributeLock, sd.Same());
    Store(AToBAttributeLock, sd.Atob());
    Store(WuXingLevelLock, sd.Wuxing());
}

void WuXingTransport::load(const GameLogic::Data::WuXingSD* sd) {
    if (sd == nullptr)
        return;
    Restore(sd->Same(), SameAttributeLock, "same");
    Restore(sd->Atob(), AToBAttributeLock, "atob");
    Restore(sd->Wuxing(), WuXingLevelLock, "wuxing");
}

}  // namespace GameLogic::Map::Unit
