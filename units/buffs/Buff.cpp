#include "units/buffs/Buff.hpp"

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void Buff::run() {
    attackIntervalFrameCounter = 0;
    durationCounter = 0;
    isFinish = false;
    isRunning = true;
}

namespace {

// Only the order of changes matters, never the value, so the count is never reset.
std::uint64_t nextChangeOrder = 0;

}  // namespace

void Buff::ResetEffect() {
    if (GameEntity* unit = target.Get())
        unit->buffs.TakeOut(*this);
    else
        UndoChange();
    _marker.Release();
}

void Buff::ShowMarker(std::string_view path) {
    if (GameEntity* unit = target.Get())
        _marker.Show(path, *unit);
}

void Buff::ApplyChange() {
    if (_changeHeld || !target)
        return;
    applyChange();
    _changeHeld = true;
    _changeOrder = ++nextChangeOrder;
}

void Buff::UndoChange() {
    if (!_changeHeld)
        return;
    _changeHeld = false;
    if (target)
        undoChange();
}

void Buff::Finish() {
    if (isFinish)
        return;
    ResetEffect();
    self = nullptr;
    target = nullptr;
    isFinish = true;
    isRunning = false;
}

void Buff::OnFrameUpdate() {
    if (isFinish || !isRunning)
        return;
    if (++attackIntervalFrameCounter >= attackIntervalFrame) {
        attackIntervalFrameCounter = 0;
        UpdateEffect();
    }
    // A tick may have ended the buff (its unit died and cleared the slot).
    if (isFinish)
        return;
    if (++durationCounter >= duration) {
        durationCounter = 0;
        Finish();
    }
}

}  // namespace GameLogic::Map::Unit
