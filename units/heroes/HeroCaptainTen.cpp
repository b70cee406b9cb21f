/*
 * Turns lost health into charges and shows them to the planner. SetDamage raises flags in the
 * blackboard, getWorldState copies them into world facts, and createGoalState asks for their use
 * while the level has monsters. The flags are plain booleans, so a charge earned while one is
 * still unspent adds nothing.
 */
#include "units/heroes/HeroCaptainTen.hpp"

#include "engine/core/Random.hpp"
#include "game/level/Level.hpp"

namespace GameLogic::Map::Unit {

namespace {

// A tenth of the maximum health lost gives a charge; every third charge also an assault.
constexpr double kChargeShare = 0.1;
constexpr std::int32_t kSummonsPerAssault = 3;

}  // namespace

HeroStats HeroCaptainTen::stats() const {
    return {.hp = 350.0,
            .hpPerK = 20.0,
            .minAttack = 30.0,
            .maxAttack = 50.0,
            .attackPerK = 5.0,
            .defense = 20,
            .magicDefense = 0,
            .attackInterval = 30,
            .attackRange = 2.0f,
            .findTargetRange = 5.0f,
            .dodge = 10,
            .minSpeed = 0.08f,
            .maxSpeed = 0.1f};
}

void HeroCaptainTen::Init() {
    id = kHeroId;
    updateAttr();
    WuXingID = engine::Random::Global().Range(1, 6);
    setCommon();
    bb.AddData(kCanSummonSoldier, false);
    bb.AddData(kCanSoldierAsssault, false);
    SetIdel();
}

// The base fills the shared map first; the charges are then added to it.
const FactMap& HeroCaptainTen::getWorldState() {
    Hero::getWorldState();
    _worldState.Set(kCanSummon, bb.GetBool(kCanSummonSoldier));
    _worldState.Set(kCanSoldierAsssault, bb.GetBool(kCanSoldierAsssault));
    return _worldState;
}

// The map is cleared first, so goals from an earlier call don't linger.
const FactMap& HeroCaptainTen::createGoalState() {
    _goal.Clear();
    if (bb.GetBool(kMoveToPos))
        _goal.Set(kMoveToPos, false);
    const GameLogic::Game::Level* lv = battle();
    if (lv != nullptr && !lv->Enemies.empty()) {
        _goal.Set(kSummonSoldier, true);
        _goal.Set(kSoldierAssault, true);
        _goal.Set(kKillEnemy, true);
    }
    _goal.Set(kIdle, true);
    return _goal;
}

void HeroCaptainTen::SetDamage(double damage, int damageType, int minusDefense) {
    const double before = hp();
    Hero::SetDamage(damage, damageType, minusDefense);
    if (isDead) {
        _totalDamage = 0.0;
        return;
    }
    // Counts health really lost, not the damage passed in. With maxHp 350 the threshold is 35:
    // losses of 20 and 30 give one charge, and the 15 beyond it are dropped.
    _totalDamage += before - hp();
    if (_totalDamage < maxHp * kChargeShare)
        return;
    _totalDamage = 0.0;
    bb.AddData(kCanSummonSoldier, true);
    if (++_summonCount >= kSummonsPerAssault) {
        _summonCount = 0;
        bb.AddData(kCanSoldierAsssault, true);
    }
}

}  // namespace GameLogic::Map::Unit
