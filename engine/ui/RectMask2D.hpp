#pragma once

#include "engine/core/Behaviour.hpp"

namespace engine {

// Clips its object's graphic and everything below it to its rectangle (a scroll view's
// viewport). Nested masks clip to the overlap of their rectangles; pointers outside the clip
// do not hit the clipped widgets.
class RectMask2D final : public Behaviour {
public:
    RectMask2D() = default;

protected:
    void Awake() override;
};

}  // namespace engine
