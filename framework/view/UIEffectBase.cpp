#include "framework/view/UIEffectBase.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLib::View {

engine::Routine UIEffectBase::openEffect(engine::Ref<engine::GameObject> obj) {
    // The tween belongs to the screen's transform, so it stops with the screen; the wait that
    // follows touches nothing, so the end event keeps its time even for a screen closed early.
    if (engine::GameObject* screen = obj.Get()) {
        screen->transform().SetLocalScale(engine::Vector3::zero);
        engine::Tween::Scale(screen->transform(), engine::Vector3::one, kOpenSeconds);
    }
    co_await engine::WaitForSeconds(kOpenSeconds);
}

engine::Routine UIEffectBase::closeEffect(engine::Ref<engine::GameObject> obj) {
    (void)obj;
    co_await engine::NextFrame();
}

}  // namespace GameLib::View
