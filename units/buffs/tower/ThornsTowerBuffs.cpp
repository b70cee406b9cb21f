/*
 * Two buffs that work in tenths of the carrier's maximum hit points, with the amount fixed when
 * they start. One takes it at once and again on each update, the other gives it on updates only.
 * Bleed deals the damage for both the start and the updates, and its result decides whether a
 * visual may follow.
 */
#include "units/buffs/tower/ThornsTowerBuffs.hpp"

#include <algorithm>

#include "units/base/GameEntity.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/PlayVisual.hpp"
#include "units/effects/UnitVisualEffects.hpp"

namespace GameLogic::Map::Unit {

bool ThornsTowerSkillABuff::Bleed() {
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return false;
    t->SetDamage(addHp, GameEntity::kDamageTrue, 0);
    // The hit may have killed the carrier and ended this buff with it.
    return !t->isDead && !isFinish;
}

void ThornsTowerSkillABuff::run() {
    Buff::run();
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // A maximum of 200 at the start means 20 for each hit, even if the maximum changes later.
    addHp = t->maxHp * 0.1;
    GameEntity* giver = self.Get();
    // The first hit comes before the ring, so a carrier killed by it gets neither visual.
    if (!Bleed())
        return;
    PlayVisual(
        {.path = path, .at = t->transform().position(), .self = giver, .target = t, .totalFrame = duration});
    PlayVisual({.path = EffectPath::zixue,
                .at = t->transform().position(),
                .self = giver,
                .target = t,
                .totalFrame = EffectBloodLoss::kLife});
}

void ThornsTowerSkillABuff::UpdateEffect() {
    GameEntity* t = target.Get();
    GameEntity* giver = self.Get();
    if (!Bleed())
        return;
    PlayVisual({.path = EffectPath::zixue,
                .at = t->transform().position(),
                .self = giver,
                .target = t,
                .totalFrame = EffectBloodLoss::kLife});
}

void ThornsTowerSkillBBuff::run() {
    Buff::run();
    if (GameEntity* t = target.Get())
        addHp = t->maxHp * 0.1;
    ShowMarker(path);
}

void ThornsTowerSkillBBuff::UpdateEffect() {
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    // At 95 of 100 with a heal of 10, min(100, 105) stops at 100.
    t->set_hp(std::min(t->maxHp, t->hp() + addHp));
}

}  // namespace GameLogic::Map::Unit
