#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::UI::MapEditorUI {

class MapPartUI;

// The map editor's ground: a plane just below height 0 that takes the clicks on empty ground and
// carries the map's background colour. A click on it puts the decoration panel's transform
// panel away; the selected piece stays selected.
class MapPlane final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float kHeight = -0.01f;

    engine::Ref<MapPartUI> mapPartui;

    // Tints the ground ("_BaseColor" of its renderer, through a property block of its own).
    void updateColor(const engine::Color& c);
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("mapPartui", &MapPlane::mapPartui);
    }

protected:
    void Start() override;
};

// Sets "_BaseColor" of the mesh renderer of `object` through its property block, so the shared
// material stays as it is; nothing when it has no mesh renderer.
void TintBaseColor(engine::GameObject& object, const engine::Color& c);

}  // namespace GameLogic::UI::MapEditorUI
