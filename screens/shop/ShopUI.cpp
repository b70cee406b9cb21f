/*
 * Turns two config tables into one list of rows when the screen starts and hands that list to the
 * pager. The diamond count is shown once at start and again on each diamond_change event, which is
 * heard from Awake until OnDestroy. The rows point into the config tables, so those must outlive
 * the list.
 */
#include "screens/shop/ShopUI.hpp"

#include <algorithm>

#include "data/config/PBData.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::Event::EventCenter;
using GameLib::View::UIManager;
using GameLogic::Data::GameLogicEventConst;

void ShopUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
    EventCenter::addListener(GameLogicEventConst::diamond_change, *this, &ShopUI::resNumChangeFun);
}

// Without config data the page still gets a list, an empty one.
void ShopUI::Start() {
    refreshDiamonds();
    rows_->clear();
    const GameLogic::Data::PBData* holder = UIViewExtended::GetPBData(*this);
    if (holder != nullptr) {
        std::vector<const GameLib::Data::PayInfoConfig*> offers;
        for (const auto& [id, row] : holder->GetPayInfoConfigs())
            if (row.ProducId() == kVideoRewards)
                offers.push_back(&row);
        // The sort is stable, so equal SortIds keep the table's order: 3, 1, 1 becomes 1, 1, 3
        // with the two 1s as they were.
        std::stable_sort(offers.begin(), offers.end(),
                         [](const auto* a, const auto* b) { return a->SortId() < b->SortId(); });
        std::vector<const GameLib::Data::ShopInfoConfig*> goods;
        for (const auto& [id, row] : holder->GetShopInfoConfigs())
            goods.push_back(&row);
        std::stable_sort(goods.begin(), goods.end(),
                         [](const auto* a, const auto* b) { return a->SortId() < b->SortId(); });
        // Each row has one pointer set and the other null, which tells an offer from a goods row.
        // Offers are pushed first and so lead the list.
        for (const auto* offer : offers)
            rows_->push_back({offer, nullptr});
        for (const auto* row : goods)
            rows_->push_back({nullptr, row});
    }
    if (GameLib::UI::UIPage* pages = page.Get())
        pages->SetData(rows_);
}

// The listener is removed with the same event, object and method that Awake registered; the pairs
// must stay in step.
void ShopUI::OnDestroy() {
    handlers_.Clear();
    EventCenter::removeListener(GameLogicEventConst::diamond_change, *this, &ShopUI::resNumChangeFun);
    UIView::OnDestroy();
}

void ShopUI::closeFun() {
    UIManager::closeUI(UIName::shopui);
}

void ShopUI::resNumChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refreshDiamonds();
}

void ShopUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refreshDiamonds();
}

void ShopUI::refreshDiamonds() {
    ScreenWidgets::Show(diamondText, std::to_string(GameLogic::Control::GameControl::diamond));
}
