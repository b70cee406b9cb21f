#pragma once

#include <cstdint>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The lantern of item 1004: it circles `center` on an ellipse for its life (set by the item, a
// minute) while killed monsters pay a random gold bonus (global status 1012). The bonus ends
// with the last lantern still running: a lantern that ends while another runs leaves the bonus
// alone, and a battle's end or start resets it whatever runs.
class EffectHongYunDengLong final : public BaseEffect {
public:
    static constexpr float kMinBonus = 0.1f;
    static constexpr float kMaxBonus = 2.0f;

    engine::Vector3 center;
    engine::Vector2 radius{8.0f, 5.0f};
    float angleSpeed = 0.01f;

    float angle() const { return _angle; }
    // Lanterns whose bonus is in force.
    static int runningCount() { return running_; }

    void Play() override;
    void OnFrameUpdate() override;
    void Release() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("center", &EffectHongYunDengLong::center)
            .Add("radius", &EffectHongYunDengLong::radius)
            .Add("angleSpeed", &EffectHongYunDengLong::angleSpeed);
    }

protected:
    void OnDestroy() override;

private:
    void Place();
    // Gives up this lantern's claim; the bonus goes with the last claim.
    void EndBonus();

    float _angle = 0.0f;
    bool _holdsBonus = false;
    // Counted per battle: a claim made before the count was forgotten is not given up twice.
    std::uint64_t _claimEpoch = 0;
    static inline int running_ = 0;
    static inline std::uint64_t epoch_ = 0;

public:
    // A battle ends or starts: the claims of the lanterns made before no longer count.
    static void resetBonusClaims() {
        running_ = 0;
        ++epoch_;
    }
};

}  // namespace GameLogic::Map::Unit
