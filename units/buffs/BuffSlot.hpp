#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "units/buffs/Buff.hpp"

namespace GameLogic::Map::Unit {

// The buffs of one unit, at most one running per buff id, stepped first in each of the unit's
// logic steps. Buffs are shared so that one whose step is running stays alive when that step
// kills the unit and the unit's destruction clears the slot.
class BuffSlot {
public:
    // While set, every buff offered is ignored.
    bool silence = false;
    std::vector<std::shared_ptr<Buff>> list;

    bool hasBuff(std::int32_t id) const;
    // Runs b, in the place of the running buff of its id when b's level is not lower; ignored
    // while silenced or after Clear.
    void AddBuff(std::shared_ptr<Buff> b);
    // Takes b out without finishing it.
    void RemoveBuff(const Buff* b);
    // Finishes and removes every buff but `keep`, last first.
    void RemoveAllBuff(const Buff* keep);
    // The unit is leaving the battle: every buff ends, in list order, and the slot takes no more.
    void Clear();
    bool isFinish() const { return _isFinish; }
    // One logic step: finished buffs are dropped, the others step, last first. Buffs added during
    // the walk first step on the next one; none is stepped twice or skipped.
    void OnFrameUpdate();

    // Runs a recomputation of the unit's attributes with every running buff's change taken out
    // before and made again after (see Buff).
    void Recompute(const std::function<void()>& recompute);
    // Takes back b's change: the running changes made after it are taken out first, newest
    // first, and made again after, oldest first, so every change is undone against the values
    // it was made on (a clamp or a share of the value stays exact). b need not be listed.
    void TakeOut(Buff& b);

private:
    // The running buffs holding a change, oldest change first.
    std::vector<std::shared_ptr<Buff>> heldChanges() const;

    bool _isFinish = false;
};

}  // namespace GameLogic::Map::Unit
