/*
 * Lets monsters bring others into the battle through MonsterSpawn. XieEWuShiMonster works on a
 * timer: OnFrameUpdate arms summonAttack, and the next attack spends it on a summon instead of a
 * bolt. ZhiZhuMonster has no timer and spawns when its own hit leaves the target dead. Both draw a
 * lane first and make nothing if there is none.
 */
#include "units/monsters/kinds/SummoningMonsters.hpp"

#include <cmath>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"
#include "units/monsters/kinds/MonsterSpawn.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr float kSummonerRange = 8.0f;
constexpr float kSpiderRange = 2.0f;
// Larger than the attack range, so the spider can pick a target 4 away and must still close to 2
// before it strikes.
constexpr float kSpiderSearch = 5.0f;
// How deep under the ground a summoned monster's model starts.
constexpr float kRiseDepth = 1.0f;

// Lane points are flat: their y is the world's z. Height is left out, so a unit above a point is
// at distance 0 from it.
float GroundDistance(const engine::Vector2& point, const engine::Vector3& pos) {
    const float dx = point.x - pos.x;
    const float dz = point.y - pos.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The model rises out of the ground while the monster itself walks on at ground level, so the
// rise never fights the lane walker over the height.
void RiseFromGround(Enemy& monster) {
    engine::Transform* model = monster.transform().Find("Model");
    if (model == nullptr)
        return;
    // Read before the model is lowered, because it is also where the tween ends: a model resting
    // at height 0 is put at -1 and rises back to 0.
    const engine::Vector3 rest = model->localPosition();
    model->SetLocalPosition({rest.x, rest.y - kRiseDepth, rest.z});
    engine::Tween::MoveLocal(*model, rest, XieEWuShiMonster::kRiseSeconds).SetOwner(monster);
}

}  // namespace

void XieEWuShiMonster::Init() {
    Enemy::Init();
    attackRange = kSummonerRange;
    findTargetRange = kSummonerRange;
}

void XieEWuShiMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    if (isDead)
        return;
    // The flag waits for the next attack, however long that takes. It is not a count: two full
    // cycles without an attack still give one summon.
    if (++summonFrame >= kSummonFrames) {
        summonFrame = 0;
        summonAttack = true;
    }
}

void XieEWuShiMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (summonAttack) {
        // Cleared before the summon, so the charge is spent even when no lane is found. This
        // attack sends no bolt and does its target no damage.
        summonAttack = false;
        summon(kSummonCount);
        return;
    }
    MonsterShots::Bolt(EffectPath::guangjian, self.AttackStartPos, damage, damageType, self, aim);
}

void XieEWuShiMonster::summon(int num) {
    for (int i = 0; i < num; ++i) {
        // Drawn anew for each monster, so one summon can spread over several lanes. A null lane
        // ends the rest of the batch.
        const std::vector<engine::Vector2>* lane = MonsterSpawn::DrawLane(*this);
        if (lane == nullptr)
            return;
        const engine::Vector2 p = findNextNode(*lane, transform().position());
        if (Enemy* imp = MonsterSpawn::Spawn(*this, kSummonedId, *lane, {p.x, 0.0f, p.y}))
            RiseFromGround(*imp);
    }
}

// Finds the nearest point, then moves on to the following one if the position seems already past
// it. With points at x 0, 10 and 20, position 12 is nearest to 10; 20 is 8 away, less than the 10
// between the points, so the result is 20. From position 8 the distance to 20 is 12, so the result
// stays 10.
engine::Vector2 XieEWuShiMonster::findNextNode(const std::vector<engine::Vector2>& points,
                                               const engine::Vector3& pos) {
    if (points.empty())
        return {pos.x, pos.z};
    std::size_t a = 0;
    float best = 100000000.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = GroundDistance(points[i], pos);
        if (d < best) {
            best = d;
            a = i;
        }
    }
    // The last point has no successor, and reading one would run past the end of the list.
    if (a + 1 == points.size())
        return points[a];
    const engine::Vector2 b = points[a + 1];
    return GroundDistance(b, pos) < (b - points[a]).magnitude() ? b : points[a];
}

void ZhiZhuMonster::Init() {
    Enemy::Init();
    attackRange = kSpiderRange;
    findTargetRange = kSpiderSearch;
}

void ZhiZhuMonster::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    // Taken before the damage, so the spawn place does not depend on what death does to the
    // victim's transform.
    const engine::Vector3 at = aim.transform().position();
    // The hit lands at once, without a projectile, which is why isDead can be tested on the next
    // line.
    aim.SetDamage(damage, damageType, 0);
    if (!aim.isDead)
        return;
    if (const std::vector<engine::Vector2>* lane = MonsterSpawn::DrawLane(*this))
        MonsterSpawn::Spawn(*this, kSpawnedId, *lane, at);
}

}  // namespace GameLogic::Map::Unit
