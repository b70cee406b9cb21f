/*
 * Runs a barracks on the attack cycle of a tower: idling leads straight to attacking, and the
 * attack counter times the refills. Each refill clears the fallen from the Soldiers list and
 * trains from soldierPath until it is full. The same list drives moving the soldiers with the flag
 * and destroying them with the tower.
 */
#include "units/towers/kinds/TuTower.hpp"

#include "engine/core/Random.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Data::TemplatePath;

namespace {

// Soldiers are trained in a 3 x 3 square around the rally point and sent to a 2 x 2 one.
constexpr float kTrainSquare = 3.0f;
constexpr float kMoveSquare = 2.0f;

}  // namespace

void TuTower::updateAttr() {
    Tower::updateAttr();
    soldierPath = std::string(TemplatePath::soldierZhanshi);
}

void BarbarianTower::updateAttr() {
    TuTower::updateAttr();
    // Replaces the warrior path that TuTower::updateAttr has just written, so the order matters.
    soldierPath = std::string(TemplatePath::soldierYemanren);
}

void MagicianTower::updateAttr() {
    TuTower::updateAttr();
    soldierPath = std::string(TemplatePath::soldierMofashi);
}

void PaladinTower::updateAttr() {
    TuTower::updateAttr();
    soldierPath = std::string(TemplatePath::soldierShengjianshi);
}

void WarlockTower::updateAttr() {
    TuTower::updateAttr();
    soldierPath = std::string(TemplatePath::soldierShushi);
}

void TuTower::idleHandler() {
    SetAttack();
}

void TuTower::attackHandler() {
    // With attackTime 10 and attackInterval 30, the refill comes at count 10 and the reset at 30,
    // so refills are 30 steps apart. With an interval of 10 or less, the reset waits for count 11.
    const std::int32_t c = ++_attackIntervalCounter;
    if (c < attackTime)
        return;
    if (c == attackTime)
        refill();
    // Reached or passed: an interval that a link bonus shortened below the running count, or
    // one not longer than the refill frame, still starts the next cycle.
    if (c > attackTime && c >= attackInterval)
        _attackIntervalCounter = 0;
}

void TuTower::refill() {
    // Walks backwards, so an erase shifts only entries already checked.
    for (std::size_t i = Soldiers.size(); i-- > 0;) {
        const Soldier* s = Soldiers[i].Get();
        if (s == nullptr || s->isDead)
            Soldiers.erase(Soldiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The cap keeps the unsigned subtraction from wrapping: 1 soldier gives 2 missing, and 4 would
    // give 0.
    const std::size_t missing = kSoldierCount - std::min(Soldiers.size(), kSoldierCount);
    GameLogic::Game::Level* level = currentLevel.Get();
    for (std::size_t n = 0; n < missing; ++n) {
        auto& soldier = GameLogic::Control::GameControl::CreateFromTemplate<Soldier>("soldier", soldierPath);
        soldier.currentLevel = currentLevel;
        soldier.transform().SetPosition(Soldier::randomPos(rallyPoint, kTrainSquare, kTrainSquare));
        // Without a level the soldier is still created and counted here, but joins no level.
        if (level != nullptr)
            level->AddSolider(soldier);
        Soldiers.emplace_back(&soldier);
    }
}

void TuTower::RallPointChange() {
    for (const engine::Ref<Soldier>& ref : Soldiers)
        if (Soldier* s = ref.Get(); s != nullptr && !s->isDead)
            s->transform().SetPosition(Soldier::randomPos(rallyPoint, kMoveSquare, kMoveSquare));
}

void TuTower::DestroySelf() {
    // Read before the base call, which may set the flag; a repeated call then leaves the soldiers
    // alone.
    const bool wasDestroyed = isDestory;
    Tower::DestroySelf();
    if (wasDestroyed)
        return;
    for (const engine::Ref<Soldier>& ref : Soldiers)
        if (Soldier* s = ref.Get(); s != nullptr && !s->isDead)
            s->DestroySelf();
    Soldiers.clear();
}

}  // namespace GameLogic::Map::Unit
