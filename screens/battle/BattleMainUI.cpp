#include "screens/battle/BattleMainUI.hpp"

#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/EntityInfoData.hpp"
#include "screens/battle/HudCanvas.hpp"
#include "screens/battle/SelectEntityInfo.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Data::GameLogicEventConst;

namespace {

// The record an event carries, whether the sender boxed it as mutable or const; none for null
// and for anything else.
const EntityInfoData* RecordOf(const GameLib::Event::EventData& data) {
    if (const auto* record = std::any_cast<EntityInfoData*>(&data))
        return *record;
    if (const auto* record = std::any_cast<const EntityInfoData*>(&data))
        return *record;
    return nullptr;
}

}  // namespace

void BattleMainUI::Awake() {
    UIView::Awake();
    if (engine::Canvas* found = HudCanvas::Find(*this))
        _canvas = found;
    if (engine::Button* button = setBtn.Get())
        setBtnListener_ = button->onClick.AddListener(*this, [this] { openPauseMenu(); });
    EventCenter::addListener(GameLogicEventConst::showSelectEntityInfo, *this,
                             &BattleMainUI::showSelectEntityInfo);
}

void BattleMainUI::Start() {
    if (SelectEntityInfo* panel = sei.Get())
        panel->gameObject().SetActive(false);
}

void BattleMainUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::showSelectEntityInfo, *this,
                                &BattleMainUI::showSelectEntityInfo);
    if (engine::Button* button = setBtn.Get(); button != nullptr && setBtnListener_ >= 0)
        button->onClick.RemoveListener(setBtnListener_);
    setBtnListener_ = -1;
    UIView::OnDestroy();
}

void BattleMainUI::openPauseMenu() {
    GameLib::View::UIManager::openUI(UIName::setmenuui);
}

void BattleMainUI::showSelectEntityInfo(std::string_view, const GameLib::Event::EventData& data) {
    SelectEntityInfo* panel = sei.Get();
    if (panel == nullptr)
        return;
    const EntityInfoData* record = RecordOf(data);
    if (record == nullptr) {
        panel->gameObject().SetActive(false);
        return;
    }
    panel->gameObject().SetActive(true);
    panel->setData(*record);
}
