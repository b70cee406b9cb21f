#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class MissileTower;

// Missile salvo: as many missiles as the level, missile i from launch point i, 10 steps after
// the one before; they take the targets in turn, starting again at the first.
class MissileTowerSkillA final : public TowerSkill {
public:
    static constexpr std::int32_t kId = 1031;
    static constexpr std::int32_t kSpacing = 10;
    engine::Ref<MissileTower> missileTower;

    MissileTowerSkillA(std::int32_t id, std::int32_t level, MissileTower& tower);
    std::int32_t getFindTargetCount() const override { return level; }
    void BeforeAttack() override;
};

}  // namespace GameLogic::Map::Unit
