/*
 * Wraps a homing flight whose outcome decides whether the skill's callback runs.
 */
#include "units/effects/EffectThornsSkillA.hpp"

#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

void EffectThornsSkillA::Play() {
    BaseEffect::Play();
    // Start comes first because the next line reads the flight time from flight_.
    flight_.Start(transform().position(), target.Get(), speed);
    totalFrame = flight_.lifeFrameTime;
}

void EffectThornsSkillA::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    ++currentFrame;
    switch (flight_.Advance(transform())) {
        case HomingFlight::Step::Flying:
            return;
        case HomingFlight::Step::Lost:
            // A lost target ends the thorn without a call.
            isRun = false;
            return;
        case HomingFlight::Step::Hit:
            isRun = false;
            // The unit is looked up again on arrival and may be null.
            if (GameEntity* unit = flight_.target())
                attackCallBack(unit);
            return;
    }
}

}  // namespace GameLogic::Map::Unit
