#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace GameLogic::Map::Unit {

class IEffect;

// A harness for looking at effects in a scene of their own: it plays the effect of every object
// in `tmp` when it starts and, after `delay` seconds, steps them on the rendered frames at one
// step per `_frameTime` seconds, the way the effect manager would. Effects that finish or whose
// objects are gone are kept in the list; a gone one is skipped.
class test final : public engine::Behaviour {
public:
    test() = default;

    // The effects played, by their components.
    std::vector<engine::Ref<engine::Component>> e;
    std::vector<engine::Ref<engine::GameObject>> tmp;
    float _timeDelayCounter = 0.0f;
    // Seconds per effect step; 0 or below steps nothing.
    float _frameTime = 0.033f;
    float delay = 1.0f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("tmp", &test::tmp).Add("_frameTime", &test::_frameTime).Add("delay", &test::delay);
    }

protected:
    // An object of `tmp` that is gone or carries no effect is passed over.
    void Start() override;
    void Update() override;

private:
    void stepEffects();
};

}  // namespace GameLogic::Map::Unit
