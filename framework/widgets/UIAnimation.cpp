/*
 * Advances a clock each frame and maps it to a sprite index, which Show puts on the image. Start
 * fetches the image and shows the first sprite, so play() has nothing visible to act on before
 * that.
 */
#include "framework/widgets/UIAnimation.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace GameLib::UI {

void UIAnimation::play() {
    isRun = true;
    spriteIndex = 0;
    time = 0.0f;
    totalTime = frameInterval * static_cast<float>(sprites.size());
}

void UIAnimation::Start() {
    spriteIndex = 0;
    totalTime = frameInterval * static_cast<float>(sprites.size());
    image = gameObject().GetComponent<engine::Image>();
    Show();
    if (isAutoStart)
        isRun = true;
}

void UIAnimation::Update() {
    if (!isRun)
        return;
    const int count = static_cast<int>(sprites.size());
    // Recomputed on each running frame, so changes to sprites or frameInterval take effect during
    // playback.
    totalTime = frameInterval * static_cast<float>(count);
    // Nothing to step through: an empty or zero-length sequence would divide by zero.
    if (count == 0 || !(totalTime > 0.0f))
        return;
    time += engine::World::Current().time().deltaTime();
    if (time > totalTime) {
        // Subtracting the length instead of zeroing the clock carries the overshoot into the next
        // run.
        time -= totalTime;
        if (playType == AnimationPlayType::once)
            isRun = false;
        else if (playType == AnimationPlayType::pingPong)
            reversal = !reversal;
    }
    // With 4 sprites at 0.25 the length is 1. At time 0.6 the forward share 0.6 gives index 2, and
    // the reversed share 0.4 gives index 1.
    percentage = reversal ? 1.0f - time / totalTime : time / totalTime;
    spriteIndex = static_cast<int>(std::floor(percentage * static_cast<float>(count)));
    if (spriteIndex >= count || spriteIndex < 0)
        spriteIndex = 0;
    Show();
}

void UIAnimation::Show() {
    if (!image || spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites.size()))
        return;
    image->SetSprite(sprites[static_cast<std::size_t>(spriteIndex)].Get());
    image->SetNativeSize();
}

void UIAnimation::OnDestroy() {
    isRun = false;
    sprites.clear();
    image = nullptr;
}

}  // namespace GameLib::UI
