#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/base/GameEntity.hpp"

// How the monster kinds launch their attacks: each shot comes from the effect pool by its
// template path, gets every field it uses (a pooled object still holds its last flight's
// values), is played and handed to the effect manager. Monster shots carry none of the towers'
// global extras: no knock-back, no fatal blow, no splash.
namespace GameLogic::Map::Unit::MonsterShots {

// A homing bolt (BaseEffectGuangQiu and the beams) from `from`.
void Bolt(std::string_view path, const engine::Ref<engine::Transform>& from, double damage,
          std::int32_t damageType, GameEntity& self, GameEntity& target);
// A beam ("effect/jiguang", EffectGuangShu) from `from`.
void Beam(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
          GameEntity& self, GameEntity& target);
// A lobbed shell (EffectPaoDan) from the AttackStartPos of `self`, without splash.
void Shell(std::string_view path, double damage, std::int32_t damageType, GameEntity& self,
           GameEntity& target);
// The robots' shot ("effect/B1RobotEffect", EffectB1RobotFire) from `from`.
void RobotFire(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
               GameEntity& self, GameEntity& target);
// The dragons' fireball ("effect/feilonghuoqiu", EffectFeiLongHuoQiu) from `from`.
void Fireball(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
              GameEntity& self, GameEntity& target);
// The dragons' breath ("effect/feilongpenhuo", EffectFeiLongPenHuo) from the AttackStartPos.
void Breath(double damage, std::int32_t damageType, GameEntity& self, GameEntity& target);
// The airship's bomb ("effect/feitingpaodan", EffectFeiTingPaoDan), dropped from the
// AttackStartPos of `self` with no target.
void Bomb(double damage, std::int32_t damageType, GameEntity& self);
// The healer's heal ("effect/huixue", EffectAddHp) of `amount` on `patient`.
void Heal(double amount, std::int32_t damageType, GameEntity& self, GameEntity& patient);

}  // namespace GameLogic::Map::Unit::MonsterShots
