/*
 * Fills the upgrade menu for a tapped tower, or passes the tower on to the skill menu. setData
 * looks the tower up in the upgrade table, picks a layout by the number of upgrades, shows that
 * layout's children, fits the frame to them and gives each choice card one upgrade. The cards
 * themselves handle the purchase, through the tower passed to TowerListItem::setText.
 */
#include "screens/battle/TowerUpgraderUI.hpp"

#include <algorithm>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/SellTower.hpp"
#include "screens/battle/TowerListItem.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/Tower.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;

const std::map<std::int32_t, std::vector<std::int32_t>>& TowerUpgraderUI::upgrades() {
    // Built once, on the first call. For element 3, first is 10031, giving 10031 -> 10032 and
    // 10032 -> 10033, 10034, 10035. The last three have no key of their own, and that absence is
    // what sends setData to the skill menu.
    static const std::map<std::int32_t, std::vector<std::int32_t>> table = [] {
        std::map<std::int32_t, std::vector<std::int32_t>> made;
        for (std::int32_t element = 1; element <= 5; ++element) {
            const std::int32_t first = 10001 + 10 * element;
            made[first] = {first + 1};
            made[first + 1] = {first + 2, first + 3, first + 4};
        }
        return made;
    }();
    return table;
}

void TowerUpgraderUI::Awake() {
    if (engine::Button* button = flagBtn.Get())
        flagListener_ = button->onClick.AddListener(*this, [this] { flagFun(); });
}

void TowerUpgraderUI::OnDestroy() {
    if (engine::Button* button = flagBtn.Get(); button != nullptr && flagListener_ >= 0)
        button->onClick.RemoveListener(flagListener_);
    flagListener_ = -1;
}

void TowerUpgraderUI::setData(Tower& t) {
    tower = &t;
    if (SellTower* sell = sellTower.Get())
        sell->setData(&t);
    const auto entry = upgrades().find(t.id);
    if (entry == upgrades().end()) {
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, static_cast<Tower*>(nullptr));
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, &t);
    } else {
        const std::vector<std::int32_t>& ids = entry->second;
        // The number of upgrades picks the row of _showList. Any count but one or three gives -1,
        // which is logged and leaves the children as they were.
        const int mode = ids.size() == 3 ? mode_2 : ids.size() == 1 ? mode_1 : -1;
        if (mode < 0) {
            engine::Log::Error("没有多余三个塔的功能！！！！");
        } else {
            // The list holds indexes into childs, padded with -1: mode_1 shows child 1 and the
            // sell button's object at 3.
            const std::array<int, 4>& list = _showList[static_cast<std::size_t>(mode)];
            int shownCount = 0;
            for (std::size_t i = 0; i < childs.size(); ++i)
                if (engine::GameObject* child = childs[i].Get()) {
                    // The padding matches nothing here, since i starts at 0. Children outside the
                    // list are switched off, which clears a previous tower's layout.
                    const bool shown = std::find(list.begin(), list.end(), static_cast<int>(i)) != list.end();
                    child->SetActive(shown);
                    shownCount += shown ? 1 : 0;
                }
            fitWidth(shownCount);
            // The sell button's object is in the list so that it is shown and counted in the
            // width, but it must not use up an upgrade id, so the loop below skips it.
            const engine::GameObject* sellObject =
                sellTower.Get() != nullptr ? &sellTower.Get()->gameObject() : nullptr;
            const GameLogic::Data::PBData* holder = GameControl::pb();
            const GameLogic::Game::Level* level = GameControl::currentLevel();
            std::size_t k = 0;
            for (const int index : list) {
                if (index < 0 || static_cast<std::size_t>(index) >= childs.size())
                    continue;
                engine::GameObject* child = childs[static_cast<std::size_t>(index)].Get();
                if (child == nullptr || child == sellObject)
                    continue;
                auto* choice = child->GetComponent<TowerListItem>();
                if (choice == nullptr || k >= ids.size())
                    continue;
                // k moves on only when a card takes an id, so a skipped child costs no upgrade.
                // For tower 10012, children 0, 1 and 2 get 10013, 10014 and 10015.
                const std::int32_t id = ids[k++];
                const GameLib::Data::TowerConfig* row = holder != nullptr && holder->getTowers().contains(id)
                                                            ? &holder->GetTowerConfig(id)
                                                            : nullptr;
                // The order matters: both null checks come before the references are formed for
                // IsLocked.
                const bool locked =
                    row == nullptr || level == nullptr || TowerListItem::IsLocked(*level, *row);
                choice->setText(row, &t, locked);
            }
        }
    }
    if (engine::Button* button = flagBtn.Get())
        button->gameObject().SetActive(std::find(flagTowerIds.begin(), flagTowerIds.end(), t.id) !=
                                       flagTowerIds.end());
}

void TowerUpgraderUI::fitWidth(int shownCount) {
    // The frame hugs its shown choices, so a one-choice menu is no wider than it needs.
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // With nothing shown the formula would give 28 - 10 = 18, so the frame keeps its old size
    // instead.
    if (rect == nullptr || shownCount <= 0)
        return;
    // There is one gap fewer than there are children. Two shown give 28 + 200 + 10 = 238, four
    // give 28 + 400 + 30 = 458; the height is left alone.
    const float width = kPadding * 2.0f + static_cast<float>(shownCount) * kChoiceWidth +
                        static_cast<float>(shownCount - 1) * kSpacing;
    rect->SetSizeDelta(engine::Vector2(width, rect->sizeDelta().y));
}

void TowerUpgraderUI::flagFun() {
    if (Tower* shownTower = tower.Get())
        GameLogic::Map::Unit::ArmyFlag::PlaceFor(*shownTower);
    gameObject().SetActive(false);
}
