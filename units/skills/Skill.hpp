#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLib::Data {
class SkillConfig;
}
namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

// The base of every skill (tower, hero, soldier and active skills): bound to its config row, a
// level and the unit that owns it (release), with a cooldown counted in logic steps. Its release
// searches targets by the row's target type, count and range and strikes them through hooks the
// kinds replace. Main thread, inside the battle's logic step.
//
// Targets are weak handles: a unit destroyed meanwhile reads as none. Dead units still listed by
// the level never take a target place, in the count or in an area, and an area strike searches
// its targets again when it lands, so it hits who stands there then.
class Skill {
public:
    // The row comes from the config holder; an id without a row throws from it, and so does a
    // skill made before the holder is registered (std::logic_error).
    Skill(std::int32_t id, std::int32_t level, GameEntity* release);
    virtual ~Skill() = default;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    std::int32_t coolingTimeCounter = 0;
    std::int32_t ID = 0;
    bool isCooling = false;
    bool isFinish = false;
    bool isAutoRelease = true;
    std::int32_t DamageType = GameEntity::kDamageTrue;
    std::int32_t level = 0;
    // Element targets must have; -1 any.
    std::int32_t findWuXingType = -1;
    bool findIsFly = true;
    engine::Ref<GameEntity> release;
    std::vector<engine::Ref<GameEntity>> targets;
    std::vector<engine::Ref<GameEntity>> areaTargets;
    // The battle whose lists are searched: the running one when the skill is made.
    engine::Ref<GameLogic::Game::Level> battle;

    // Target types of the row's findTargetType.
    static constexpr std::int32_t kTargetTowers = 1;
    static constexpr std::int32_t kTargetMonsters = 2;
    static constexpr std::int32_t kTargetSoldiers = 3;
    static constexpr std::int32_t kTargetHero = 4;

    virtual float getAttackRange() const;
    virtual double getAttack() const;
    virtual double getUpgraderCostGold() const;
    virtual std::int32_t getFindTargetCount() const;
    // Lets go of the owner and the targets; the slot drops the skill at its next step.
    virtual void Finish();
    // Searches and, with a target, starts the cooldown and strikes; false when finished,
    // cooling or without a target.
    virtual bool ReleaseSkill();
    virtual void FindTarget();
    // The base strikes the targets at once; kinds launch a projectile or field instead.
    virtual void BeforeAttack() { AttackTarget(); }
    virtual void SingleAttack(GameEntity& ge);
    virtual void AfterAttack() {}
    // Strikes the units around the last area point, searched again now.
    virtual void AttackAreaTarget();
    virtual void AttackTarget();
    virtual void releaseBuff(GameEntity& /*target*/) {}
    virtual void OnFrameUpdate();

    const GameLib::Data::SkillConfig& getInfo() const { return *info; }
    void UpgradeLevel();
    bool UpgradeMaxLv() const;
    std::int32_t getCD() const;
    // The units within the row's AttackArea of `point`, nearest first; remembers the point for
    // AttackAreaTarget.
    void findAttackAreaTarget(const engine::Vector3& point);

    // Drops missing and dead entries, then sorts by distance to `point`, nearest first.
    template <class T>
    static void sortTarget(std::vector<engine::Ref<T>>& list, const engine::Vector3& point) {
        std::erase_if(list, [](const engine::Ref<T>& e) { return !e || e->isDead; });
        // Each distance is measured once, not once per comparison: a battle's few hundred
        // monsters are sorted by several skills every step. The order is the same.
        std::vector<std::pair<float, engine::Ref<T>>> keyed;
        keyed.reserve(list.size());
        for (engine::Ref<T>& e : list)
            keyed.emplace_back(engine::Vector3::Distance(e->transform().position(), point), std::move(e));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            list[i] = std::move(keyed[i].second);
    }

    // The live entry nearest to the owner if it is within range; none otherwise.
    template <class T>
    T* findOneMinDistanceTarget(const std::vector<engine::Ref<T>>& list) const {
        GameEntity* owner = release.Get();
        if (owner == nullptr)
            return nullptr;
        const engine::Vector3 from = owner->transform().position();
        T* best = nullptr;
        float bestDistance = 0.0f;
        for (const engine::Ref<T>& e : list) {
            T* candidate = e.Get();
            if (candidate == nullptr || candidate->isDead)
                continue;
            const float d = engine::Vector3::Distance(candidate->transform().position(), from);
            if (best == nullptr || d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best != nullptr && bestDistance <= getAttackRange() ? best : nullptr;
    }

protected:
    const GameLib::Data::SkillConfig* info = nullptr;

private:
    // The candidates of a target type: the whole list, or with `nearestOnly` the search's
    // single-target answers (the owner for towers, the nearest monster in range).
    std::vector<engine::Ref<GameEntity>> candidates(std::int32_t type, bool nearestOnly) const;

    engine::Vector3 _areaPoint;
    bool _hasAreaPoint = false;
};

}  // namespace GameLogic::Map::Unit
