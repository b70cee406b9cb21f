/*
 * Plain arithmetic on positions measured from the canvas's centre, worked out for each axis on its
 * own, plus the lookup of the canvas itself.
 */
#include "screens/battle/HudCanvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace {

float ClampAxis(float value, float size, float canvas) {
    const float room = (canvas - size) / 2.0f;
    // std::clamp needs its low bound not above its high one; a size of 900 on a canvas of 800
    // gives a room of -50 and would break that.
    if (room <= 0.0f)
        return 0.0f;
    return std::clamp(value, -room, room);
}

}  // namespace

engine::Canvas* HudCanvas::Find(const engine::Component& component) {
    if (auto* above = component.gameObject().GetComponentInParent<engine::Canvas>())
        return above;
    if (engine::GameObject* scene = engine::GameObject::Find("Canvas"))
        return scene->GetComponent<engine::Canvas>();
    return nullptr;
}

engine::Vector2 HudCanvas::ScreenToCanvas(engine::Vector2 screenPoint, engine::Vector2 screen,
                                          engine::Vector2 canvas) {
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return {0.0f, 0.0f};
    // With a screen 1920 wide and a canvas 960 wide, x = 480 gives (480 - 960) / 1920 * 960 =
    // -240.
    return {(screenPoint.x - screen.x / 2.0f) / screen.x * canvas.x,
            (screenPoint.y - screen.y / 2.0f) / screen.y * canvas.y};
}

engine::Vector2 HudCanvas::ClampInside(engine::Vector2 position, engine::Vector2 size,
                                       engine::Vector2 canvas) {
    return {ClampAxis(position.x, size.x, canvas.x), ClampAxis(position.y, size.y, canvas.y)};
}
