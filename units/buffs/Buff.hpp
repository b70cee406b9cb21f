#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "units/buffs/BuffMarker.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;
class Skill;

// A timed effect carried by one unit: it changes the unit when it starts (run), may act once per
// tick period, and takes its change back when it ends (Finish). Counts are logic steps.
//
// How a change is kept: a kind that changes the unit's attributes holds that change as a
// modifier. ApplyChange makes it against the values the unit has now and remembers the exact
// difference it made (clamps included); UndoChange takes back that difference and nothing else.
// Whatever recomputes a unit's attributes does so through BuffSlot::Recompute, which undoes the
// running buffs' changes, lets the recomputation write its new values and applies the changes
// again, so a bonus survives the recomputation and every buff's end returns the attribute
// exactly to what it would be without it, whatever other buffs started or ended meanwhile.
class Buff {
public:
    virtual ~Buff() = default;

    std::int32_t attackIntervalFrame = 0;
    std::int32_t attackIntervalFrameCounter = 0;
    std::int32_t duration = 0;
    std::int32_t durationCounter = 0;
    bool isFinish = false;
    bool isRunning = false;
    // The unit that applied it (may be none) and the unit that carries it.
    engine::Ref<GameEntity> self;
    engine::Ref<GameEntity> target;
    // The skill that applied it, where a kind records one.
    Skill* skill = nullptr;
    // Rank of the replacement rule: a buff of the same id and a lower level is refused.
    std::int32_t level = 0;

    virtual std::int32_t GetId() const { return -1; }
    // Starts the buff from frame 0; kinds call it first and then make their change.
    virtual void run();
    // One tick.
    virtual void UpdateEffect() {}
    // Ends what the kind started; the base takes back the attribute change (through the
    // carrier's slot, see changeOrder) and the marker, so kinds that replace it call it.
    virtual void ResetEffect();
    // Ends the buff once: ResetEffect, then it lets go of both units.
    void Finish();
    // One logic step: the tick, then the lifetime.
    void OnFrameUpdate();

    // The attribute modifier (see the class note). Each does something only once in turn: an
    // applied change is not applied twice, an undone one not undone twice.
    void ApplyChange();
    void UndoChange();
    bool changeHeld() const { return _changeHeld; }
    // When the held change was made, against every other buff's: a change is taken back only
    // with the changes made after it taken out first (BuffSlot), so that clamped and scaled
    // changes return the unit exactly to the values they were made on.
    std::uint64_t changeOrder() const { return _changeOrder; }

    // The object of the marker shown on the unit, while there is one.
    engine::GameObject* markerObject() const { return _marker.object(); }

protected:
    Buff() = default;
    // Shows the effect of `path` on the target while the buff runs; the buff's end gives it back.
    void ShowMarker(std::string_view path);
    // The kind's change: make it and remember the difference made; take back that difference.
    virtual void applyChange() {}
    virtual void undoChange() {}

private:
    bool _changeHeld = false;
    std::uint64_t _changeOrder = 0;
    BuffMarker _marker;
};

}  // namespace GameLogic::Map::Unit
