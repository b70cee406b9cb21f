#pragma once

#include <cstdint>

#include "engine/math/Vector3.hpp"
#include "units/skills/tower/TowerSkill.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The Gatling's spray: released by the tower's own shot at its target's position, it fires a
// bullet at every monster within the skill's area of that point in place of the normal burst.
// It starts at level 1; levels bought in the menu also let it release on its own searches.
class GatlingTowerSkillA final : public TowerSkill, public ShotReleasedSkill {
public:
    static constexpr std::int32_t kId = 1028;
    GatlingTowerSkillA(std::int32_t id, std::int32_t level, Tower& tower);
    bool ActiveReleaseSkill(const engine::Vector3& point) override;
    // A bullet at each live unit around the shot's target, or, released by the skill's own
    // search, around its first target.
    void BeforeAttack() override;

private:
    bool _shotPointSearched = false;
};

}  // namespace GameLogic::Map::Unit
