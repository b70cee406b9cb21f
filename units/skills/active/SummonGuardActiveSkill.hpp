#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "units/skills/active/ActiveSkill.hpp"

namespace GameLogic::Map::Unit {

class Soldier;

// 10002: every cast drops three guards around the cast point at once; guards of earlier casts
// live on until their own time ends.
class SummonGuardActiveSkill final : public ActiveSkill {
public:
    static constexpr int kGuards = 3;
    // The guards stand within one unit of the cast point along the ground.
    static constexpr float kSquare = 2.0f;

    explicit SummonGuardActiveSkill(std::int32_t level);

    std::vector<engine::Ref<Soldier>> Soldiers;

    // Ends the skill and every guard it made.
    void Finish() override;
    // Three guards around `pos` in the running battle; the targets are not used.
    void AttackTarget() override;

    static engine::Vector3 randomPos(const engine::Vector3& center, float sizeW, float sizeH);
};

}  // namespace GameLogic::Map::Unit
