#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The giant brush of item 1001: it writes one of three characters over the field, its strokes
// appearing one by one through the material's "frame" (1 to the character's stroke count), and
// when the character is complete the brush goes and the item's callback strikes; the effect ends
// 30 steps later.
class EffectDaDaoBi final : public BaseEffect {
public:
    static constexpr std::int32_t kMie = 0;
    static constexpr std::int32_t kDing = 1;
    static constexpr std::int32_t kJing = 2;
    static constexpr std::int32_t kAfterHit = 30;

    engine::Ref<engine::Animator> penAni;
    engine::Ref<engine::MeshRenderer> penMR;
    std::shared_ptr<engine::Texture2D> mie;
    std::shared_ptr<engine::Texture2D> ding;
    std::shared_ptr<engine::Texture2D> jing;
    std::int32_t playType = kMie;

    float strokes() const { return bihua; }
    std::int32_t stage() const { return step; }

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("penAni", &EffectDaDaoBi::penAni)
            .Add("penMR", &EffectDaDaoBi::penMR)
            .Add("mie", &EffectDaDaoBi::mie)
            .Add("ding", &EffectDaDaoBi::ding)
            .Add("jing", &EffectDaDaoBi::jing);
    }

private:
    float bihua = 6.0f;
    engine::Material* penMaterial = nullptr;
    std::int32_t step = 0;
};

}  // namespace GameLogic::Map::Unit
