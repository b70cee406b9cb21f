/*
 * Shows a long data list with a small set of item objects. Most changes just set isRefresh, and
 * LateUpdate then runs the layout pass once: it sizes the content, pools items that left the
 * visible range and binds pooled or newly cloned ones to the entries that came in. An item in use
 * sits in listItems and, once bound, in dataIndexToItems; a free one waits in templates with index
 * -1. hideList holds recycled objects that are still to be deactivated.
 */
#include "framework/widgets/UIList.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/widgets/ListMetrics.hpp"

namespace GameLib::UI {

using engine::RectTransform;
using engine::Vector2;

// An equal value returns early so that it does not trigger another layout.
void UIList::SetCellSize(Vector2 value) {
    if (value == m_CellSize)
        return;
    m_CellSize = value;
    SetDirty();
}

void UIList::SetSpacing(Vector2 value) {
    if (value == m_Spacing)
        return;
    m_Spacing = value;
    SetDirty();
}

int UIList::axis() const {
    return scrollRect_ && scrollRect_->horizontal() ? 0 : 1;
}

const IDataList& UIList::RequireData() const {
    if (!m_Data)
        throw std::logic_error("UIList " + gameObject().name() + ": no data bound");
    return *m_Data;
}

// Falls back to the list's own rectangle when there is no scroll view or it has no view rectangle.
Vector2 UIList::ViewportSize() const {
    if (scrollRect_)
        if (RectTransform* view = scrollRect_->viewRect())
            return view->rect().size();
    return rectTransform().rect().size();
}

// Measured on the viewport, not on the content, so the number does not grow with the data. A
// viewport of 3 x 4 cells needs 12 + 4 = 16 items.
int UIList::needCellNum() const {
    const Vector2 size = ViewportSize();
    const int cx = ListMetrics::CellsAcross(size.x, static_cast<float>(padding_.horizontal()), m_CellSize.x,
                                            m_Spacing.x);
    const int cy =
        ListMetrics::CellsAcross(size.y, static_cast<float>(padding_.vertical()), m_CellSize.y, m_Spacing.y);
    return ListMetrics::NeedCellNum(cx, cy);
}

UIListItem* UIList::ItemAt(int index) const {
    const auto it = dataIndexToItems.find(index);
    return it == dataIndexToItems.end() ? nullptr : it->second.Get();
}

void UIList::Start() {
    // The listener just sets the flag, so several scroll events in one frame cost one layout pass.
    if (scrollRect_)
        scrollRect_->onValueChanged.AddListener(*this, [this](Vector2) { isRefresh = true; });
}

void UIList::LateUpdate() {
    if (isRefresh) {
        // Cleared before the layout, so that a refresh requested by an item while it is being
        // bound survives to the next frame.
        isRefresh = false;
        // The order matters: both Calculate steps resize the content rectangle, and
        // SetLayoutVertical reads that size to count rows and columns.
        CalculateLayoutInputHorizontal();
        SetLayoutHorizontal();
        CalculateLayoutInputVertical();
        SetLayoutVertical();
        for (const auto& item : listItems)
            if (item)
                item->selected(_selectIndex != -1 && item->index == _selectIndex);
    }
    // Deactivation waits until here so that an item recycled and reused in the same pass is not
    // switched off and on again; GetItem takes such items off hideList.
    for (const auto& object : hideList)
        if (object)
            object->SetActive(false);
    hideList.clear();
}

// Drops references whose item no longer exists. SetData and SetLayoutVertical dereference
// listItems without a test and depend on this running first.
void UIList::Prune() {
    std::erase_if(listItems, [](const engine::Ref<UIListItem>& item) { return !item; });
    std::erase_if(templates, [](const engine::Ref<UIListItem>& item) { return !item; });
    std::erase_if(dataIndexToItems, [](const auto& entry) { return !entry.second; });
}

// Takes the first live item from the pool, or clones the template when there is none. The item
// comes back active and listed in listItems, but the caller still has to set its index and its
// dataIndexToItems entry.
UIListItem& UIList::GetItem() {
    UIListItem* item = nullptr;
    while (!templates.empty() && !item) {
        item = templates.front().Get();
        templates.pop_front();
    }
    if (item) {
        engine::GameObject* object = &item->gameObject();
        std::erase_if(hideList,
                      [object](const engine::Ref<engine::GameObject>& o) { return o.Get() == object; });
    } else {
        if (!template_)
            throw std::logic_error("UIList " + gameObject().name() + ": no item template");
        // Clones go under the scroll view's content when there is one, otherwise under the list
        // itself.
        engine::Transform* content =
            scrollRect_ && scrollRect_->content() ? &scrollRect_->content()->transform() : &transform();
        engine::GameObject& copy = engine::Instantiate(*template_, content);
        item = copy.GetComponent<UIListItem>();
        if (!item)
            throw std::logic_error("UIList " + gameObject().name() + ": the item template has no UIListItem");
    }
    item->list = this;
    listItems.emplace_back(item);
    item->gameObject().SetActive(true);
    return *item;
}

// Moves an item from use to the pool. It erases from listItems, so a caller looping over that
// vector has to go backwards. The index is reset last because it is the key for removing the map
// entry.
void UIList::recycleItem(UIListItem& item) {
    hideList.emplace_back(&item.gameObject());
    std::erase_if(listItems, [&item](const engine::Ref<UIListItem>& i) { return i.Get() == &item; });
    templates.emplace_back(&item);
    if (item.index != -1) {
        dataIndexToItems.erase(item.index);
        item.index = -1;
    }
}

void UIList::SetData(std::shared_ptr<IDataList> value) {
    Prune();
    // All items in use return to the pool first, so the new data is bound to existing objects
    // before any are cloned.
    for (const auto& item : listItems) {
        item->index = -1;
        templates.push_back(item);
        item->gameObject().SetActive(false);
    }
    listItems.clear();
    dataIndexToItems.clear();
    hideList.clear();
    m_Data = std::move(value);
    // Throws for a null list, by which time the old items are pooled and the old list is released.
    const IDataList& data = RequireData();
    const int need = needCellNum();
    const int n = data.Count();
    for (int k = 0; k < need; ++k) {
        UIListItem& item = GetItem();
        if (k < n) {
            item.index = k;
            dataIndexToItems[k] = &item;
            item.SetData(data.Get(k));
        } else {
            item.index = -1;
            // Past the end of the data the item goes straight back to the pool, where the next
            // turn of the loop can pick it up again.
            recycleItem(item);
        }
    }
    isRefresh = true;
}

// Negative, out-of-range and unchanged values are ignored without a callback. Entries that are off
// screen have no item to notify; LateUpdate marks them once they are bound.
void UIList::setSelectIndex(int value) {
    if (value < 0)
        return;
    const IDataList& data = RequireData();
    if (value >= data.Count() || value == _selectIndex)
        return;
    if (UIListItem* old = ItemAt(_selectIndex))
        old->selected(false);
    _selectIndex = value;
    if (UIListItem* now = ItemAt(value))
        now->selected(true);
    // Called last, so a handler already sees the new index and the updated items.
    if (SelectedIndexChange)
        SelectedIndexChange(value);
}

// Forces SetData for this entry in the next pass even if the data compares equal, as when an
// object was changed in place. One index is remembered, so a second call before the pass replaces
// the first.
void UIList::refreshData(int index) {
    _refreshIndex = index;
    isRefresh = true;
}

void UIList::addData(std::any v) {
    if (!m_Data)
        RequireData();
    m_Data->Add(std::move(v));
    isRefresh = true;
}

void UIList::removeData(const std::any& v) {
    removeDataByIndex(RequireData().IndexOf(v));
}

void UIList::removeDataByIndex(int index) {
    const IDataList& data = RequireData();
    if (index < 0 || index >= data.Count())
        return;
    // The item is released while its index still names the removed entry. Later entries then move
    // down by one, and the layout pass rebinds their items because the stored data no longer
    // matches: after removing 3, the item at 4 shows the former entry 5.
    if (UIListItem* item = ItemAt(index))
        recycleItem(*item);
    m_Data->RemoveAt(index);
    if (_selectIndex == index)
        _selectIndex = -1;
    isRefresh = true;
}

void UIList::Rebind(int index) {
    if (UIListItem* item = ItemAt(index))
        item->SetData(m_Data->Get(index));
}

void UIList::Swap(int a, int b) {
    // Both entries are taken out before either is written, since the first Set overwrites one of
    // them.
    std::any first = m_Data->Get(a);
    std::any second = m_Data->Get(b);
    m_Data->Set(a, std::move(second));
    m_Data->Set(b, std::move(first));
    Rebind(a);
    Rebind(b);
    isRefresh = true;
}

// Moves an entry one place towards the front and selects it there: upData(3) swaps 3 with 2 and
// selects 2. The first entry stays where it is.
void UIList::upData(int index) {
    RequireData();
    if (index == 0)
        return;
    Swap(index, index - 1);
    setSelectIndex(index - 1);
}

void UIList::downData(int index) {
    const IDataList& data = RequireData();
    if (index == data.Count() - 1)
        return;
    Swap(index, index + 1);
    setSelectIndex(index + 1);
}

void UIList::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const Vector2 view = ViewportSize();
    float width = view.x;
    if (axis() == 0) {
        const int rows = ListMetrics::CellsAcross(view.y, static_cast<float>(padding_.vertical()),
                                                  m_CellSize.y, m_Spacing.y);
        const int columns = ListMetrics::CeilDiv(getItemNum(), rows);
        // Each column counts one gap, so the surplus one is taken off. Ten entries in 3 rows need
        // 4 columns; with cells of 100, gaps of 10 and no padding that is 440 - 10 = 430.
        width = (m_CellSize.x + m_Spacing.x) * static_cast<float>(columns) +
                static_cast<float>(padding_.horizontal()) - m_Spacing.x;
    }
    SetLayoutInputForAxis(width, width, -1.0f, 0);
    rectTransform().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
}

void UIList::CalculateLayoutInputVertical() {
    const Vector2 view = ViewportSize();
    float height = view.y;
    // When scrolling horizontally the height stays that of the viewport; otherwise it follows the
    // number of rows the entries fill.
    if (axis() != 0) {
        const int columns = ListMetrics::CellsAcross(view.x, static_cast<float>(padding_.horizontal()),
                                                     m_CellSize.x, m_Spacing.x);
        const int rows = ListMetrics::CeilDiv(getItemNum(), columns);
        height = (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) +
                 static_cast<float>(padding_.vertical()) - m_Spacing.y;
    }
    SetLayoutInputForAxis(height, height, -1.0f, 1);
    rectTransform().SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

// Gives children a top-left anchor and the cell size. Positions on both axes are left to
// SetLayoutVertical, which knows which entries are visible.
void UIList::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren()) {
        child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child->SetSizeDelta(m_CellSize);
    }
}

void UIList::SetLayoutVertical() {
    Prune();
    const Vector2 own = rectTransform().rect().size();
    const int cx =
        ListMetrics::CellsAcross(own.x, static_cast<float>(padding_.horizontal()), m_CellSize.x, m_Spacing.x);
    const int cy =
        ListMetrics::CellsAcross(own.y, static_cast<float>(padding_.vertical()), m_CellSize.y, m_Spacing.y);
    const int n = getItemNum();
    const bool horizontal = axis() == 0;
    int ax, ay, perMain, perLine;
    if (horizontal) {
        // Clamp returns 1 when n is 0, so the block size below never gets a negative number of
        // gaps.
        ax = ListMetrics::Clamp(cx, 1, n);
        ay = ListMetrics::Clamp(cy, 1, ListMetrics::CeilDiv(n, cx));
        perMain = cy;
        perLine = ay;
    } else {
        ay = ListMetrics::Clamp(cy, 1, n);
        ax = ListMetrics::Clamp(cx, 1, ListMetrics::CeilDiv(n, cy));
        perMain = cx;
        perLine = ax;
    }
    const Vector2 required(m_CellSize.x * static_cast<float>(ax) + m_Spacing.x * static_cast<float>(ax - 1),
                           m_CellSize.y * static_cast<float>(ay) + m_Spacing.y * static_cast<float>(ay - 1));
    const float sx = GetStartOffset(0, required.x);
    const float sy = GetStartOffset(1, required.y);
    const int scrollAxis = horizontal ? 0 : 1;
    const float position = rectTransform().anchoredPosition()[scrollAxis];
    const int firstLine = ListMetrics::FirstLine(position, m_CellSize[scrollAxis] + m_Spacing[scrollAxis]);
    const long long startWide = static_cast<long long>(firstLine) * perLine;
    const int start = static_cast<int>(std::min<long long>(startWide, n));
    const int end = static_cast<int>(std::min<long long>(static_cast<long long>(start) + needCellNum(), n));

    // Runs backwards because recycleItem erases from listItems, which then shifts only items
    // already visited. It comes before the binding loop so that the freed items can be reused
    // there.
    for (int k = static_cast<int>(listItems.size()) - 1; k >= 0; --k) {
        UIListItem& item = *listItems[static_cast<std::size_t>(k)];
        if (item.index >= n || item.index < start || item.index >= end)
            recycleItem(item);
    }

    // Without data n is 0, so the loop above has already pooled every item.
    if (!m_Data)
        return;
    const int last = std::min(end, n - 1);
    for (int i = std::max(start, 0); i <= last; ++i) {
        UIListItem* item = ItemAt(i);
        std::any entry = m_Data->Get(i);
        if (!item) {
            item = &GetItem();
            item->index = i;
            // Stored before SetData is called, so an item's override can already read its data
            // member.
            item->data = entry;
            dataIndexToItems[i] = item;
            item->SetData(entry);
        }
        if (!m_Data->Same(item->data, entry) || item->index == _refreshIndex) {
            item->data = entry;
            item->SetData(entry);
        }
        // perMain is at least 1, as CellsAcross guarantees, so the division is defined. With
        // perMain 3, entry 7 lands in column 1, row 2 when scrolling vertically, and in column 2,
        // row 1 when scrolling horizontally.
        const int column = horizontal ? i / perMain : i % perMain;
        const int row = horizontal ? i % perMain : i / perMain;
        if (RectTransform* rect = item->rect()) {
            SetChildAlongAxis(*rect, 0, sx + (m_CellSize.x + m_Spacing.x) * static_cast<float>(column),
                              m_CellSize.x);
            SetChildAlongAxis(*rect, 1, sy + (m_CellSize.y + m_Spacing.y) * static_cast<float>(row),
                              m_CellSize.y);
        }
    }
}

}  // namespace GameLib::UI
