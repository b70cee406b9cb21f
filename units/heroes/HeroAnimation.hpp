#pragma once

#include "units/base/UnitAnimation.hpp"

namespace GameLogic::Map::Unit {

// The heroes' animation player: the unit states, "dead" at death and the skill state "skill1".
class HeroAnimation : public UnitAnimation {
public:
    static constexpr const char* kDead = "dead";
    static constexpr const char* kSkill1 = "skill1";

    void playDead() override;
    // The captain's call and his assault both play "skill1" from its start, on layer 0.
    void playSkill1();
    void playSkill2();
};

// The metal spirit's player: its model's animator sits on a child of the hero's object.
class HeroJinLingAnimation final : public HeroAnimation {
protected:
    void Awake() override;
};

}  // namespace GameLogic::Map::Unit
