#pragma once

#include <cstdint>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The flying sword. Launched pointing down (its creators turn it to (90, 0, 0)), it rises
// `upFlyNum` above its start, strikes at its target's current position, hands the target to
// `attackCallBack` at the strike, loops up and over in a half circle of radius `r`, flies back
// to the top of its rise and sinks home, where it ends. A target that is gone before the strike
// sends it home at once with no call; a launcher freed meanwhile gets no call either.
class EffectFeiJian final : public BaseEffect {
public:
    enum State : std::int32_t { kRise = 0, kStrike = 1, kLoop = 2, kBack = 3, kHome = 4 };

    float upFlyNum = 2.0f;
    float upFlySpeed = 0.2f;
    float r = 2.0f;
    float speed = 0.5f;

    std::int32_t state() const { return state_; }
    std::int32_t circleTime() const { return circleTime_; }

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("upFlyNum", &EffectFeiJian::upFlyNum)
            .Add("upFlySpeed", &EffectFeiJian::upFlySpeed)
            .Add("r", &EffectFeiJian::r)
            .Add("speed", &EffectFeiJian::speed);
    }

protected:
    engine::Vector3 upDir;

private:
    // Moves `step` towards `to`; true when it was no farther than `step` before the move, and
    // then it stands on `to`.
    bool MoveTowards(const engine::Vector3& to, float step);
    void Strike();
    void Loop();

    std::int32_t state_ = kRise;
    engine::Vector3 circleCenter;
    std::int32_t circleTime_ = 0;
    std::int32_t circleStartTime = 0;
    float rotateY = 0.0f;
    engine::Vector3 startSelfPos;
    engine::Vector3 upPos;
    engine::Quaternion q;
    float enemyDeadZ = 0.0f;
};

}  // namespace GameLogic::Map::Unit
