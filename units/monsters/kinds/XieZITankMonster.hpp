#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The scorpion tank: a big body that crushes a soldier beside it in melee and, when the nearest
// soldier stands further off but within 12, stops and fires its tail gun or its cannons in a
// skill state of its own. It seeks soldiers itself; the skill shot is never dodged.
class XieZITankMonster final : public Enemy {
public:
    static constexpr float kSkillAttackRange = 12.0f;

    // The tail gun's muzzle and the two cannons'.
    engine::Ref<engine::Transform> weiPaoPos;
    engine::Ref<engine::Transform> paoAtkPos1;
    engine::Ref<engine::Transform> paoAtkPos2;
    float skillAttackRange = kSkillAttackRange;
    // "weipao" (the tail gun) or "kaipao" (the cannons) for the current skill state.
    std::string _skillAction;
    std::int32_t _skillAtkCounter = 0;
    std::int32_t _skillAtkTime = 10;
    std::int32_t _skillAtkInterval = 40;

    void Init() override;
    // The last soldier within melee reach, else the last within the skill's reach, else none.
    GameEntity* FindTarget() override;
    void idleHandler() override;
    void walkHandler() override;
    void SetSkill();
    virtual void skillHandler();
    virtual void SkillAttackTarget();
    virtual void createSkillAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<XieZITankMonster>(fields);
        fields.Add("weiPaoPos", &XieZITankMonster::weiPaoPos)
            .Add("paoAtkPos1", &XieZITankMonster::paoAtkPos1)
            .Add("paoAtkPos2", &XieZITankMonster::paoAtkPos2);
    }

private:
    float skillReachOf(const GameEntity& other) const { return skillAttackRange + other.bodySize + bodySize; }
};

}  // namespace GameLogic::Map::Unit
