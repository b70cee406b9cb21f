/*
 * Turns button presses into changes of one decoration. Awake wires ten buttons: two rotate the
 * piece through turn, six resize it through scale, and delete and copy are handed to callbacks.
 * The piece is read from t at every press, so the owner can point the panel at another piece
 * without wiring it again.
 */
#include "screens/editor/MapPartTransform.hpp"

#include <utility>

#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

namespace {

// Below this a scale counts as none: steps of 0.1 in single precision do not land on 0 exactly.
constexpr float kSmallestScale = 1e-3f;

void Wire(const engine::Ref<engine::Button>& button, const engine::Object& owner, std::function<void()> fn) {
    if (engine::Button* target = button.Get())
        target->onClick.AddListener(owner, std::move(fn));
}

}  // namespace

void MapPartTransform::Awake() {
    Wire(leftBtn, *this, [this] { rLeftFun(); });
    Wire(rightBtn, *this, [this] { rRightFun(); });
    Wire(topBtn, *this, [this] { sTopFun(); });
    Wire(bottomBtn, *this, [this] { sBottomFun(); });
    Wire(scaleXBtn, *this, [this] { scaleXFun(); });
    Wire(scaleXBtn1, *this, [this] { scaleXFun1(); });
    Wire(scaleZBtn, *this, [this] { scaleZFun(); });
    Wire(scaleZBtn1, *this, [this] { scaleZFun1(); });
    Wire(delBtn, *this, [this] { delFun(); });
    Wire(copyBtn, *this, [this] { copyFun(); });
}

// Only the angle about y changes: from 90, one left press gives 95 and one right press 85.
void MapPartTransform::turn(float degrees) {
    engine::Transform* target = t.Get();
    if (target == nullptr)
        return;
    const engine::Vector3 angles = target->eulerAngles();
    target->SetEulerAngles(engine::Vector3(angles.x, angles.y + degrees, angles.z));
}

void MapPartTransform::scale(engine::Vector3 delta) {
    engine::Transform* target = t.Get();
    if (target == nullptr)
        return;
    const engine::Vector3 next = target->localScale() + delta;
    // All axes are tested before the scale is written, so a refusal changes none: (1, 0.1, 1) less
    // 0.1 on each axis fails on y, and x and z keep 1.
    if (next.x < kSmallestScale || next.y < kSmallestScale || next.z < kSmallestScale) {
        GameControl::showTooltipByKey(LanguageKey::mapEditorUI_scaleRefused, 0.5f, 0.5f);
        return;
    }
    target->SetLocalScale(next);
}

void MapPartTransform::rLeftFun() {
    turn(kTurn);
}

void MapPartTransform::rRightFun() {
    turn(-kTurn);
}

// The step is added, not multiplied, so proportions shift: (2, 1, 1) becomes (2.1, 1.1, 1.1).
void MapPartTransform::sTopFun() {
    scale(engine::Vector3(kScaleStep, kScaleStep, kScaleStep));
}

void MapPartTransform::sBottomFun() {
    scale(engine::Vector3(-kScaleStep, -kScaleStep, -kScaleStep));
}

void MapPartTransform::scaleXFun() {
    scale(engine::Vector3(kScaleStep, 0.0f, 0.0f));
}

void MapPartTransform::scaleXFun1() {
    scale(engine::Vector3(-kScaleStep, 0.0f, 0.0f));
}

void MapPartTransform::scaleZFun() {
    scale(engine::Vector3(0.0f, 0.0f, kScaleStep));
}

void MapPartTransform::scaleZFun1() {
    scale(engine::Vector3(0.0f, 0.0f, -kScaleStep));
}

// Needs both a piece and a callback; the callback does the removal, as this panel keeps no list of
// pieces.
void MapPartTransform::delFun() {
    if (t.Get() != nullptr && delCall)
        delCall();
}

void MapPartTransform::copyFun() {
    if (t.Get() != nullptr && copyCall)
        copyCall();
}

}  // namespace GameLogic::UI::MapEditorUI
