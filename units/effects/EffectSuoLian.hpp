#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace GameLogic::Map::Unit {

// Scrolls the chain's texture along its length: `speed` of the texture every 1/`frame` second
// of rendered time, at most once per rendered frame. It runs on rendered frames, not logic
// steps, and starts over each time its marker is switched on.
class EffectSuoLian final : public engine::Behaviour {
public:
    // The chain's mesh renderer; its own material is scrolled.
    engine::Ref<engine::Renderer> Renderer;
    int frame = 30;
    float speed = 0.01f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("Renderer", &EffectSuoLian::Renderer)
            .Add("frame", &EffectSuoLian::frame)
            .Add("speed", &EffectSuoLian::speed);
    }

    engine::Vector2 textureOffset() const { return offset; }

protected:
    void OnEnable() override;
    void Update() override;

    std::shared_ptr<engine::Material> m;

private:
    float _time = 0.0f;
    float _frameSpeed = 0.0f;
    engine::Vector2 offset;
};

}  // namespace GameLogic::Map::Unit
