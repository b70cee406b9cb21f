#pragma once

#include <any>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/ui/RectTransform.hpp"

namespace GameLib::UI {

class UIList;

// Base of the items a recycling list shows: the list binds an entry to it (SetData) and tells
// it whether it is the selected one. A click selects the entry it is bound to.
class UIListItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    UIListItem() = default;

    // The data index it is bound to; -1 while it waits in the pool.
    int index = -1;
    // The entry the last layout pass bound it to.
    std::any data;
    engine::Ref<UIList> list;

    virtual void selected(bool b) { (void)b; }
    virtual void SetData(const std::any& entry) { (void)entry; }
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Its own rectangle, fetched once.
    engine::RectTransform* rect();

private:
    engine::Ref<engine::RectTransform> m_Rect;
};

}  // namespace GameLib::UI
