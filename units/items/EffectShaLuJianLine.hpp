#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/LineRenderer.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// A line from the killing sword to one tower: its head runs out to the tower one unit a step,
// then its tail follows, for trunc(launch distance / speed) steps. It deals nothing and goes out
// as soon as its tower is gone.
class EffectShaLuJianLine final : public engine::Behaviour, public IEffect {
public:
    static constexpr float kStepLength = 1.0f;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 0.5f;
    std::int32_t lifeFrameTime = 0;
    engine::Ref<engine::LineRenderer> lr;

    const engine::Vector3& tail() const { return startPos; }
    const engine::Vector3& head() const { return endPos; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectShaLuJianLine::speed).Add("lr", &EffectShaLuJianLine::lr);
    }

protected:
    void OnDestroy() override { isDispose = true; }

private:
    void Draw();

    std::int32_t currentFrame = 0;
    bool isRun = false;
    bool isDispose = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
};

}  // namespace GameLogic::Map::Unit
