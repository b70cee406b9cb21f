#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/DataList.hpp"
#include "framework/widgets/UIPageItem.hpp"

namespace GameLib::UI {

// A data list shown page by page in a fixed set of slots, with a "{0}/{1}" page label and
// previous / next buttons.
class UIPage final : public engine::Behaviour {
public:
    UIPage() = default;

    // Called after every page update.
    std::function<void()> currentPageChange;

    std::vector<engine::Ref<UIPageItem>> itemList;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Text> pageNumText;

    // Binds the list, counts its pages and shows the current page (brought back into range).
    // Throws std::logic_error when `value` is none.
    void SetData(std::shared_ptr<IDataList> value);
    template <class T>
    void SetData(std::shared_ptr<std::vector<T>> value) {
        SetData(MakeDataList(std::move(value)));
    }
    void refresh() { UpdateItem(); }
    const std::vector<std::any>& GetCurrentData() const { return currentData; }
    int currentPage() const { return _currentPage; }
    void SetCurrentPage(int value);
    int totalPage() const { return _totalPage; }

    void leftClickFun();
    void rightClickFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("itemList", &UIPage::itemList)
            .Add("leftBtn", &UIPage::leftBtn)
            .Add("rightBtn", &UIPage::rightBtn)
            .Add("pageNumText", &UIPage::pageNumText);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateItem();

    std::shared_ptr<IDataList> m_Data;
    int _currentPage = 1;
    int _totalPage = 1;
    std::vector<std::any> currentData;
    int leftListener_ = 0;
    int rightListener_ = 0;
};

}  // namespace GameLib::UI
