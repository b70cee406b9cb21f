#pragma once

#include <cstdint>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// The buffs registered under the active skills' ids. The registry can make them; no skill of
// the game applies them.

// 10000: burns its unit, `damage` of magic damage at each tick, under a flame marker.
class FireDebuff final : public Buff {
public:
    static constexpr std::int32_t ID = 10000;
    double damage = 0.0;
    std::string_view path = EffectPath::huoyan;

    std::int32_t GetId() const override { return ID; }
    void run() override;
    void UpdateEffect() override;
};

// 10001: the unit stands still under the flame marker; its speed comes back when it ends.
class LightningStrikeBuff final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 10001;
    LightningStrikeBuff() : SpeedDebuff(1.0f) { path = EffectPath::huoyan; }
    std::int32_t GetId() const override { return ID; }
};

// 10002: heals `addHp` once through the healing sparkle, with the healing sound.
class ActiveSkillAddHPBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 10002;
    double addHp = 0.0;
    std::string_view path = EffectPath::huixue;

    std::int32_t GetId() const override { return ID; }
    void run() override;
};

}  // namespace GameLogic::Map::Unit
