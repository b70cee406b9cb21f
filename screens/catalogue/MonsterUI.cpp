/*
 * Collects pointers to the monster table's rows, hands them to the list widget and writes the
 * selected row's figures into the texts. Start() builds the rows, and selection changes come back
 * through a callback to showMonster(). OnDestroy() undoes both the button handlers and that
 * callback.
 */
#include "screens/catalogue/MonsterUI.hpp"

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"
#include "screens/catalogue/CatalogueSprites.hpp"

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;

void MonsterUI::Awake() {
    UIView::Awake();
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
}

void MonsterUI::Start() {
    monsterList->clear();
    if (const GameLogic::Data::PBData* holder = UIViewExtended::GetPBData(*this))
        for (const auto& [id, row] : holder->configs.MonsterConfigs())
            monsterList->push_back(&row);
    if (GameLib::UI::UIList* cells = list.Get()) {
        cells->SetData(monsterList);
        // Set before index 0 is selected, so that the first selection can already reach
        // showMonster().
        cells->SelectedIndexChange = [this](int index) { showMonster(index); };
        cells->setSelectIndex(0);
    }
}

void MonsterUI::OnDestroy() {
    handlers_.Clear();
    // The callback captures `this`; clearing it keeps the list from calling a destroyed screen.
    if (GameLib::UI::UIList* cells = list.Get())
        cells->SelectedIndexChange = nullptr;
    UIView::OnDestroy();
}

void MonsterUI::showMonster(int index) {
    // Also covers an empty table: index 0 is then not below size 0, and the texts stay unchanged.
    if (index < 0 || index >= static_cast<int>(monsterList->size()))
        return;
    const GameLib::Data::MonsterConfig& m = *(*monsterList)[static_cast<std::size_t>(index)];
    ScreenWidgets::Show(nameText, GameControl::getLang(LanguageKey::monsterName_.Key(m.ID())));
    ScreenWidgets::Show(descText, GameControl::getLang(LanguageKey::monsterDesc_.Key(m.ID())));
    ScreenWidgets::Show(hpText, std::to_string(m.Hp()));
    ScreenWidgets::Show(attackText, std::to_string(m.MinAttack()) + "-" + std::to_string(m.MaxAttack()));
    ScreenWidgets::Show(defendText, std::to_string(m.Armor()) + "-" + std::to_string(m.MagicArmor()));
    ScreenWidgets::Show(rangeText, std::to_string(m.CostLife()));
    // "{}" prints the shortest form: a fractional speed of 1.5 shows as "1.5", not "1.500000".
    ScreenWidgets::Show(speedText, fmt::format("{}", m.Speed()));
    ScreenWidgets::Show(goldText, std::to_string(m.Gold()));
    CatalogueSprites::ShowElement(wuxingIcon, wuxing, m.WuXing());
}

void MonsterUI::closeFun() {
    UIManager::closeUI(UIName::monsterui);
}
