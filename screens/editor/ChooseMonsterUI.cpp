/*
 * Lists the monster ids of the config data, shows the figures of the selected one and hands its id
 * to the wave editor. Start fills ids, the list reports an index into it, and selectChange turns
 * that into selectId, which okFun passes on. Hiding the panel clears the list's highlight but
 * leaves selectId alone.
 */
#include "screens/editor/ChooseMonsterUI.hpp"

#include <fmt/format.h>

#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/editor/WaveMonsterUI.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get())
        target->SetText(text);
}

}  // namespace

void ChooseMonsterUI::Awake() {
    if (engine::Button* button = okBtn.Get())
        button->onClick.AddListener(*this, [this] { okFun(); });
}

void ChooseMonsterUI::Start() {
    // The list shares this vector, and selectChange reads it by the list's index, so its order
    // must not change without a new SetData.
    ids->clear();
    if (const GameLogic::Data::PBData* holder = GameControl::pb())
        for (const auto& [id, row] : holder->getMonsters())
            ids->push_back(id);
    for (const auto* label : {&nameText, &hpText, &attackText, &defendText, &rangeText, &speedText, &goldText})
        Show(*label, "");
    if (GameLib::UI::UIList* shown = list.Get()) {
        shown->SetData(ids);
        shown->SelectedIndexChange = [this](int index) { selectChange(index); };
    }
}

void ChooseMonsterUI::OnDisable() {
    if (GameLib::UI::UIList* shown = list.Get()) {
        // The item is looked up through the selected index, so it has to be unmarked before that
        // index is cleared.
        if (GameLib::UI::UIListItem* item = shown->ItemAt(shown->getSelectIndex()))
            item->selected(false);
        shown->clearSelectIndex();
    }
}

void ChooseMonsterUI::selectChange(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids->size())
        return;
    selectId = (*ids)[static_cast<std::size_t>(index)];
    monsterInfoChange(selectId);
}

void ChooseMonsterUI::monsterInfoChange(std::int32_t id) {
    const GameLogic::Data::PBData* holder = GameControl::pb();
    // The id is checked first, so getMonsterConfig is asked only for a monster that exists;
    // otherwise the former figures stay.
    if (holder == nullptr || !holder->getMonsters().contains(id))
        return;
    const GameLib::Data::MonsterConfig& row = holder->getMonsterConfig(id);
    Show(nameText, GameControl::getLang(LanguageKey::monsterName_.Key(row.ID())));
    Show(hpText, std::to_string(row.Hp()));
    Show(attackText, std::to_string(row.MinAttack()) + "-" + std::to_string(row.MaxAttack()));
    // Two separate values joined by a dash, not a range as in the attack text: armour 3 and magic
    // armour 5 read "3-5".
    Show(defendText, std::to_string(row.Armor()) + "-" + std::to_string(row.MagicArmor()));
    Show(rangeText, std::to_string(row.CostLife()));
    // Up to seven significant digits without trailing zeros: 1.5 shows as "1.5", where
    // std::to_string would give "1.500000".
    Show(speedText, fmt::format("{:.7g}", row.Speed()));
    Show(goldText, std::to_string(row.Gold()));
    engine::Image* icon = wuxingIcon.Get();
    const std::int32_t element = row.WuXing();
    // Element ids count from 1 and the looks from 0, so element 1 takes wuxing[0]. An id outside
    // the list keeps the former picture.
    if (icon != nullptr && element >= 1 && static_cast<std::size_t>(element) <= wuxing.size())
        if (const engine::Image* look = wuxing[static_cast<std::size_t>(element - 1)].Get()) {
            icon->SetSprite(look->sprite());
            icon->SetColor(look->color());
        }
}

void ChooseMonsterUI::okFun() {
    // While nothing has been selected, OK does nothing and the panel stays open.
    if (selectId == -1)
        return;
    if (WaveMonsterUI* editor = waveMonsterUI.Get())
        editor->chooseIcon(selectId);
    gameObject().SetActive(false);
}

}  // namespace GameLogic::UI::MapEditorUI
