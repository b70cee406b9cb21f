#pragma once

#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Color.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::UI::MapEditorUI {

// The editing ground of the map editor (template "map/mapplane"): a plane just below the roads
// that takes the clicks that miss everything else and carries the map's background colour.
class MapPlane final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Just below the ribbons, which lie at 0, so they are drawn and hit first.
    static constexpr float kHeight = -0.01f;

    MapPlane() = default;

    // Run on a click on the ground; the editor screen gives it to the decoration panel, which
    // hides its transform panel.
    std::function<void()> clicked;

    void updateColor(const engine::Color& c);
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void Start() override;
};

}  // namespace GameLogic::UI::MapEditorUI
