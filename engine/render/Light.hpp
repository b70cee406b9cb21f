#pragma once

#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderClient.hpp"

namespace engine {

// The scene's one directional light: it shines along its object's forward (+z) with
// `color` times `intensity`, over the `ambient` light. While enabled it sets the render
// scene's light at every sync (so turning the object turns the light); when disabled it gives
// back the light the scene had before. With several enabled, the last one synced wins.
class Light final : public Behaviour, public RenderClient {
public:
    Light() = default;

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float intensity() const { return intensity_; }
    void SetIntensity(float value) { intensity_ = value; }
    const Color& ambient() const { return ambient_; }
    void SetAmbient(const Color& value) { ambient_ = value; }

    // What this light puts into the scene.
    LightState State() const;

    void SyncRender(RenderScene& scene) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("color", &Light::color_)
            .Add("intensity", &Light::intensity_)
            .Add("ambient", &Light::ambient_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_{1.0f, 0.956f, 0.839f, 1.0f};
    float intensity_ = 1.0f;
    Color ambient_{0.4f, 0.4f, 0.45f, 1.0f};
    RenderScene* scene_ = nullptr;
    std::uint64_t sceneSerial_ = 0;
    LightState before_;
};

}  // namespace engine
