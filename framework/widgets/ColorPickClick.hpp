#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/ui/UiActions.hpp"
#include "engine/ui/UiEvent.hpp"

namespace GameLib::UI {

// The touch area of a colour picker's square or strip: on a press, and at every step of a drag
// that began on it, records where the pointer is in its own coordinates and runs Click.
class ColorPickClick final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler {
public:
    ColorPickClick() : Click(*this, "Click", &clickCalls_) {}

    engine::UiEvent<> Click;
    // The last pointer position, from the object's pivot, in its own units.
    engine::Vector3 ClickPoint() const { return clickPoint_; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override { (void)eventData; }
    void OnDrag(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("Click", &ColorPickClick::clickCalls_);
    }

private:
    void Record(const engine::PointerEventData& eventData);

    std::vector<engine::UiCall> clickCalls_;
    engine::Vector3 clickPoint_;
};

}  // namespace GameLib::UI
