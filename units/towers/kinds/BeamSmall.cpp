#include "units/towers/kinds/BeamSmall.hpp"

#include <limits>

#include "engine/core/Random.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

namespace {
constexpr float kCritChance = 0.3f;
constexpr float kRelationShare = 0.25f;

bool IsElement(std::int32_t id) {
    return id >= 1 && id <= 5;
}
}  // namespace

void BeamSmall::Init() {
    updateAttr();
    SetIdel();
}

void BeamSmall::updateAttr() {
    set_speed(0.0f);
    isDead = false;
    bodySize = kBodySize;
    const GameEntity* from = t.Get();
    if (from == nullptr)
        return;
    minAttack = from->minAttack;
    maxAttack = from->maxAttack;
    defense = from->defense;
    magicDefense = from->magicDefense;
    attackInterval = from->attackInterval;
    attackTime = from->attackTime;
    attackDodgeTime = from->attackDodgeTime;
    attackRange = from->attackRange;
    findTargetRange = from->findTargetRange;
    dodge = from->dodge;
}

void BeamSmall::idleHandler() {
    target = FindTarget();
    const GameEntity* aim = target.Get();
    if (aim == nullptr || aim->isDead)
        return;
    if (engine::Vector3::Distance(aim->transform().position(), transform().position()) <= attackRange)
        SetAttack();
}

GameEntity* BeamSmall::FindTarget() {
    const GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr)
        return nullptr;
    const engine::Vector3 own = transform().position();
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Enemy>& ref : level->Enemies) {
        Enemy* e = ref.Get();
        if (e == nullptr || e->isDead)
            continue;
        const float d = engine::Vector3::Distance(own, e->transform().position());
        // At most, not below: on equal distances the later monster wins, as with the towers.
        if (d <= findTargetRange && d <= bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

// The towers' shot value (Tower::GetAttack) with the element of the unit the turret serves.
double BeamSmall::GetAttack() {
    engine::Random& random = engine::Random::Global();
    const double base = minAttack + (maxAttack - minAttack) * random.value();
    double value = base;
    const float crit = GameGlobalData::GetStatus(BuffType::CritDamage);
    if (crit > 0.0f && random.value() <= kCritChance)
        value += base * crit;
    const std::int64_t doubleEnd = GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration);
    if (doubleEnd >= 1 && GameLogic::Control::GameControl::ServerTime() < doubleEnd)
        value += 2.0 * base;
    const GameEntity* from = t.Get();
    const GameEntity* aim = target.Get();
    const std::int32_t own = from != nullptr ? from->WuXingID : WuXingID;
    if (aim != nullptr && IsElement(own) && IsElement(aim->WuXingID))
        value += base * (static_cast<float>(GetWuXingRelation(own, aim->WuXingID)) * kRelationShare);
    return value;
}

void BeamSmall::AttackTarget() {
    GameEntity* aim = target.Get();
    if (aim == nullptr)
        return;
    TowerShots::LaunchBeam(_attackIsDodged ? 0.0 : GetAttack(), kDamagePhysical, *this, *aim);
}

}  // namespace GameLogic::Map::Unit
