#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

// The tower screen's 3-D preview control: a camera that slides along a row of tower models, one
// model every 5 units, and turns of the selected model. The screen shows the picture made when
// the game was built, so nothing selects or turns a model yet.
class TowerRenderTexture final : public engine::Behaviour {
public:
    // The first tower id of the row; model i shows tower kFirstTower + i.
    static constexpr std::int32_t kFirstTower = 1001;
    static constexpr float kTurnDegrees = 5.0f;

    TowerRenderTexture() = default;

    engine::Ref<engine::Camera> modeCamera;
    // The preview models, by the same index as `pos`.
    std::vector<engine::Ref<engine::GameObject>> towers;
    // The camera's local x in front of each model.
    std::vector<float> pos{0.0f, 5.0f, 10.0f, 15.0f, 20.0f};
    std::int32_t selectIndex = 0;

    // Selects tower `id` and moves the camera before it; an id outside the row changes nothing.
    void selectTower(std::int32_t id);
    // Turns the selected model about its own up axis, left by +5 degrees, right by -5; without
    // such a model nothing turns.
    void rotationLeft() { turn(kTurnDegrees); }
    void rotationRight() { turn(-kTurnDegrees); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("modeCamera", &TowerRenderTexture::modeCamera)
            .Add("towers", &TowerRenderTexture::towers)
            .Add("pos", &TowerRenderTexture::pos)
            .Add("selectIndex", &TowerRenderTexture::selectIndex);
    }

private:
    void turn(float degrees);
};
