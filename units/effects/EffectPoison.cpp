/*
 * Adds a lasting corrosion to the homing shot: the base class runs the flight, and OnArrive deals
 * the hit and then attaches the buff.
 */
#include "units/effects/EffectPoison.hpp"

#include <memory>
#include <utility>

#include "game/data/GameConst.hpp"
#include "units/base/GameEntity.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

void EffectPoison::Play() {
    // Set before the base launch, so values left on the object cannot bring in a wait or a
    // knock-back.
    delay = 0;
    back = false;
    BaseEffectGuangQiu::Play();
}

void EffectPoison::OnArrive(GameEntity& target) {
    target.SetDamage(damage, damageType, 0);
    // Tested after the hit, which may itself have finished the target.
    if (IsGone(&target) || !(CorrosionDamage > 0.0) || target.buffs.hasBuff(kCorrosionBuffId))
        return;
    std::unique_ptr<Buff> made = GameLogic::Data::GameConst::Buffs().Create(kCorrosionBuffId);
    auto* corrosion = dynamic_cast<CorrosionDebuff*>(made.get());
    if (corrosion == nullptr)
        return;
    corrosion->duration = kCorrosionDuration;
    corrosion->attackIntervalFrame = kCorrosionInterval;
    corrosion->level = 1;
    corrosion->self = self.Get();
    corrosion->target = &target;
    corrosion->damage = CorrosionDamage;
    // Filled in completely before the target's buff list receives it.
    target.buffs.AddBuff(std::shared_ptr<Buff>(std::move(made)));
}

}  // namespace GameLogic::Map::Unit
