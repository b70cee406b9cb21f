#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeNames.hpp"
#include "engine/math/Vector3.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/effects/EffectManager.hpp"
#include "units/base/GameEntity.hpp"

// How the tower kinds launch their shots: each takes its effect from the pool by its template
// path, fills every field the shot uses (a pooled object still holds the values of its last
// flight), plays it and hands it to the effect manager.
namespace GameLogic::Map::Unit::TowerShots {

// The fatal blow's damage: enough to end any unit before its defence.
inline constexpr double kFatalBlowDamage = 999999999.0;

// Where a shot leaves: the muzzle point, or the unit itself when its model has none.
engine::Vector3 StartOf(const engine::Ref<engine::Transform>& point, const GameEntity& unit);
// Where a shot of `self` leaves: its AttackStartPos.
inline engine::Vector3 StartOf(const GameEntity& self) {
    return StartOf(self.AttackStartPos, self);
}

// The extras of the global statuses, read when the shot is made. Each draws its own random
// value, and none when its status is 0.
// Knock-back (status 1009): whether the hit pushes its target back.
bool RollKnockBack();
// Fatal blow (status 1011): the damage, or kFatalBlowDamage; a dodged shot (0) stays 0.
double RollFatalBlow(double damage);
// Splash (status 1007): the least damage a shell's area deals.
float SplashDamage(double damage);
// Corrosion (status 1008): the damage of each tick of the poison's corrosion.
double CorrosionDamage(double damage);

// The effect of `path` from the effect pool, switched on and put at `at`: its component T, for
// the caller to fill and Launch. A template without that component is a content fault: its
// object goes back to the pool and the shot fails naming the path and the type.
template <class T>
T& Take(std::string_view path, const engine::Vector3& at) {
    const std::string key(path);
    engine::GameObject& object = GameLib::GameEntity::EffectPool::getEffect(key);
    T* shot = object.GetComponent<T>();
    if (shot == nullptr) {
        object.SetActive(false);
        GameLib::GameEntity::EffectPool::release(key, object);
        throw std::logic_error("the effect template " + key + " carries no " +
                               engine::TypeNames::Of(typeid(T)) + ": add the component to the template");
    }
    object.SetActive(true);
    object.transform().SetPosition(at);
    return *shot;
}

// Plays a filled shot and hands it to the effect manager, which steps and releases it.
template <class T>
void Launch(T& shot) {
    shot.Play();
    GameLogic::Control::EffectManager::addEffect(shot);
}

// A homing shot of the bolt family (BaseEffectGuangQiu and its kinds): no knock-back and no
// delay unless the shot names them.
struct Homing {
    std::string_view path;
    engine::Vector3 from;
    double damage = 0.0;
    std::int32_t damageType = 0;
    bool back = false;
    std::int32_t delay = 0;
};

// The shot of `s` taken and filled but not yet launched, for kinds that add their own extras.
template <class T>
T& TakeHoming(const Homing& s, GameEntity& self, GameEntity& target) {
    T& shot = Take<T>(s.path, s.from);
    shot.enemy = &target;
    shot.self = &self;
    shot.path = std::string(s.path);
    shot.damage = s.damage;
    shot.damageType = s.damageType;
    shot.delay = s.delay;
    shot.back = s.back;
    return shot;
}

template <class T>
T& LaunchHoming(const Homing& s, GameEntity& self, GameEntity& target) {
    T& shot = TakeHoming<T>(s, self, target);
    Launch(shot);
    return shot;
}

// An arc shell (EffectPaoDan, EffectMissileTower) from the AttackStartPos of `self`: always
// physical, with the least splash of the splash status.
template <class T>
T& LaunchShell(std::string_view path, double damage, GameEntity& self, GameEntity& target) {
    T& shot = Take<T>(path, StartOf(self));
    shot.enemy = &target;
    shot.self = &self;
    shot.path = std::string(path);
    shot.damage = damage;
    shot.damageType = GameEntity::kDamagePhysical;
    shot.addSplashDamage = SplashDamage(damage);
    Launch(shot);
    return shot;
}

// The beam of the laser kinds ("effect/jiguang") from the AttackStartPos of `self`.
void LaunchBeam(double damage, std::int32_t damageType, GameEntity& self, GameEntity& target);

// The poison bottle ("effect/duyao") from the AttackStartPos of `self`: always magic, with the
// corrosion of the venom status.
void LaunchPoison(double damage, GameEntity& self, GameEntity& target);

}  // namespace GameLogic::Map::Unit::TowerShots
