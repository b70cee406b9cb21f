#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "units/buffs/Buff.hpp"
#include "units/effects/EffectPath.hpp"

namespace GameLogic::Map::Unit {

class Enemy;

// A damage field laid by a tower's skill at a point, carried in the tower's own buff slot: the
// skill's attack value, rolled once, as magic damage at every tick (and once at the start) to
// every live monster within the skill's area of the point. It ends with its duration or its
// tower.
class TowerFieldBuff : public Buff {
public:
    engine::Ref<engine::GameObject> effectObj;
    std::string_view path;
    // The damage of each tick.
    double damage = 0.0;
    // Where the field lies.
    engine::Vector3 position;
    // The monsters in the field at the last tick.
    std::vector<engine::Ref<Enemy>> Enemies;

    void run() override;
    void UpdateEffect() override;
    void ResetEffect() override;
    // Fills Enemies with the live monsters of the level within the area of the point.
    void findTargets();

protected:
    explicit TowerFieldBuff(std::string_view p) : path(p) {}
    // What a monster of the field gets before its damage; the flame field gives nothing.
    virtual void touch(Enemy& /*e*/) {}

private:
    // The skill's area, read when the field starts: the skill may go before its field.
    float area_ = 0.0f;
};

class FlamesTowerSkillABuff final : public TowerFieldBuff {
public:
    static constexpr std::int32_t ID = 1029;
    FlamesTowerSkillABuff() : TowerFieldBuff(EffectPath::lieyanjianglin) {}
    std::int32_t GetId() const override { return ID; }
};

// The acid field also chills: a monster in it without the chill gets a new one (100 steps).
class AcidTowerSkillABuff final : public TowerFieldBuff {
public:
    static constexpr std::int32_t ID = 1030;
    static constexpr std::int32_t kChillSteps = 100;
    AcidTowerSkillABuff() : TowerFieldBuff(EffectPath::duyejianshe) {}
    std::int32_t GetId() const override { return ID; }

protected:
    void touch(Enemy& e) override;
};

}  // namespace GameLogic::Map::Unit
