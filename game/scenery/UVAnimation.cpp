/*
 * Plays a sprite sheet by scaling the texture to one cell and shifting its offset from cell to
 * cell. Awake fetches the material, play() computes cell size and duration, and Update turns
 * elapsed time into a frame number for ShowFrame. ShowFrame uses the cell size, so play() has to
 * come first.
 */
#include "game/scenery/UVAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace GameLogic::Game {

// A sheet given no columns or rows is drawn as one frame, not divided by zero.
int UVAnimation::Columns() const {
    return sizeX > 0 ? sizeX : 1;
}

int UVAnimation::Rows() const {
    return sizeY > 0 ? sizeY : 1;
}

void UVAnimation::TakeMaterial() {
    engine::Renderer* renderer = mr.Get();
    if (!renderer) {
        renderer = gameObject().GetComponent<engine::Renderer>();
        mr = renderer;
    }
    if (!renderer)
        return;
    // Called for its side effect; the line below then picks up that copy.
    renderer->material();  // the renderer's own copy, so other users of the material keep theirs
    _m = renderer->sharedMaterial();
}

void UVAnimation::Awake() {
    TakeMaterial();
}

void UVAnimation::Start() {
    if (isAutoStart)
        play();
}

void UVAnimation::play() {
    // Covers a play() that comes before Awake has found a material, or when no renderer was there
    // then.
    if (!_m)
        TakeMaterial();
    isRun = true;
    spriteIndex = 0;
    time = 0.0f;
    // A sheet of 4 columns and 2 rows at 0.1 s per frame lasts 0.8 s.
    totalTime = frameInterval * static_cast<float>(Columns() * Rows());
    UVSizeX = 1.0f / static_cast<float>(Columns());
    UVSizeY = 1.0f / static_cast<float>(Rows());
    if (_m)
        _m->SetMainTextureScale({UVSizeX, UVSizeY});
    percentage = reversal ? 1.0f : 0.0f;
    ShowFrame(reversal ? Columns() * Rows() - 1 : 0);
}

void UVAnimation::Update() {
    if (!isRun)
        return;
    const int frames = Columns() * Rows();
    time += gameObject().world().time().deltaTime();
    // A sheet of no duration has nothing to animate: it ends as a finished once-sheet does.
    const bool lasts = totalTime > 0.0f;
    if (!lasts || time > totalTime) {
        // Keeps the overshoot, so loops do not drift by the part of a frame that ran past the end.
        if (lasts)
            time -= totalTime;
        if (playType == kPlayOnce || !lasts) {
            isRun = false;
            percentage = reversal ? 0.0f : 1.0f;
            ShowFrame(reversal ? 0 : frames - 1);
            return;
        }
        if (playType == kPlayPingPong)
            reversal = !reversal;
    }
    // After a ping-pong flip at 8 frames, a time of 10% of the total gives p = 0.9 and frame 7, so
    // the way back starts at the last cell.
    float p = time / totalTime;
    if (reversal)
        p = 1.0f - p;
    percentage = p;
    int frame = static_cast<int>(p * static_cast<float>(frames));
    // A very long frame can leave time above totalTime after the single subtraction; an index
    // outside the sheet becomes frame 0.
    if (frame >= frames || frame < 0)
        frame = 0;
    ShowFrame(frame);
}

void UVAnimation::ShowFrame(int frame) {
    const int columns = Columns();
    spriteIndex = frame;
    // Frames count from the top row while texture v grows upwards, so the row is flipped: in a 4
    // by 2 sheet frame 5 is column 1 of the lower row, offset (0.25, 0).
    offset = engine::Vector2(UVSizeX * static_cast<float>(frame % columns),
                             UVSizeY * static_cast<float>(Rows() - 1 - frame / columns));
    if (_m)
        _m->SetMainTextureOffset(offset);
}

void UVAnimation::OnDestroy() {
    isRun = false;
    _m = nullptr;
    mr = nullptr;
}

}  // namespace GameLogic::Game
