#pragma once

#include <cstdint>

#include "units/skills/tower/TowerSkill.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The flame and acid towers lay a damage field at their first target: a buff of the tower's own
// slot (300 steps, a tick every 30) that a new release replaces unless the running field has
// the higher level.
class FieldSkill : public TowerSkill {
public:
    static constexpr std::int32_t kSteps = 300;
    static constexpr std::int32_t kTick = 30;
    void BeforeAttack() override;

protected:
    FieldSkill(std::int32_t id, std::int32_t lv, Tower& tower) : TowerSkill(id, lv, tower) {}
    virtual void layField(GameEntity& tower, const engine::Vector3& at) = 0;
};

class FlamesTowerSkillA final : public FieldSkill {
public:
    static constexpr std::int32_t kId = 1029;
    FlamesTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower) : FieldSkill(id, lv, tower) {}

protected:
    void layField(GameEntity& tower, const engine::Vector3& at) override;
};

class AcidTowerSkillA final : public FieldSkill {
public:
    static constexpr std::int32_t kId = 1030;
    AcidTowerSkillA(std::int32_t id, std::int32_t lv, Tower& tower) : FieldSkill(id, lv, tower) {}

protected:
    void layField(GameEntity& tower, const engine::Vector3& at) override;
};

}  // namespace GameLogic::Map::Unit
