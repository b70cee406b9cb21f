#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace GameLib::View {

// An open and close animation a caller can name when opening or closing a screen. The screen is
// handed over as a weak handle: it may be closed (and destroyed) while the animation runs, so an
// effect reads it anew after every wait and leaves it alone once it reads as none.
class UIEffectBase {
public:
    static constexpr const char* name = "UIEffectBase";

    UIEffectBase() = default;
    virtual ~UIEffectBase() = default;
    UIEffectBase(const UIEffectBase&) = delete;
    UIEffectBase& operator=(const UIEffectBase&) = delete;

    // The default: the screen drops to scale 0 and grows back to 1 over half a second.
    virtual engine::Routine openEffect(engine::Ref<engine::GameObject> obj);
    // The default: one frame, the screen untouched.
    virtual engine::Routine closeEffect(engine::Ref<engine::GameObject> obj);

    static constexpr float kOpenSeconds = 0.5f;
};

}  // namespace GameLib::View
