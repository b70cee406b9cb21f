#pragma once

#include <cstdint>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// Bleeding: a tenth of the carrier's maximum hit points as true damage when it starts and at
// every tick, with the thorn ring for the buff's duration and a bleeding mark at each hit.
class ThornsTowerSkillABuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1019;
    std::string_view path = EffectPath::jingjizhihuan;
    // The bleeding damage of each hit.
    double addHp = 0.0;

    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;

private:
    // The hit; true when the carrier still lives after it.
    bool Bleed();
};

// Thorn balm: heals a tenth of the carrier's maximum hit points at every tick, never above it.
class ThornsTowerSkillBBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1020;
    // The heal of each tick.
    double addHp = 0.0;
    std::string_view path = EffectPath::huixue;

    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;
};

}  // namespace GameLogic::Map::Unit
