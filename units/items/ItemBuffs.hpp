#pragma once

#include <cstdint>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// The buffs of the battle items. Each lasts a minute (kSteps logic steps) from when it reaches
// its unit; the item's user makes it with MakeItemBuff.
struct ItemBuffTiming final {
    ItemBuffTiming() = delete;
    static constexpr std::int32_t kSteps = 1800;
};

// 20001, the brush's "ding": the monster stands still. The speed taken is given back exactly at
// the end, whatever other slows came and went meanwhile.
class DaDaoBiDingBuff final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 20001;
    DaDaoBiDingBuff() : SpeedDebuff(1.0f) {}
    std::int32_t GetId() const override { return ID; }
};

// 20002, the brush's "jing": every other buff of the monster ends and its slot takes no new one
// while this runs.
class DaDaoBiJingBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 20002;
    std::string_view path = EffectPath::chenmo;

    std::int32_t GetId() const override { return ID; }
    void run() override;
    void ResetEffect() override;
};

// 20003, the tower field's slow: a fifth of the speed is left.
class XuanHuangTaBuff final : public SpeedDebuff {
public:
    static constexpr std::int32_t ID = 20003;
    XuanHuangTaBuff() : SpeedDebuff(0.8f) {}
    std::int32_t GetId() const override { return ID; }
};

// 20004, the killing sword's blessing: the tower's minimum and maximum attack both rise by
// their difference (10 to 30 becomes 30 to 50).
class ShaLuJianBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 20004;
    // The attack added to both ends.
    double originalAttack = 0.0;
    std::string_view path = EffectPath::changjian;

    std::int32_t GetId() const override { return ID; }
    void run() override;

protected:
    void applyChange() override;
    void undoChange() override;
};

// A new item buff on `unit`: a minute long, level 1, applied by nobody.
template <class B>
std::shared_ptr<B> MakeItemBuff(GameEntity& unit) {
    auto buff = std::make_shared<B>();
    buff->duration = ItemBuffTiming::kSteps;
    buff->attackIntervalFrame = ItemBuffTiming::kSteps;
    buff->level = 1;
    buff->self = nullptr;
    buff->target = &unit;
    return buff;
}

}  // namespace GameLogic::Map::Unit
