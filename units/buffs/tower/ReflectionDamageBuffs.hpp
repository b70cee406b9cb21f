#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "units/buffs/Buff.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

// Blade armour on a metal soldier: 10 more defence (at most 100) while it runs, and every hit
// the carrier takes throws half of what it loses back, as true damage, at each live monster
// within 2 units of it. A hit of nothing throws nothing back, and the carrier never hits itself.
class ReflectionDamageSkillABuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1016;
    static constexpr float kReach = 2.0f;
    std::string_view path = EffectPath::renjia;
    std::int32_t defense = 10;

    std::int32_t GetId() const override { return ID; }
    void run() override;
    void ResetEffect() override;
    // The carrier's hit handler: `num` is what it is about to lose after its defence.
    void damageFun(double num);

protected:
    void applyChange() override;
    void undoChange() override;

private:
    std::int32_t _defenseChange = 0;
    // Tells the carrier's handlers apart: the handler removed is the one holding this tag.
    std::shared_ptr<int> _handlerTag;
};

// Metal mending: sends the healing sparkle, worth half the carrier's maximum hit points.
class ReflectionDamageSkillBBuff final : public Buff {
public:
    static constexpr std::int32_t ID = 1017;
    std::string_view path = EffectPath::huixue;
    // Not used; kept beside the blade armour's.
    std::int32_t defense = 0;

    std::int32_t GetId() const override { return ID; }
    void run() override;
};

}  // namespace GameLogic::Map::Unit
