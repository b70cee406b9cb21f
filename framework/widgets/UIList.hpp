#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "framework/widgets/DataList.hpp"
#include "framework/widgets/UIListItem.hpp"

namespace GameLib::UI {

// A data list shown in a scroll view as a grid of equal cells scrolling along one axis. Only the
// cells that can be visible are backed by item objects; items that scroll out are pooled and
// reused for the entries that scroll in. The list's own rectangle is the scroll view's content:
// as long as all entries need along the scroll axis, as wide as the viewport across it.
// Operations that need the data (see each) throw std::logic_error before SetData.
class UIList final : public engine::LayoutGroup {
public:
    UIList() = default;

    // Called with the new index when the selection changes.
    std::function<void(int)> SelectedIndexChange;

    engine::Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(engine::Vector2 value);
    engine::Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(engine::Vector2 value);
    engine::ScrollRect* scrollRect() const { return scrollRect_.Get(); }
    void SetScrollRect(engine::ScrollRect* value) { scrollRect_ = value; }
    engine::GameObject* itemTemplate() const { return template_.Get(); }
    void SetItemTemplate(engine::GameObject* value) { template_ = value; }
    // 0 when the scroll view scrolls horizontally, 1 otherwise.
    int axis() const;

    // Binds the list and resets every item; throws when `value` is none.
    void SetData(std::shared_ptr<IDataList> value);
    template <class T>
    void SetData(std::shared_ptr<std::vector<T>> value) {
        SetData(MakeDataList(std::move(value)));
    }
    const std::shared_ptr<IDataList>& data() const { return m_Data; }

    // The selected entry as T; T{} without a selection; std::bad_any_cast for another type.
    template <class T>
    T getData() const {
        if (_selectIndex < 0 || !m_Data || _selectIndex >= m_Data->Count())
            return T{};
        return std::any_cast<T>(m_Data->Get(_selectIndex));
    }
    int getItemNum() const { return m_Data ? m_Data->Count() : 0; }
    void setSelectIndex(int value);
    int getSelectIndex() const { return _selectIndex; }
    void clearSelectIndex() { _selectIndex = -1; }
    void refreshData(int index);
    void addData(std::any v);
    void removeData(const std::any& v);
    void removeDataByIndex(int index);
    void upData(int index);
    void downData(int index);

    // Items kept bound: a full viewport of cells plus one line.
    int needCellNum() const;
    // The item bound to a data index, or nullptr.
    UIListItem* ItemAt(int index) const;
    // Items in use and free ones.
    int usedItemCount() const { return static_cast<int>(listItems.size()); }
    int pooledItemCount() const { return static_cast<int>(templates.size()); }
    bool refreshPending() const { return isRefresh; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLayoutGroupFields<UIList>(fields);
        fields.Add("m_CellSize", &UIList::m_CellSize)
            .Add("m_Spacing", &UIList::m_Spacing)
            .Add("scrollRect", &UIList::scrollRect_)
            .Add("template", &UIList::template_);
    }

protected:
    void Start() override;
    // The end-of-frame refresh and the batched hiding of recycled items.
    void LateUpdate() override;

private:
    const IDataList& RequireData() const;
    engine::Vector2 ViewportSize() const;
    UIListItem& GetItem();
    void recycleItem(UIListItem& item);
    void Rebind(int index);
    void Swap(int a, int b);
    void Prune();

    int _selectIndex = -1;
    std::map<int, engine::Ref<UIListItem>> dataIndexToItems;
    std::vector<engine::Ref<engine::GameObject>> hideList;
    std::vector<engine::Ref<UIListItem>> listItems;
    engine::Vector2 m_CellSize{100.0f, 100.0f};
    std::shared_ptr<IDataList> m_Data;
    engine::Vector2 m_Spacing;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::GameObject> template_;
    std::deque<engine::Ref<UIListItem>> templates;
    bool isRefresh = false;
    int _refreshIndex = 0;
};

}  // namespace GameLib::UI
