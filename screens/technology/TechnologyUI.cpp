/*
 * Connects the tree's nodes to the details panel and spends stars on the selected technology.
 * Start gives each node its callback and config, then selects the first technology. A tap goes
 * through selectedConfig, which stores the config and fills the panel. upgradeFun checks level and
 * stars, records the new level, sets the statuses, and then refreshes nodes and panel from the
 * changed data.
 */
#include "screens/technology/TechnologyUI.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/SoundName.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

namespace {

// The boosts bought in battle read these two technologies' values; they set no status.
bool LengthensABoost(std::int32_t type) {
    return type == static_cast<std::int32_t>(BuffType::DoubleGoldDuration) ||
           type == static_cast<std::int32_t>(BuffType::DoubleDamageDuration);
}

}  // namespace

void TechnologyUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
    handlers_.Attach(*this, upgradeBtn, [this] { upgradeFun(); });
}

void TechnologyUI::Start() {
    // Nothing is selected yet, so this sets the button's label and the details part returns at
    // once.
    langChangeFun({}, {});
    const GameLogic::Data::PBData* holder = UIViewExtended::GetPBData(*this);
    for (const engine::Ref<TechnologyItem>& ref : items) {
        TechnologyItem* item = ref.Get();
        if (item == nullptr)
            continue;
        // The callback captures this screen by raw pointer, so the nodes must not deliver taps
        // after the screen is gone.
        item->callBack = [this](const GameLib::Data::TechnologyConfig& tc) { selectedConfig(tc); };
        // A node whose technology the table lacks stays out of the tree.
        if (holder == nullptr || !holder->configs.TechnologyConfigs().contains(item->ID)) {
            engine::Log::Warning("technology node " + item->gameObject().name() + " names technology " +
                                 std::to_string(item->ID) + ", which the technology table lacks");
            item->gameObject().SetActive(false);
            continue;
        }
        item->setData(holder->getTechnologyConfig(item->ID));
    }
    // This selection depends on the table alone, not on a node with that id being in the tree.
    if (holder != nullptr && holder->configs.TechnologyConfigs().contains(kFirstTechnology))
        selectedConfig(holder->getTechnologyConfig(kFirstTechnology));
}

void TechnologyUI::OnDestroy() {
    handlers_.Clear();
    UIView::OnDestroy();
}

void TechnologyUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    ScreenWidgets::Show(upgradeBtnText, UIViewExtended::GetLang(*this, LanguageKey::towerUI_label2));
    selectedTechnologyUpdateText();
}

// The config is stored by pointer and must outlive the selection. It is set before the text
// update, which reads it.
void TechnologyUI::selectedConfig(const GameLib::Data::TechnologyConfig& tc) {
    _tc = &tc;
    selectedTechnologyUpdateText();
    // At the top level there is no next level to buy, so button and price are both hidden.
    const bool raisable = GameGlobalData::getTechnologysLv(tc.Id()) != tc.MaxLv();
    ScreenWidgets::SetShown(upgradeBtn, raisable);
    ScreenWidgets::SetShown(upgradeGoldText, raisable);
}

void TechnologyUI::selectedTechnologyUpdateText() {
    if (_tc == nullptr)
        return;
    const GameLib::Data::TechnologyConfig& tc = *_tc;
    const std::int32_t lv = GameGlobalData::getTechnologysLv(tc.Id());
    ScreenWidgets::Show(starNumText, std::to_string(GameGlobalData::getUsableStarNum()));
    ScreenWidgets::Show(nameText, UIViewExtended::GetLang(*this, LanguageKey::technologyName_.Key(tc.Id())));
    ScreenWidgets::Show(lvText, "Lv" + std::to_string(lv));
    // Old entries must go first, or the previous technology's values would fill the description's
    // placeholders.
    tmp.clear();
    // Types and values are paired by index, so the shorter list sets the count: 3 types with 2
    // values give 2.
    const int values = static_cast<int>(std::min(tc.BuffTypes().size(), tc.BuffTypesVaule().size()));
    for (int i = 0; i < values; ++i) {
        float v = GameGlobalData::getTechnologyValue(tc, lv, i);
        // Fractions read as percentages.
        if (v < 1.0f)
            v = std::nearbyint(v * 100.0f);
        tmp.push_back(fmt::format("{}", v));
    }
    ScreenWidgets::Show(descText,
                        TextFormat::Format(UIViewExtended::GetLang(*this, LanguageKey::technologyDesc_.Key(tc.Id())),
                                           std::span<const std::string>(tmp)));
    ScreenWidgets::Show(upgradeGoldText, std::to_string(GameGlobalData::getTechnologyUpgradeCostStar(tc, lv)));
}

// Raises the selected technology by one level. Each refusal returns before anything is changed, so
// a failed attempt leaves levels and statuses as they were.
void TechnologyUI::upgradeFun() {
    if (_tc == nullptr)
        return;
    const GameLib::Data::TechnologyConfig& tc = *_tc;
    const std::int32_t lv = GameGlobalData::getTechnologysLv(tc.Id());
    // The button's visibility is decided on selection, so a press can still arrive at the top
    // level; it is answered with a tooltip.
    if (lv >= tc.MaxLv()) {
        GameControl::showTooltipByKey(LanguageKey::technologyUI_lable1, 0.5f, 0.5f);
        return;
    }
    const std::int32_t cost = GameGlobalData::getTechnologyUpgradeCostStar(tc, lv);
    // Having exactly the price is enough: a cost of 4 is refused with 3 usable stars and accepted
    // with 4.
    if (GameGlobalData::getUsableStarNum() < cost) {
        GameControl::showTooltipByKey(LanguageKey::technologyUI_lable2, 0.5f, 0.5f);
        return;
    }
    // No stars are subtracted here: the usable count is derived from the levels bought, so
    // recording the level is the payment.
    GameGlobalData::addTechnologyLv(tc.Id(), lv + 1);
    const int values = static_cast<int>(std::min(tc.BuffTypes().size(), tc.BuffTypesVaule().size()));
    for (int i = 0; i < values; ++i) {
        const std::int32_t type = tc.BuffTypes()[i];
        if (LengthensABoost(type))
            continue;
        // lv still holds the old level, hence lv + 1: a raise from 2 to 3 sets the statuses to the
        // values of level 3.
        const float v = GameGlobalData::getTechnologyValue(tc, lv + 1, i);
        engine::Log::Debug("状态开启:" + GameLogic::Data::BuffTypeName(static_cast<BuffType>(type)) + "   " +
                          fmt::format("{}", v));
        GameGlobalData::SetStatus(type, v);
    }
    GameControl::playSound(GameLogic::Data::SoundName::upgrade);
    // Every active node is refreshed, not just the raised one: fewer stars can remove other marks,
    // and the new level can meet another node's prerequisite.
    refreshItems();
    selectedTechnologyUpdateText();
}

void TechnologyUI::closeFun() {
    UIManager::closeUI(UIName::technologyui);
}

// Nodes that Start switched off have no config and are skipped.
void TechnologyUI::refreshItems() {
    for (const engine::Ref<TechnologyItem>& ref : items)
        if (TechnologyItem* item = ref.Get(); item != nullptr && item->gameObject().activeSelf())
            item->refresh();
}
