#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;
class Skill;

// The metal puppet's shell: thrown at `speed` towards where its target stood at launch, under a
// gravity of `g` × `line` per step (a `line` of 0 flies straight), it explodes on that point and,
// 20 steps after it would have arrived, releases the puppet's skill, which deals the damage. A
// target gone before then, or a skill freed meanwhile, releases nothing.
class EffectJinPuppetPaoDan final : public engine::Behaviour, public IEffect {
public:
    static constexpr std::int32_t kBlastSteps = 20;
    static constexpr float g = -0.005f;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 0.33f;
    std::int32_t lifeFrameTime = 0;
    engine::Ref<engine::GameObject> baodan;
    engine::Ref<GameLogic::Game::UVAnimation> baozha;
    // The arc's strength, from the template.
    std::int32_t line = 0;
    std::weak_ptr<Skill> releaseSkill;

    const engine::Vector3& velocity() const { return velocity_; }
    const engine::Vector3& endPos() const { return endPos_; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectJinPuppetPaoDan::speed)
            .Add("baodan", &EffectJinPuppetPaoDan::baodan)
            .Add("baozha", &EffectJinPuppetPaoDan::baozha)
            .Add("line", &EffectJinPuppetPaoDan::line);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    bool isRun = false;
    bool isDispose = false;

private:
    engine::Vector3 currentAngle;
    engine::Vector3 endPos_;
    engine::Vector3 velocity_;
    bool exploded_ = false;
};

}  // namespace GameLogic::Map::Unit
