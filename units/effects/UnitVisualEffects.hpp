#pragma once

#include <cstdint>

#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The visuals a skill or buff leaves on a unit for a number of logic steps (`totalFrame`, set by
// their creator). Each ends after its steps and at once when its unit dies or is gone; a life of
// 0 or less ends in the first step, or, for the kinds with a life of their own, takes that life.
class UnitVisualEffect : public BaseEffect {
public:
    void Play() override;
    void OnFrameUpdate() override;

protected:
    enum class Follow {
        BeforeCounting,  // onto the unit, then the step is counted
        AfterCounting,   // counted, then onto the unit while steps are left
        Stays,           // where it was placed
    };
    UnitVisualEffect(Follow follow, bool placedOnPlay, std::int32_t ownLife)
        : follow_(follow), placedOnPlay_(placedOnPlay), ownLife_(ownLife) {}

private:
    void MoveOntoTarget();

    Follow follow_;
    bool placedOnPlay_;
    std::int32_t ownLife_;
};

// The bleeding mark, shown at the start and each tick of the bleeding buff.
class EffectBloodLoss final : public UnitVisualEffect {
public:
    static constexpr std::int32_t kLife = 30;
    EffectBloodLoss() : UnitVisualEffect(Follow::BeforeCounting, true, kLife) {}
};

// The thorn ring around a unit for as long as its bleeding buff lasts.
class EffectThornsLoop final : public UnitVisualEffect {
public:
    EffectThornsLoop() : UnitVisualEffect(Follow::BeforeCounting, true, 0) {}
};

// The blade armour of a soldier for as long as its buff lasts.
class EffectReflectionDamage final : public UnitVisualEffect {
public:
    EffectReflectionDamage() : UnitVisualEffect(Follow::BeforeCounting, true, 0) {}
};

// The black water's corrosion on the first target of the tower's skill.
class EffectBlackWaterTowerSkillA final : public UnitVisualEffect {
public:
    static constexpr std::int32_t kLife = 300;
    EffectBlackWaterTowerSkillA() : UnitVisualEffect(Follow::AfterCounting, false, kLife) {}
};

// The ice storm where the ice tower's skill strikes.
class EffectIceTowerSkillA final : public UnitVisualEffect {
public:
    static constexpr std::int32_t kLife = 30;
    EffectIceTowerSkillA() : UnitVisualEffect(Follow::Stays, false, kLife) {}
};

// The vines where the vine tower's skill binds.
class EffectVineTowerSkillA final : public UnitVisualEffect {
public:
    static constexpr std::int32_t kLife = 300;
    EffectVineTowerSkillA() : UnitVisualEffect(Follow::Stays, false, kLife) {}
};

}  // namespace GameLogic::Map::Unit
