/*
 * Turns presses and drag steps into a local point and then runs Click; the point is stored first,
 * since handlers read it back through ClickPoint.
 */
#include "framework/widgets/ColorPickClick.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace GameLib::UI {

void ColorPickClick::OnPointerDown(const engine::PointerEventData& eventData) {
    Record(eventData);
}

void ColorPickClick::OnDrag(const engine::PointerEventData& eventData) {
    Record(eventData);
}

void ColorPickClick::Record(const engine::PointerEventData& eventData) {
    if (const engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>()) {
        engine::Vector2 local;
        // When the conversion fails the previous point is kept, yet Click still runs and its
        // handlers see that older point.
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                             local))
            clickPoint_ = engine::Vector3(local.x, local.y, 0.0f);
    }
    Click.Invoke();
}

}  // namespace GameLib::UI
