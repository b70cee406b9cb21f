#pragma once

#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

// An element spirit's skill: released whenever it is not cooling, on the units its row selects
// that share the spirit's element, each of which it empowers with HeroAddHpAttackBuff for the
// row's AttackInterval - 1 steps.
class HeroWuXingSkill final : public Skill {
public:
    using Skill::Skill;

    void releaseBuff(GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
