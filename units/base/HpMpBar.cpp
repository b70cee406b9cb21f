#include "units/base/HpMpBar.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"

namespace GameLogic::Map::Unit {

namespace {

void setFill(engine::Transform* fill, float v) {
    if (fill == nullptr)
        return;
    engine::Vector3 scale = fill->localScale();
    scale.x = std::clamp(v, 0.0f, 1.0f);
    fill->SetLocalScale(scale);
}

}  // namespace

void HpMpBar::updateHp(float v) {
    setFill(hpT.Get(), v);
}

void HpMpBar::updateMp(float v) {
    setFill(mpT.Get(), v);
}

void HpMpBar::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return;
    const engine::Vector3 eye = camera->transform().position();
    dir = engine::Vector3(transform().position().x, eye.y, eye.z);
    // Turned so that its back faces `dir`: its local x then runs to the screen's right, the way
    // the fills grow from their left ends.
    transform().LookAt(transform().position() * 2.0f - dir);
}

}  // namespace GameLogic::Map::Unit
