#pragma once

#include <cstdint>

#include "units/buffs/Buff.hpp"

namespace GameLogic::Map::Unit {

// The common buffs. Those that change attributes hold the change as a modifier (see Buff): the
// numbers below are what the change does to the values the unit has when it is made, and the
// buff's end takes back the difference actually made, clamps included.
//
// Each shows its marker on the unit while it runs (the heal once sends its healing sparkle).

// Heals addHp at every tick, never above maxHp.
class AddHealthOverTimeBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1000;
    double addHp = 0.0;
    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;
};

// Restores addMp at every tick, never above maxMp.
class AddManaOverTimeBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1001;
    double addMp = 0.0;
    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;
};

// Heals addHp once: its healing sparkle heals the unit when it ends (or at once, when the
// content has no sparkle to send).
class AddHealthOnceBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1002;
    double addHp = 0.0;
    std::int32_t GetId() const override { return ID; }
    void run() override;
};

// attackInterval - addSpeed, never below 1 frame.
class AddAttackSpeedBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1003;
    std::int32_t addSpeed = 0;
    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _change = 0;
};

// defense and magicDefense each + addDefense, kept within 0..100.
class AddShieldBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1004;
    std::int32_t addDefense = 0;
    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _defenseChange = 0;
    std::int32_t _magicDefenseChange = 0;
};

// attackInterval + addSpeed.
class AddAttackSpeedDebuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1006;
    std::int32_t addSpeed = 0;
    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _change = 0;
};

// defense and magicDefense each - subNum, never below 0.
class SubDefenseDebuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1007;
    std::int32_t subNum = 0;
    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _defenseChange = 0;
    std::int32_t _magicDefenseChange = 0;
};

// A magic hit of `damage` at every tick while the unit lives.
class CorrosionDebuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1008;
    double damage = 0.0;
    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;
};

// The shaman's haste: the walking speed doubled, through the property so the lane walker
// follows at once.
class SamanAddSpeedBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 30001;
    // The speed added: the unit's speed when the change was made.
    float originalSpeed = 0.0f;
    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;
};

}  // namespace GameLogic::Map::Unit
