/*
 * Lets one tower either heal a wounded soldier or attack a monster. FindTarget makes the choice
 * and records it in addHp; attackHandler and createAttackEffect read that flag to know what the
 * target is, so flag and target must change together.
 */
#include "units/towers/kinds/HolyWaterTower.hpp"

#include <limits>

#include "engine/core/Random.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "game/level/Level.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

namespace {
// The element a soldier must have for this tower to heal it.
constexpr std::int32_t kWater = 3;
}

void HolyWaterTower::updateAttr() {
    Tower::updateAttr();
    DamageType = kDamageMagic;
    findFly = false;
}

// Null and dead units count as not wounded, so an empty target can be passed in; neither does a
// unit at full health, such as 50 of 50.
bool HolyWaterTower::IsWounded(const GameEntity* unit) {
    return unit != nullptr && !unit->isDead && unit->hp() < unit->maxHp;
}

GameEntity* HolyWaterTower::NearestWoundedSoldier(const std::vector<engine::Ref<GameEntity>>& soldiers,
                                                  const engine::Vector3& from, float range) {
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<GameEntity>& s : soldiers) {
        GameEntity* soldier = s.Get();
        // IsWounded goes first because it rules out null before the element is read.
        if (!IsWounded(soldier) || soldier->WuXingID != kWater)
            continue;
        const float d = engine::Vector3::Distance(soldier->transform().position(), from);
        // Both bounds are inclusive: a soldier exactly at range counts, and of two equally near
        // the later in the list wins.
        if (d <= range && d <= bestDistance) {
            best = soldier;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<engine::Ref<GameEntity>> HolyWaterTower::battleSoldiers() const {
    std::vector<engine::Ref<GameEntity>> soldiers;
    const GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr)
        return soldiers;
    soldiers.reserve(level->Soldiers.size());
    for (const engine::Ref<Soldier>& s : level->Soldiers)
        soldiers.emplace_back(s.Get());
    return soldiers;
}

GameEntity* HolyWaterTower::FindTarget() {
    // Cleared first, so a search that ends with a monster cannot keep the heal flag of an earlier
    // target.
    addHp = false;
    // Rolled anew at each search. When the roll favours healing but no soldier qualifies, the same
    // call goes on to look for a monster.
    if (engine::Random::Global().value() > kHealChoice) {
        if (GameEntity* soldier =
                NearestWoundedSoldier(battleSoldiers(), transform().position(), findTargetRange)) {
            addHp = true;
            return soldier;
        }
    }
    return Tower::FindTarget();
}

void HolyWaterTower::attackHandler() {
    // The soldier may have recovered or died since it was chosen; the tower then drops it and goes
    // idle instead of healing on.
    if (addHp && !IsWounded(target.Get())) {
        addHp = false;
        target = nullptr;
        SetIdel();
        return;
    }
    Tower::attackHandler();
}

void HolyWaterTower::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (!addHp) {
        TowerShots::LaunchPoison(damage, self, aim);
        return;
    }
    EffectAddHp& heal = TowerShots::Take<EffectAddHp>(EffectPath::huixue, TowerShots::StartOf(self));
    heal.enemy = &aim;
    heal.self = &self;
    heal.path = std::string(EffectPath::huixue);
    heal.damage = damage;
    heal.damageType = damageType;
    TowerShots::Launch(heal);
}

void HolyWaterTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::shuipao);
}

}  // namespace GameLogic::Map::Unit
