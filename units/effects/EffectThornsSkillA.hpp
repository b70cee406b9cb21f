#pragma once

#include "units/effects/BaseEffect.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

// The thorn a skill throws at each of its targets: it flies at 1 unit per step and, on arrival,
// hands the target to the skill's callback instead of dealing damage itself. A target lost in
// flight, or a skill freed meanwhile, gets no call.
class EffectThornsSkillA final : public BaseEffect {
public:
    float speed = 1.0f;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectThornsSkillA::speed);
    }

private:
    HomingFlight flight_;
};

}  // namespace GameLogic::Map::Unit
