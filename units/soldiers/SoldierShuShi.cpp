/*
 * Runs a soldier that shoots at monsters and, when its search finds none, heals a wounded comrade
 * instead. FindTarget makes that choice and records it in addHp; createAttackEffect reads the flag
 * to pick the projectile. The flag therefore describes only the target of the latest search.
 */
#include "units/soldiers/SoldierShuShi.hpp"

#include <limits>

#include "game/level/Level.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void SoldierShuShi::updateAttr() {
    applyStats({.id = 1008,
                .element = 5,
                .hp = 120,
                .minAttack = 20,
                .maxAttack = 35,
                .magicDefense = 20,
                .attackInterval = 45,
                .attackTime = 10,
                .attackRange = 8,
                .findTargetRange = 8,
                .damageType = kDamageMagic,
                .findFly = true});
}

GameEntity* SoldierShuShi::FindTarget() {
    // Reset before anything can return, so a monster found after a heal is shot at and not healed.
    addHp = false;
    if (GameEntity* monster = Soldier::FindTarget())
        return monster;
    const GameLogic::Game::Level* lv = battle();
    if (lv == nullptr)
        return nullptr;
    const engine::Vector3 own = transform().position();
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Soldier>& ref : lv->Soldiers) {
        Soldier* s = ref.Get();
        // Skips empty references, itself, the dead, its own kind and those at full health. Two
        // soldiers of this id therefore never heal each other.
        if (s == nullptr || s == this || s->isDead || s->id == id || s->hp() >= s->maxHp)
            continue;
        const float d = engine::Vector3::Distance(own, s->transform().position());
        // With wounded soldiers at 3, 5 and 9, the one at 3 wins and the one at 9 is beyond the
        // radius of 8. On equal distances the later in the list wins.
        if (d <= findTargetRange && d <= bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    addHp = best != nullptr;
    return best;
}

void SoldierShuShi::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (!addHp) {
        launchHoming(EffectPath::guangjian, damage, damageType, aim);
        return;
    }
    auto& heal = TowerShots::Take<EffectAddHp>(EffectPath::huixue, TowerShots::StartOf(self));
    heal.enemy = &aim;
    heal.self = &self;
    heal.path = std::string(EffectPath::huixue);
    // The heal carries the rolled attack value in the same field a shot uses.
    heal.damage = damage;
    heal.damageType = damageType;
    TowerShots::Launch(heal);
    // A heal is one shot: the cycle ends in idle, which searches monsters first again.
    target = nullptr;
}

}  // namespace GameLogic::Map::Unit
