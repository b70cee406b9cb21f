#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

enum class MovementType : std::int32_t {
    FixPositon = 0,
    Beeline = 1,
};

// An effect object that moves its object from startPos to endPos: at once (FixPositon), or in
// a straight line `speed` world units per logic step (Beeline) for lifeFrameTime steps, then
// reports over and calls back. The effect manager steps it once per logic step.
//
// Every Movement ends: a FixPositon lasts one step, and a Beeline that would get no length of
// life from its numbers (start on its end, or no speed) lasts one step too, never "not fixed".
class Movement final : public engine::Behaviour, public IEffect {
public:
    Movement() = default;

    MovementType mType = MovementType::FixPositon;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    // World units per logic step; below 0 counts as 0.
    float speed = 0.33f;
    // Steps of life; 0 before StartMove: taken from the length and the speed.
    std::int32_t lifeFrameTime = 0;
    // The effect-pool key of the object.
    std::string path;
    std::function<void()> callBack;
    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    bool isRun = false;

    void Play() override { StartMove(); }
    // Switches the object off and gives it back to the effect pool under `path`.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }
    void StartMove();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("mType", &Movement::mType)
            .Add("speed", &Movement::speed)
            .Add("lifeFrameTime", &Movement::lifeFrameTime);
    }
};

}  // namespace GameLogic::Map::Unit
