#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/LineRenderer.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The homing shot most shooters fire (bolts, arrows, bullets, ice spikes): it flies at its
// target, deals the damage its shooter rolled through SetDamage on arrival and may knock the
// target back. A target lost in flight is not hit: the shot ends where the target was last.
class BaseEffectGuangQiu : public engine::Behaviour, public IEffect {
public:
    // The knock-back: 3 units back along the target's facing over one second of logic steps,
    // so a paused battle holds it.
    static constexpr float kKnockBackLength = 3.0f;
    static constexpr std::int32_t kKnockBackSteps = 30;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    double damage = 0.0;
    std::int32_t damageType = 0;
    // World units per logic step; the content refuses 0 or less.
    float speed = 0.5f;
    // Steps to wait before flying.
    std::int32_t delay = 0;
    // Knock the target back on the hit; cleared by the hit.
    bool back = false;

    // Step limit of the flight, taken from the launch distance by Play.
    std::int32_t lifeFrameTime() const { return flight_.lifeFrameTime; }
    bool knockingBack() const { return knockStepsLeft_ > 0; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    // For this class and the kinds that fly as it does.
    template <class T>
    static void DeclareFields(engine::Fields<T>& fields) {
        fields.template Add<float>("speed", &BaseEffectGuangQiu::speed);
    }

protected:
    void OnDestroy() override { isDispose = true; }
    // What the shot does on arriving at its live target; the base deals the damage.
    virtual void OnArrive(GameEntity& target);
    // After each step of the flight, the shot's own object placed.
    virtual void OnFlown() {}

    HomingFlight flight_;
    bool isRun = false;
    bool isDispose = false;

private:
    void StartKnockBack(GameEntity& target);
    void StepKnockBack();

    std::int32_t knockStepsLeft_ = 0;
    engine::Vector3 knockStep_;
};

// The water bubble: a homing shot with its own look.
class EffectShuiPao final : public BaseEffectGuangQiu {};

// A beam: it flies as the homing shot, drawing its line from the shot to one unit further
// towards the target (or to the target when it is nearer than that), and never knocks back.
class EffectGuangShu final : public BaseEffectGuangQiu {
public:
    static constexpr float kBeamLength = 1.0f;

    engine::Ref<engine::LineRenderer> lr;

    void Play() override;

    template <class T>
    static void DeclareFields(engine::Fields<T>& fields) {
        BaseEffectGuangQiu::DeclareFields(fields);
        fields.template Add<engine::Ref<engine::LineRenderer>>("lr", &EffectGuangShu::lr);
    }

protected:
    void OnFlown() override;
};

}  // namespace GameLogic::Map::Unit
