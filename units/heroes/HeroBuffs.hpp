#pragma once

#include <cstdint>

#include "units/buffs/Buff.hpp"

namespace GameLogic::Map::Unit {

// The element spirits' empowerment of a unit of their element: both attack bounds doubled and
// the attack range 3 longer while it runs. A new one of a level not lower replaces it, the old
// change undone first, so the bounds are never doubled twice.
class HeroAddHpAttackBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1009;
    static constexpr float kAddRange = 3.0f;

    // The target's values when the change was made.
    float attackRange = 0.0f;
    double minAttack = 0.0;
    double maxAttack = 0.0;

    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    double _minAttackChange = 0.0;
    double _maxAttackChange = 0.0;
    float _rangeChange = 0.0f;
};

// The captain's assault on a soldier for 300 steps: defence and magic defence doubled (at most
// 100), the speed raised by addSpeed and both attack bounds multiplied by addAttack.
class HeroAssaultBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 100001;
    // Two fifths over a soldier's walk of 0.05 a step, and half again its blows: the charge
    // reaches the monsters before the 300 steps are spent and ends them faster.
    static constexpr float kAddSpeed = 0.02f;
    static constexpr double kAddAttack = 1.5;

    float addSpeed = kAddSpeed;
    double addAttack = kAddAttack;
    // The soldier's values when the change was made.
    float originalSpeed = 0.0f;
    double originalMinAttack = 0.0;
    double originalMaxAttack = 0.0;
    std::int32_t originalDefend = 0;
    std::int32_t originalMagicDefend = 0;

    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _defenseChange = 0;
    std::int32_t _magicDefenseChange = 0;
    float _speedChange = 0.0f;
    double _minAttackChange = 0.0;
    double _maxAttackChange = 0.0;
};

}  // namespace GameLogic::Map::Unit
