#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

// The "dodged" marker over a unit that avoided a hit: it rises `len` units at `speed` per step,
// always facing the main camera, and ends at the top (25 steps with the defaults).
class EffectDodge final : public engine::Behaviour, public IEffect {
public:
    std::int32_t lifeFrameTime = 0;
    std::string path;
    float speed = 0.2f;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectDodge::speed);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    engine::Vector3 distance;
    std::int32_t len = 5;
    bool isRun = false;
    bool isDispose = false;

private:
    void FaceCamera();
};

}  // namespace GameLogic::Map::Unit
