/*
 * Halves the carrier's defence through Buff's change hooks and later adds back the stored amount.
 */
#include "units/buffs/tower/BlackWaterTowerSkillABuff.hpp"

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void BlackWaterTowerSkillABuff::run() {
    Buff::run();
    ApplyChange();
    ShowMarker(path);
}

void BlackWaterTowerSkillABuff::applyChange() {
    GameEntity& t = *target;
    // Defense 7 loses 3 and keeps 4; undoing adds 3 back.
    originalDefense = t.defense > 0 ? t.defense / 2 : 0;
    t.defense -= originalDefense;
}

void BlackWaterTowerSkillABuff::undoChange() {
    target->defense += originalDefense;
}

}  // namespace GameLogic::Map::Unit
