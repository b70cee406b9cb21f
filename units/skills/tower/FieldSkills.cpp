/*
 * Turns a tower's release into a damage field: BeforeAttack takes the first target's position,
 * layField picks the buff type, and Lay fills the buff in and hangs it on the tower.
 */
#include "units/skills/tower/FieldSkills.hpp"

#include <memory>

#include "units/buffs/tower/FieldBuffs.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

namespace {

template <class Field>
void Lay(FieldSkill& skill, GameEntity& tower, const engine::Vector3& at, std::int32_t level) {
    auto field = std::make_shared<Field>();
    field->skill = &skill;
    field->position = at;
    field->duration = FieldSkill::kSteps;
    field->attackIntervalFrame = FieldSkill::kTick;
    // Has to be set before AddBuff, where the levels decide whether this field takes the slot.
    field->level = level;
    field->self = &tower;
    // The tower bears its own field; the place to strike is carried in `position` alone.
    field->target = &tower;
    tower.buffs.AddBuff(field);
}

}  // namespace

void FieldSkill::BeforeAttack() {
    GameEntity* tower = release.Get();
    GameEntity* first = firstTarget();
    if (tower == nullptr || first == nullptr)
        return;
    layField(*tower, first->transform().position());
}

void FlamesTowerSkillA::layField(GameEntity& tower, const engine::Vector3& at) {
    Lay<FlamesTowerSkillABuff>(*this, tower, at, level);
}

void AcidTowerSkillA::layField(GameEntity& tower, const engine::Vector3& at) {
    Lay<AcidTowerSkillABuff>(*this, tower, at, level);
}

}  // namespace GameLogic::Map::Unit
