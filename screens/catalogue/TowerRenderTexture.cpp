/*
 * Turns a tower id into an index that picks both the camera's x position and the model to rotate.
 */
#include "screens/catalogue/TowerRenderTexture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"

void TowerRenderTexture::selectTower(std::int32_t id) {
    // The subtraction is done in 64 bits, so a very low id cannot overflow. With the five default
    // positions, ids 1001 to 1005 give 0 to 4.
    const std::int64_t index = static_cast<std::int64_t>(id) - kFirstTower;
    if (index < 0 || index >= static_cast<std::int64_t>(pos.size()))
        return;
    selectIndex = static_cast<std::int32_t>(index);
    if (engine::Camera* camera = modeCamera.Get()) {
        engine::Transform& t = camera->transform();
        engine::Vector3 at = t.localPosition();
        at.x = pos[static_cast<std::size_t>(selectIndex)];
        t.SetLocalPosition(at);
    }
}

void TowerRenderTexture::turn(float degrees) {
    // Checked against towers here, since selectTower only checks pos and the two lists may differ
    // in length.
    if (selectIndex < 0 || selectIndex >= static_cast<std::int32_t>(towers.size()))
        return;
    engine::GameObject* model = towers[static_cast<std::size_t>(selectIndex)].Get();
    if (model == nullptr)
        return;
    engine::Transform& t = model->transform();
    t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0.0f, degrees, 0.0f));
}
