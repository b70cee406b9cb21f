#pragma once

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::Map {

// A clickable object of the main scene that switches the main camera between the island
// overview and the five-element view, one click each way. The scene may change the three
// values below.
class CameraToWuXing final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    CameraToWuXing() = default;
    static void DeclareFields(engine::Fields<CameraToWuXing>& fields);

    float angle = 180.0f;                       // yaw of the five-element view, degrees
    engine::Vector3 pos0{0.0f, 30.0f, 110.0f};  // the overview's camera position
    engine::Vector3 pos1{0.0f, 30.0f, 0.0f};    // where the five-element view starts before its push
    bool click = false;                         // set while the five-element view is shown

    // Moves the main camera to the other view; nothing without a main camera.
    void toggleView();

    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace GameLogic::Map
