#include "units/effects/EffectSuoLian.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace GameLogic::Map::Unit {

void EffectSuoLian::OnEnable() {
    m.reset();
    if (engine::Renderer* renderer = Renderer.Get()) {
        renderer->material();  // its own copy: other chains keep their scroll
        m = renderer->sharedMaterial();
    }
    offset = {0.0f, 0.0f};
    _time = 0.0f;
    // A frame rate of 0 or less never scrolls.
    _frameSpeed = frame > 0 ? 1.0f / static_cast<float>(frame) : 0.0f;
}

void EffectSuoLian::Update() {
    if (!m || !(_frameSpeed > 0.0f))
        return;
    _time += gameObject().world().time().deltaTime();
    if (_time < _frameSpeed)
        return;
    _time -= _frameSpeed;
    offset.y += speed;
    m->SetMainTextureOffset(offset);
}

}  // namespace GameLogic::Map::Unit
