/*
 * Plays the brush in two stages: step 0 writes the character, step 1 waits out the time after the
 * strike. Play picks a row of kCharacters by playType, so playType must be set before it;
 * OnFrameUpdate then advances the strokes, fires attackCallBack once and ends the run.
 */
#include "units/items/EffectDaDaoBi.hpp"

#include <array>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Material.hpp"

namespace GameLogic::Map::Unit {

namespace {

// One row for each playType, in the order kMie, kDing, kJing: the animator state, the stroke count
// and the steps the writing takes.
struct Character {
    const char* state;
    float strokes;
    std::int32_t frames;
};

// 灭 (every monster falls), 定 (held in place), 静 (stripped of its buffs).
constexpr std::array<Character, 3> kCharacters{{{"mie", 6.0f, 60}, {"ding", 10.0f, 60}, {"jing", 17.0f, 90}}};

}  // namespace

void EffectDaDaoBi::Play() {
    engine::MeshRenderer* pen = penMR.Get();
    penMaterial = pen != nullptr ? &pen->material() : nullptr;
    BaseEffect::Play();
    // The previous run hid the pen when its character was complete.
    if (pen != nullptr)
        pen->gameObject().SetActive(true);
    // Keeps the index valid for both the character table and the texture array.
    if (playType < kMie || playType > kJing)
        playType = kMie;
    const Character& c = kCharacters[static_cast<std::size_t>(playType)];
    if (engine::Animator* animator = penAni.Get())
        animator->Play(c.state, 0, 0.0f);
    bihua = c.strokes;
    totalFrame = c.frames;
    if (penMaterial != nullptr) {
        const std::array<const std::shared_ptr<engine::Texture2D>*, 3> textures{&mie, &ding, &jing};
        penMaterial->SetTexture("fontTexture", *textures[static_cast<std::size_t>(playType)]);
        penMaterial->SetFloat("frame", 1.0f);
    }
    step = 0;
}

void EffectDaDaoBi::OnFrameUpdate() {
    if (!isRun)
        return;
    ++currentFrame;
    if (step == 0) {
        // For "ding", 10 strokes in 60 steps, step 30 gives 1 + 9 * 0.5 = 5.5.
        if (penMaterial != nullptr && penMR)
            penMaterial->SetFloat("frame", engine::Mathf::Lerp(1.0f, bihua,
                                                               static_cast<float>(currentFrame) /
                                                                   static_cast<float>(totalFrame)));
        if (currentFrame >= totalFrame) {
            step = 1;
            // Extends the same count instead of restarting it: "jing" strikes at step 90 and ends
            // at 120.
            totalFrame += kAfterHit;
            if (engine::MeshRenderer* pen = penMR.Get())
                pen->gameObject().SetActive(false);
            attackCallBack(nullptr);
        }
    } else if (currentFrame >= totalFrame) {
        isRun = false;
    }
}

}  // namespace GameLogic::Map::Unit
