#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "units/effects/HitCallBack.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The common base of the effect components that count their own life: a creator takes the
// object from the effect pool by `path`, fills the fields, plays it and registers it with the
// effect manager, which steps it and releases it once it is over.
//
// Every effect ends: a kind that sets no life of its own is ended after kLongestLife steps.
class BaseEffect : public engine::Behaviour, public IEffect {
public:
    // One minute of logic steps: longer than any effect of a battle lasts.
    static constexpr std::int32_t kLongestLife = 30 * 60;

    engine::Ref<GameEntity> self;
    engine::Ref<GameEntity> target;
    std::string path;
    HitCallBack attackCallBack;
    // Start delay in logic steps, counted down by the base step.
    std::int32_t delayFrame = 0;

    std::int32_t TotalFrame() const { return totalFrame; }
    void SetTotalFrame(std::int32_t value) { totalFrame = value; }

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

protected:
    void OnDestroy() override;

    std::int32_t currentFrame = 0;
    std::int32_t totalFrame = 0;
    bool isDispose = false;
    bool isRun = false;

private:
    std::int32_t stepsRun_ = 0;
};

}  // namespace GameLogic::Map::Unit
