#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::Map {

class CameraControl;

// The battle ground's input: dragging it pans the battle camera so that the ground point under
// the finger stays under the finger; tapping it or starting a drag closes the HUD's tower menus
// and the info panel. It also owns the marker that shows the reach of an active skill while
// the player aims it. It sits on the ground plane of the level template, whose collider
// receives the pointer events.
class MapView final : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    MapView() = default;

    // The skill-range marker: made hidden from its template on first use, the same marker
    // afterwards (until the run ends or the marker's object is destroyed).
    static engine::Transform& skillRange();

    // Where the main camera's ray through the screen point meets the ground (y = 0); the zero
    // vector when it does not, or when there is no main camera.
    engine::Vector3 updatePos(float x, float y) const;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    // Nothing to make: the ground's look comes with the level template.
    void createMapData() {}

    // Hides the build, upgrade and skill menus and the info panel (the events the HUD follows).
    static void CloseMenus();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void Start() override;

private:
    GameLogic::Data::PBData* _pbData = nullptr;
    engine::Ref<CameraControl> cc;
    engine::Plane _floor{engine::Vector3::up, engine::Vector3::zero};
    engine::Vector3 moveStartPos;
    engine::Vector3 _startMousePos;
    engine::Vector3 _endMousePos;
};

}  // namespace GameLogic::Map
