/*
 * Turns an attack's numbers into an effect in flight with the helpers the towers use. Bolt and
 * Beam hand everything to LaunchHoming in one settings record. The other launchers go step by
 * step: Take an effect by its path and start position, write its fields, then Launch it. A new
 * field that one of these effects reads must be written between those two calls, or a reused
 * effect flies with its earlier value.
 */
#include "units/monsters/kinds/MonsterShots.hpp"

#include <string>

#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectB1RobotFire.hpp"
#include "units/effects/EffectFeiLongHuoQiu.hpp"
#include "units/effects/EffectFeiLongPenHuo.hpp"
#include "units/effects/EffectFeiTingPaoDan.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit::MonsterShots {

using TowerShots::Launch;
using TowerShots::StartOf;
using TowerShots::Take;

namespace {

// Serves the effect types that keep their victim in `target`; the shell and the heal keep theirs
// in `enemy`, so they fill their fields themselves. The victim comes as a pointer because a bomb
// has none. Launch stays last, so the effect starts with its fields already written.
template <class T>
void FillAndLaunch(T& shot, std::string_view path, double damage, std::int32_t damageType, GameEntity& self,
                   GameEntity* target) {
    shot.self = &self;
    shot.target = target;
    shot.path = std::string(path);
    shot.damage = damage;
    shot.damageType = damageType;
    Launch(shot);
}

}  // namespace

void Bolt(std::string_view path, const engine::Ref<engine::Transform>& from, double damage,
          std::int32_t damageType, GameEntity& self, GameEntity& target) {
    TowerShots::LaunchHoming<BaseEffectGuangQiu>(
        {.path = path, .from = StartOf(from, self), .damage = damage, .damageType = damageType}, self,
        target);
}

void Beam(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
          GameEntity& self, GameEntity& target) {
    TowerShots::LaunchHoming<EffectGuangShu>({.path = EffectPath::jiguang,
                                              .from = StartOf(from, self),
                                              .damage = damage,
                                              .damageType = damageType},
                                             self, target);
}

// The path does two jobs: it picks the pooled effect and is stored in the shot. Callers with
// different paths therefore share this one routine, provided the template carries an EffectPaoDan.
void Shell(std::string_view path, double damage, std::int32_t damageType, GameEntity& self,
           GameEntity& target) {
    EffectPaoDan& shot = Take<EffectPaoDan>(path, StartOf(self));
    shot.enemy = &target;
    shot.self = &self;
    shot.path = std::string(path);
    shot.damage = damage;
    shot.damageType = damageType;
    // Written although it is zero: a reused shell could otherwise bring splash from an earlier
    // shot.
    shot.addSplashDamage = 0.0f;
    Launch(shot);
}

void RobotFire(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
               GameEntity& self, GameEntity& target) {
    auto& shot = Take<EffectB1RobotFire>(EffectPath::B1RobotEffect, StartOf(from, self));
    FillAndLaunch(shot, EffectPath::B1RobotEffect, damage, damageType, self, &target);
}

void Fireball(const engine::Ref<engine::Transform>& from, double damage, std::int32_t damageType,
              GameEntity& self, GameEntity& target) {
    auto& shot = Take<EffectFeiLongHuoQiu>(EffectPath::feilonghuoqiu, StartOf(from, self));
    FillAndLaunch(shot, EffectPath::feilonghuoqiu, damage, damageType, self, &target);
}

void Breath(double damage, std::int32_t damageType, GameEntity& self, GameEntity& target) {
    auto& shot = Take<EffectFeiLongPenHuo>(EffectPath::feilongpenhuo, StartOf(self));
    FillAndLaunch(shot, EffectPath::feilongpenhuo, damage, damageType, self, &target);
}

// A null target goes through FillAndLaunch, so anything that reads this effect's `target` must
// allow for null.
void Bomb(double damage, std::int32_t damageType, GameEntity& self) {
    auto& shot = Take<EffectFeiTingPaoDan>(EffectPath::feitingpaodan, StartOf(self));
    FillAndLaunch(shot, EffectPath::feitingpaodan, damage, damageType, self, nullptr);
}

// The amount to restore travels in the effect's `damage` field, as a positive number. The effect
// starts at the healer's own start position, not at the patient's.
void Heal(double amount, std::int32_t damageType, GameEntity& self, GameEntity& patient) {
    auto& heal = Take<EffectAddHp>(EffectPath::huixue, StartOf(self));
    heal.enemy = &patient;
    heal.self = &self;
    heal.path = std::string(EffectPath::huixue);
    heal.damage = amount;
    heal.damageType = damageType;
    Launch(heal);
}

}  // namespace GameLogic::Map::Unit::MonsterShots
