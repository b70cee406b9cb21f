#include "units/effects/EffectWuXingLine.hpp"

namespace GameLogic::Map::Unit {

void EffectWuXingLine::Play() {
    BaseEffect::Play();
    engine::LineRenderer* line = lr.Get();
    if (line == nullptr)
        return;
    line->SetUseWorldSpace(true);
    if (posArr.size() < 2) {
        line->SetPositions({});
        return;
    }
    line->SetPositions(posArr);
}

// Deliberately not the base step, which ends an effect after a minute: a link line lasts its
// layout.
void EffectWuXingLine::OnFrameUpdate() {}

}  // namespace GameLogic::Map::Unit
