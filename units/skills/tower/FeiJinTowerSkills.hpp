#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class FeiJianTower;

// Sword volley: one flying sword at each target (as many targets as the level), the i-th
// leaving from launch point i + 1 of the tower.
class FeiJinTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1014;
    engine::Ref<FeiJianTower> t;

    FeiJinTowerSkillA(std::int32_t id, std::int32_t level, FeiJianTower& tower);
    std::int32_t getFindTargetCount() const override { return level; }
    void BeforeAttack() override;
};

// Sword storm: as many swords as the level at the first target, from launch points 1, 2, ...,
// two steps apart.
class FeiJinTowerSkillB final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1015;
    static constexpr std::int32_t kSpacing = 2;
    engine::Ref<FeiJianTower> t;

    FeiJinTowerSkillB(std::int32_t id, std::int32_t level, FeiJianTower& tower);
    void BeforeAttack() override;
};

// Throws one sword of `tower` from its launch point `pointIndex` at `aim`, striking through
// `hit` on arrival.
void ThrowSword(FeiJianTower& tower, std::size_t pointIndex, GameEntity& aim, std::int32_t delay,
                HitCallBack hit);

}  // namespace GameLogic::Map::Unit
