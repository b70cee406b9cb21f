/*
 * Maps the current page number onto a window of the bound list and pushes that window into the
 * slots. Binding a list, refreshing and both button clicks end in UpdateItem, which rewrites the
 * label, the buttons, the slots and currentData from _currentPage and _totalPage. SetCurrentPage
 * only stores a clamped number, so a direct caller must refresh afterwards to see the new page.
 */
#include "framework/widgets/UIPage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace GameLib::UI {

void UIPage::Start() {
    if (leftBtn)
        leftListener_ = leftBtn->onClick.AddListener(*this, [this] { leftClickFun(); });
    if (rightBtn)
        rightListener_ = rightBtn->onClick.AddListener(*this, [this] { rightClickFun(); });
}

void UIPage::OnDestroy() {
    if (leftBtn && leftListener_)
        leftBtn->onClick.RemoveListener(leftListener_);
    if (rightBtn && rightListener_)
        rightBtn->onClick.RemoveListener(rightListener_);
    // An id of 0 means no listener, so a repeated call removes nothing.
    leftListener_ = rightListener_ = 0;
}

void UIPage::SetData(std::shared_ptr<IDataList> value) {
    if (!value)
        throw std::logic_error("UIPage " + gameObject().name() + ": no data list");
    m_Data = std::move(value);
    const int slots = static_cast<int>(itemList.size());
    // Without slots there is nothing to page through.
    const float pages = slots > 0 ? static_cast<float>(m_Data->Count()) / static_cast<float>(slots) : 0.0f;
    engine::Log::Debug(fmt::format("page:{}", pages));
    // Rounds up so that a partly filled last page counts: 7 entries in 3 slots give 2.33, hence 3
    // pages.
    _totalPage = static_cast<int>(std::ceil(pages));
    // A page beyond a shrunken list would show only empty slots.
    _currentPage = std::min(std::max(1, _currentPage), std::max(1, _totalPage));
    UpdateItem();
}

void UIPage::SetCurrentPage(int value) {
    // The inner max keeps the upper bound at 1 when an empty list has made _totalPage 0.
    _currentPage = m_Data ? std::min(std::max(1, value), std::max(1, _totalPage)) : 1;
}

void UIPage::leftClickFun() {
    SetCurrentPage(_currentPage - 1);
    UpdateItem();
}

void UIPage::rightClickFun() {
    SetCurrentPage(_currentPage + 1);
    UpdateItem();
}

void UIPage::UpdateItem() {
    if (pageNumText)
        pageNumText->SetText(fmt::format("{}/{}", _currentPage, _totalPage));
    if (leftBtn)
        leftBtn->SetInteractable(_currentPage != 1);
    if (rightBtn)
        rightBtn->SetInteractable(_currentPage != _totalPage);
    currentData.clear();
    const int slots = static_cast<int>(itemList.size());
    const int count = m_Data ? m_Data->Count() : 0;
    for (int i = 0; i < slots; ++i) {
        UIPageItem* slot = itemList[static_cast<std::size_t>(i)].Get();
        // Widened so that the product cannot overflow int. With 3 slots, page 3 starts at entry 6,
        // so a list of 7 fills one slot and hides the other two.
        const long long j = static_cast<long long>(slots) * (_currentPage - 1) + i;
        if (j < count) {
            std::any entry = m_Data->Get(static_cast<int>(j));
            if (slot) {
                slot->SetData(entry);
                slot->gameObject().SetActive(true);
            }
            // Kept even when the slot reference is empty, so currentData covers the whole page.
            currentData.push_back(std::move(entry));
        } else if (slot) {
            slot->gameObject().SetActive(false);
        }
    }
    // Runs last, so the callback sees currentData and the slots already updated.
    if (currentPageChange)
        currentPageChange();
}

}  // namespace GameLib::UI
