/*
 * Fills a list with tower rows from the config data and shows the selected row in the detail
 * panel. A selection travels from the list through indexChange into _selectTC, and refresh draws
 * from that pointer, also after a language change.
 */
#include "screens/catalogue/TowerUI.hpp"

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/view/UIManager.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"
#include "screens/catalogue/CatalogueSprites.hpp"

using GameLib::View::UIManager;

void TowerUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
    if (GameLib::UI::UIList* list = towerList.Get())
        list->SelectedIndexChange = [this](int index) { indexChange(index); };
}

void TowerUI::Start() {
    _towers->clear();
    // The list holds pointers to the config rows, not copies, so those rows must outlive this
    // screen's use of them.
    if (const GameLogic::Data::PBData* holder = UIViewExtended::GetPBData(*this))
        for (const auto& [id, row] : holder->getTowers())
            if (row.Id() <= kLastListedTower)
                _towers->push_back(&row);
    if (GameLib::UI::UIList* list = towerList.Get()) {
        list->SetData(_towers);
        list->setSelectIndex(0);
    }
}

void TowerUI::OnDestroy() {
    handlers_.Clear();
    if (GameLib::UI::UIList* list = towerList.Get())
        list->SelectedIndexChange = nullptr;
    UIView::OnDestroy();
}

void TowerUI::indexChange(int index) {
    engine::Log::Debug("选中：" + std::to_string(index));
    // An index outside the list keeps the former selection on screen.
    if (index >= 0 && index < static_cast<int>(_towers->size())) {
        _selectTC = (*_towers)[static_cast<std::size_t>(index)];
        refresh();
    }
}

void TowerUI::closeFun() {
    UIManager::closeUI(UIName::towerui);
}

void TowerUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void TowerUI::refresh() {
    // A language change can come before a tower is selected, and then there is nothing to draw.
    if (_selectTC == nullptr)
        return;
    if (TowerInfoUI* panel = rightUI.Get())
        panel->setData(*_selectTC);
    CatalogueSprites::ShowElement(wuxing, wuxingSprite, _selectTC->WuXing());
}
