#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// A shell lobbed on a curve to the place its target stood at launch (it does not follow the
// target): one unit of the way per step along a quadratic curve whose control point lies part
// of the way along and at a fixed height; it lands, shows its explosion, and 20 steps later
// deals its damage to the target and splashes the monsters around the landing point. A target
// that is gone before then ends the shell with no damage and no splash.
class ArcShell : public engine::Behaviour, public IEffect {
public:
    // World units per step; Play always flies at this speed.
    static constexpr float kSpeed = 1.0f;
    // Steps between landing and the damage.
    static constexpr std::int32_t kBlastSteps = 20;
    static constexpr float kSplashRadius = 3.0f;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 0.33f;
    // Steps until the damage: the flight plus the blast.
    std::int32_t lifeFrameTime = 0;
    // The shell's model, hidden on landing, and the explosion's sprite sheet, shown on landing.
    engine::Ref<engine::GameObject> baodan;
    engine::Ref<GameLogic::Game::UVAnimation> baozha;
    std::int32_t line = 0;

    std::int32_t moveFrame() const { return moveFrame_; }
    const engine::Vector3& endPos() const { return endPos_; }
    const engine::Vector3& centerPos() const { return centerPos_; }
    bool landed() const { return currentFrame >= moveFrame_; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    template <class T, class Fields>
    static void DeclareShellFields(Fields& fields) {
        fields.template Add<float>("speed", static_cast<float T::*>(&ArcShell::speed))
            .template Add<engine::Ref<engine::GameObject>>(
                "baodan", static_cast<engine::Ref<engine::GameObject> T::*>(&ArcShell::baodan))
            .template Add<engine::Ref<GameLogic::Game::UVAnimation>>(
                "baozha", static_cast<engine::Ref<GameLogic::Game::UVAnimation> T::*>(&ArcShell::baozha))
            .template Add<std::int32_t>("line", static_cast<std::int32_t T::*>(&ArcShell::line));
    }

protected:
    // How far along the way the curve's control point lies, and its height.
    virtual float ControlFraction() const = 0;
    virtual float ControlHeight() const = 0;
    // Steps the shell waits before it flies; it aims at launch all the same.
    virtual std::int32_t WaitSteps() const { return 0; }
    // The splash once the target has taken its damage.
    virtual void Blast(GameEntity& target) = 0;
    // When the explosion starts showing.
    virtual void OnExplode() {}

    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    bool isRun = false;
    bool isDispose = false;

private:
    void Explode();

    engine::Vector3 currentAngle;
    engine::Vector3 startPos_;
    engine::Vector3 centerPos_;
    engine::Vector3 endPos_;
    std::int32_t moveFrame_ = 0;
    std::int32_t waitLeft_ = 0;
    bool exploded_ = false;
};

// The cannon's shell (and the monsters' lobbed shells): the control point a quarter of the way
// at height 5. With `addSplashDamage` above 0 it splashes, each monster within 3 units taking
// the more of its share of the damage by distance and `addSplashDamage`, as half-defence damage.
class EffectPaoDan : public ArcShell {
public:
    float addSplashDamage = 0.0f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareShellFields<EffectPaoDan>(fields);
    }

protected:
    float ControlFraction() const override { return 0.25f; }
    float ControlHeight() const override { return 5.0f; }
    void Blast(GameEntity& target) override;
};

// The missile tower's heavy shell: the cannon's splash on a flatter curve, its control point
// three quarters of the way at height 3.
class EffectMissileTower final : public EffectPaoDan {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareShellFields<EffectMissileTower>(fields);
    }

protected:
    float ControlFraction() const override { return 0.75f; }
    float ControlHeight() const override { return 3.0f; }
};

// The missile of the missile tower's skill: it waits `delay` steps, then flies to where its
// target stood at launch on a steep curve (15% of the way, height 5), booms as it explodes and
// always splashes the monsters within 3 units by distance.
class EffectMissileTowerDaoDan final : public ArcShell {
public:
    std::int32_t delay = 0;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareShellFields<EffectMissileTowerDaoDan>(fields);
    }

protected:
    float ControlFraction() const override { return 0.15f; }
    float ControlHeight() const override { return 5.0f; }
    std::int32_t WaitSteps() const override { return delay; }
    void Blast(GameEntity& target) override;
    void OnExplode() override;
};

}  // namespace GameLogic::Map::Unit
