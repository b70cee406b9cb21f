#pragma once

#include <cstdint>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// The black water's corrosion: half the carrier's defence (rounded down) is taken away while it
// runs; a unit without defence loses nothing.
class BlackWaterTowerSkillABuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1026;
    // The defence taken away.
    std::int32_t originalDefense = 0;
    // Kept beside the defence; the magic defence is not touched.
    std::int32_t originalMagicDefense = 0;
    std::string_view path = EffectPath::jianfangyu;

    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;
};

}  // namespace GameLogic::Map::Unit
