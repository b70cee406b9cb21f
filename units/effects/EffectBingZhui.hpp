#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The ice spike that falls on a unit some steps after the ice soldier's blow: it deals its
// damage once, when its `lifeFrameTime` (from the template) has passed, and only to a unit that
// still lives. A unit that dies or is gone first ends it without a hit; a life of 0 or less
// strikes in the first step.
class EffectBingZhui final : public engine::Behaviour, public IEffect {
public:
    double damage = 0.0;
    std::int32_t damageType = 0;
    engine::Ref<GameEntity> enemy;
    std::int32_t lifeFrameTime = 0;
    std::string path;

    void Play() override;
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() const override { return !isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("lifeFrameTime", &EffectBingZhui::lifeFrameTime);
    }

protected:
    void OnDestroy() override { isDispose = true; }

    std::int32_t currentFrame = 0;
    bool isRun = false;
    bool isDispose = false;
};

}  // namespace GameLogic::Map::Unit
