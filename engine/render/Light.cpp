/*
 * Writes its light over the render scene's on enable and at each sync, keeping the previous one to
 * put back on disable.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

LightState Light::State() const {
    LightState state;
    state.towardLight = (-transform().forward()).normalized();
    state.color = Color(color_.r * intensity_, color_.g * intensity_, color_.b * intensity_, 1.0f);
    state.ambient = ambient_;
    return state;
}

void Light::OnEnable() {
    RenderScene& scene = RenderScene::Current();
    scene_ = &scene;
    sceneSerial_ = scene.serial();
    before_ = scene.light();
    scene.light() = State();
    scene.AddClient(*this);
}

void Light::OnDisable() {
    // The scene may be gone by now, so the pointer is used only after IsLive accepts it with the
    // serial saved on enable.
    if (RenderScene::IsLive(scene_, sceneSerial_)) {
        scene_->RemoveClient(*this);
        scene_->light() = before_;
    }
    scene_ = nullptr;
}

void Light::SyncRender(RenderScene& scene) {
    scene.light() = State();
}

}  // namespace engine
