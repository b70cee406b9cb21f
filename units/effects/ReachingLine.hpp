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

// A line from where the effect stands to a unit: its head runs out to the unit one unit a step,
// then its tail follows, for a life of trunc(launch distance / speed) steps, when the kind's
// Reached runs. The object stays where it was launched. The line goes out, with nothing reached,
// as soon as its unit is gone.
class ReachingLine : public engine::Behaviour, public IEffect {
public:
    // How far head and tail move per step.
    static constexpr float kStepLength = 1.0f;

    engine::Ref<GameEntity> enemy;
    engine::Ref<GameEntity> self;
    std::string path;
    float speed = 0.5f;
    // Steps of the line's life, from the launch distance; at least one.
    std::int32_t lifeFrameTime = 0;
    engine::Ref<engine::LineRenderer> lr;

    const engine::Vector3& tail() const { return startPos; }
    const engine::Vector3& head() const { return endPos; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override;

    // The template fields, declared for the concrete kind T a template carries.
    template <class T, class Fields>
    static void DeclareLineFields(Fields& fields) {
        fields.Add("speed", static_cast<float T::*>(&ReachingLine::speed))
            .Add("lr", static_cast<engine::Ref<engine::LineRenderer> T::*>(&ReachingLine::lr));
    }

protected:
    void OnDestroy() override { isDispose = true; }
    // The line's life is over with its unit still there.
    virtual void Reached(GameEntity& target) = 0;

private:
    void Draw();

    std::int32_t currentFrame = 0;
    bool isRun = false;
    bool isDispose = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
};

}  // namespace GameLogic::Map::Unit
