#include "units/monsters/kinds/MuShiMonster.hpp"

#include "game/level/Level.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr float kHealerRange = 6.0f;
// The share of the patient's maximum health each heal gives back, in single precision.
constexpr float kHealShare = 0.1f;

bool Wounded(const GameEntity& unit) {
    return unit.maxHp - unit.hp() >= 1.0;
}

}  // namespace

void MuShiMonster::Init() {
    Enemy::Init();
    attackRange = kHealerRange;
    findTargetRange = kHealerRange;
}

void MuShiMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (isDead || _addHpCounter == 0)
        return;
    // Counted every step, not only at heals: a healer whose patient is whole would otherwise
    // never finish its cycle and never look for another.
    if (++_addHpCounter >= addHpCD)
        _addHpCounter = 0;
}

GameEntity* MuShiMonster::FindTarget() {
    GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr || _addHpCounter != 0)
        return nullptr;
    GameEntity* nearest = nullptr;
    float best = findTargetRange;
    bool any = false;
    const engine::Vector3 own = transform().position();
    for (const auto& ref : level->GetEnemies()) {
        Enemy* e = ref.Get();
        if (e == nullptr || e == this || e->isDead || !Wounded(*e))
            continue;
        const float d = engine::Vector3::Distance(e->transform().position(), own);
        if (d > findTargetRange)
            continue;
        if (!any || d < best) {
            any = true;
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

void MuShiMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (dynamic_cast<Enemy*>(&aim) == nullptr) {
        MonsterShots::Bolt(EffectPath::guangjian, self.AttackStartPos, damage, damageType, self, aim);
        return;
    }
    if (!Wounded(aim)) {
        this->target = nullptr;
        SetIdel();
        return;
    }
    // A heal starts the cycle; the step count ends it.
    if (_addHpCounter == 0)
        _addHpCounter = 1;
    MonsterShots::Heal(aim.maxHp * static_cast<double>(kHealShare), damageType, self, aim);
}

}  // namespace GameLogic::Map::Unit
