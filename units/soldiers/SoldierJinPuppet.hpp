#pragma once

#include <memory>

#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

class Skill;

// 1002, the metal puppet of the metal-puppet skill: melee in reach, and a lobbed shell that
// releases its skill (slot index 0) at a target beyond reach but within its search radius.
class SoldierJinPuppet : public Soldier {
public:
    void updateAttr() override;
    // The puppet's shell skill; filled by the skill that makes the puppet's kind of shell.
    void updateSkill() override;
    void idleHandler() override;
    void skillHandler() override;
    void SkillAction() override;
    void SkillToTarget() override;
    // Lobs the shell at `target`; it releases `s` where it lands.
    virtual void createSkillEffect(const std::shared_ptr<Skill>& s, GameEntity& self, GameEntity& target);

    // Enters the skill state for one shell cycle.
    void SetSkill1();
    // The target stands beyond melee reach.
    bool canReleaseSkill() const;
};

}  // namespace GameLogic::Map::Unit
