/*
 * Passes clicks on an item to its list and caches the item's rectangle.
 */
#include "framework/widgets/UIListItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/widgets/UIList.hpp"

namespace GameLib::UI {

void UIListItem::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // Pooled items have index -1, so a click on one not yet hidden selects nothing.
    if (index != -1 && list)
        list->setSelectIndex(index);
}

engine::RectTransform* UIListItem::rect() {
    if (!m_Rect)
        m_Rect = gameObject().GetComponent<engine::RectTransform>();
    return m_Rect.Get();
}

}  // namespace GameLib::UI
