/*
 * Carries out two buffs: the burn shows its marker once in run() and deals its damage from
 * UpdateEffect, while the heal does all its work in run().
 */
#include "units/skills/active/ActiveSkillBuffs.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/PlayVisual.hpp"

namespace GameLogic::Map::Unit {

void FireDebuff::run() {
    Buff::run();
    ShowMarker(path);
}

void FireDebuff::UpdateEffect() {
    GameEntity* t = target.Get();
    if (t != nullptr && !t->isDead)
        t->SetDamage(damage, GameEntity::kDamageMagic, 0);
}

void ActiveSkillAddHPBuff::run() {
    Buff::run();
    engine::Log::Debug("加血:" + std::to_string(addHp));
    // The unit may be gone or dead when the buff starts; then there is neither a heal nor a sound.
    GameEntity* t = target.Get();
    if (t == nullptr || t->isDead)
        return;
    SendHeal(path, *t, self.Get(), addHp, GameEntity::kDamagePhysical);
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::zhiliao);
}

}  // namespace GameLogic::Map::Unit
