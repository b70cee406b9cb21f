#pragma once

#include <cstdint>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// A slow that takes a share of the carrier's speed for its duration, shown by the slow marker
// on the unit. The change is a modifier (see Buff): the speed taken is the share of the speed the
// unit has when it is made, and its end gives back exactly that.
class SpeedDebuff : public Buff {
public:
    // The speed taken away.
    float originalSpeed = 0.0f;
    std::string_view path = EffectPath::jiansudu;

    void run() override;

protected:
    explicit SpeedDebuff(float share) : share_(share) {}
    void applyChange() override;
    void undoChange() override;

private:
    float share_;
};

// The metal puppet's slow: half the speed. Only the buff registry makes it.
class JinPuppetBuff final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 1018;
    // Kept for the registry's readers; the slow is a fixed half.
    float addSpeed = 0.0f;
    JinPuppetBuff() : SpeedDebuff(0.5f) {}
    std::int32_t GetId() const override { return ID; }
};

// The vines: the unit stands still.
class VineTowerSkillASpeedDebuf final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 1021;
    VineTowerSkillASpeedDebuf() : SpeedDebuff(1.0f) {}
    std::int32_t GetId() const override { return ID; }
};

// The ice storm's and the acid field's chill: half the speed.
class IceTowerSkillABuff final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 1024;
    IceTowerSkillABuff() : SpeedDebuff(0.5f) {}
    std::int32_t GetId() const override { return ID; }
};

}  // namespace GameLogic::Map::Unit
