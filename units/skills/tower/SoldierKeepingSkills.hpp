#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "units/skills/tower/TowerSkill.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

class Soldier;
class Tower;

// A skill that keeps as many soldiers as its level at its tower's rally point: each release
// forgets the fallen and makes the missing ones there. The soldiers go with the skill (the
// tower sold, upgraded or destroyed) and follow the flag.
class SoldierKeepingSkill : public TowerSkill, public RallyPointSkill {
public:
    // The tower whose rally point the soldiers use.
    engine::Ref<Tower> tower;
    // The soldiers this skill keeps.
    std::vector<engine::Ref<Soldier>> Soldiers;

    void BeforeAttack() override;
    void Finish() override;
    void rallPointChange() override;

protected:
    SoldierKeepingSkill(std::int32_t id, std::int32_t level, Tower& t, std::string_view soldierPath);

private:
    std::string_view soldierPath_;
};

// Metal puppets ("soldier/jinkuilei").
class JinPuppetSkillA final : public SoldierKeepingSkill {
public:
    static constexpr std::int32_t kId = 1018;
    JinPuppetSkillA(std::int32_t id, std::int32_t level, Tower& t);
};

// Tree demons ("soldier/shuyao").
class VineTowerSkillB final : public SoldierKeepingSkill {
public:
    static constexpr std::int32_t kId = 1022;
    VineTowerSkillB(std::int32_t id, std::int32_t level, Tower& t);
};

// Ice men ("soldier/bingren").
class IcemanTowerSkillA final : public SoldierKeepingSkill {
public:
    static constexpr std::int32_t kId = 1027;
    IcemanTowerSkillA(std::int32_t id, std::int32_t level, Tower& t);
};

}  // namespace GameLogic::Map::Unit
