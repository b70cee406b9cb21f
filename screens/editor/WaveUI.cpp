/*
 * Edits the monster waves of the current map on a working copy. loadWaves copies the waves each
 * time the panel is enabled and binds the wave list to the copy; selecting a wave binds its
 * entries to the monster list, and selecting an entry fills the entry editor. All three share the
 * same Waves object, so edits made in one are seen by the others once they are bound or drawn
 * again. Nothing reaches the map until okFun has checked the copy, stored it and saved.
 */
#include "screens/editor/WaveUI.hpp"

#include <utility>
#include <vector>

#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"
#include "screens/editor/EditedMap.hpp"
#include "screens/editor/WaveItems.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

namespace {

template <class T>
std::shared_ptr<std::vector<T>> Alias(const std::shared_ptr<GameLib::Data::Waves>& owner,
                                      GameLib::Wire::RepeatedField<T>& field) {
    // The aliasing constructor points at the inner vector but shares ownership of the whole Waves,
    // so a list keeps its data alive even after waves is replaced. It does not follow a vector
    // that moves: a wave's entry vector has to be bound again after the waves themselves have been
    // moved in memory.
    return std::shared_ptr<std::vector<T>>(owner, &field.Items());
}

// The listener is registered with the owner, and a button that is not set in the scene is skipped.
void Wire(const engine::Ref<engine::Button>& button, const engine::Object& owner, std::function<void()> fn) {
    if (engine::Button* target = button.Get())
        target->onClick.AddListener(owner, std::move(fn));
}

}  // namespace

GameLib::Data::WaveMonster WaveUI::NewEntry() {
    GameLib::Data::WaveMonster entry;
    // Road 0 and lane -1 pass checkWaves on a map with at least one road, so a fresh entry does
    // not block okFun there.
    entry.set_X(0);
    entry.set_Y(-1);
    entry.set_MonsterId(1001);
    entry.set_MonsterNum(1);
    entry.set_Interval(30);
    entry.set_Delay(1);
    entry.set_IsBoss(false);
    return entry;
}

GameLib::Data::WaveConfig WaveUI::NewWave() {
    GameLib::Data::WaveConfig wave;
    wave.set_Delay(1);
    // A wave starts with one entry, in line with monsterRemoveFun, which refuses to remove the
    // last one.
    wave.Monsters().push_back(NewEntry());
    return wave;
}

// Reports the first entry that does not fit the map, or nullopt when all fit. Wave and entry
// numbers in the message count from 0. With 2 roads, road 1 passes and road 2 is reported; lanes
// -1 ... 2 pass and 3 is reported. The road is tested first, so an entry wrong in both is reported
// for its road.
std::optional<std::string> WaveUI::checkWaves(const GameLib::Data::Waves& w, int roadCount) {
    // The editor saves every road with three lanes.
    constexpr std::int32_t kLanes = 3;
    const auto& records = w.Data();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& entries = records[i].Monsters();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const GameLib::Data::WaveMonster& entry = entries[e];
            const std::string wave = std::to_string(i);
            const std::string number = std::to_string(e);
            if (entry.X() < 0 || entry.X() >= roadCount)
                return TextFormat::Format(GameControl::getLang(LanguageKey::mapEditorUI_waveRoadMissing),
                                          {wave, number, std::to_string(entry.X())});
            if (entry.Y() < -1 || entry.Y() >= kLanes)
                return TextFormat::Format(GameControl::getLang(LanguageKey::mapEditorUI_waveLaneMissing),
                                          {wave, number, std::to_string(entry.Y()), std::to_string(entry.X())});
        }
    }
    return std::nullopt;
}

void WaveUI::Awake() {
    Wire(waveAddBtn, *this, [this] { waveAddFun(); });
    Wire(waveRemoveBtn, *this, [this] { waveRemoveFun(); });
    Wire(waveUpBtn, *this, [this] { waveUpFun(); });
    Wire(waveDownBtn, *this, [this] { waveDownFun(); });
    Wire(monsterAddBtn, *this, [this] { monsterAddFun(); });
    Wire(monsterRemoveBtn, *this, [this] { monsterRemoveFun(); });
    Wire(monsterUpBtn, *this, [this] { monsterUpFun(); });
    Wire(monsterDownBtn, *this, [this] { monsterDownFun(); });
    Wire(okBtn, *this, [this] { okFun(); });
    // These two callbacks close the loop: a stored entry redraws the monster list and total, and a
    // change in the delay stepper goes straight into the selected wave.
    if (WaveMonsterUI* editor = waveMonsterUI.Get())
        editor->call = [this] { refreshMonsterList(); };
    if (WaveMonsterAttr* attr = delayAttr.Get())
        attr->call = [this] { setDelay(); };
}

void WaveUI::OnEnable() {
    // Reloading on each enable drops edits that were not confirmed with okFun, as long as a map is
    // current.
    loadWaves();
}

int WaveUI::roadCount() const {
    // The callback, when set, takes precedence over the roads stored in the map, so the count can
    // follow roads that are not in the map data yet. With neither, the count is 0 and checkWaves
    // refuses every entry.
    if (editedRoadCount)
        return editedRoadCount();
    const GameLib::Data::MapData* map = EditedMap::current();
    return map != nullptr ? static_cast<int>(map->Road().size()) : 0;
}

void WaveUI::loadWaves() {
    const GameLib::Data::MapData* map = EditedMap::current();
    // Three cases: a map with waves gives a copy of them; a map without waves, or no map and no
    // earlier copy, gives an empty set; no map but an earlier copy keeps that copy.
    if (map != nullptr && map->Waves() != nullptr)
        waves = std::make_shared<GameLib::Data::Waves>(*map->Waves());
    else if (map != nullptr || !waves)
        waves = std::make_shared<GameLib::Data::Waves>();
    // The entry editor still holds the previous waves and indices, so it is emptied before the
    // lists are bound to the new ones.
    if (WaveMonsterUI* editor = waveMonsterUI.Get())
        editor->clear();
    if (GameLib::UI::UIList* list = waveList.Get()) {
        list->clearSelectIndex();
        list->SetData(Alias(waves, waves->Data()));
        list->SelectedIndexChange = [this](int index) { waveListSelectChange(index); };
    }
    if (GameLib::UI::UIList* list = monsterList.Get()) {
        list->clearSelectIndex();
        // No wave is selected yet, so the monster list gets an empty vector of its own instead of
        // another wave's entries.
        list->SetData(std::make_shared<std::vector<GameLib::Data::WaveMonster>>());
        list->SelectedIndexChange = [this](int index) { showMonster(index); };
    }
    getTotalGold();
}

// Sums number times gold over all entries. An entry with an unknown monster adds 0, so entries of
// 60, unknown and 40 give 100.
void WaveUI::getTotalGold() {
    std::int64_t sum = 0;
    if (waves)
        for (const GameLib::Data::WaveConfig& wave : waves->Data())
            for (const GameLib::Data::WaveMonster& entry : wave.Monsters())
                sum += EntryGold(entry).value_or(0);
    if (engine::Text* text = totalGoldText.Get())
        text->SetText("total gold:" + std::to_string(sum));
}

// Returns a pointer into the working copy, or null when the list has no selection or an index
// beyond the waves. Use it at once: adding or removing waves can make it dangle.
GameLib::Data::WaveConfig* WaveUI::selectedWave() const {
    const GameLib::UI::UIList* list = waveList.Get();
    if (list == nullptr || !waves)
        return nullptr;
    const int index = list->getSelectIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= waves->Data().size())
        return nullptr;
    return &waves->Data()[static_cast<std::size_t>(index)];
}

void WaveUI::bindMonsters(int selectEntry) {
    GameLib::UI::UIList* list = monsterList.Get();
    if (list == nullptr)
        return;
    // The old selection and the editor's entry belong to the former binding, so both are cleared
    // before new data arrives.
    list->clearSelectIndex();
    if (WaveMonsterUI* editor = waveMonsterUI.Get())
        editor->clear();
    GameLib::Data::WaveConfig* wave = selectedWave();
    if (wave == nullptr) {
        list->SetData(std::make_shared<std::vector<GameLib::Data::WaveMonster>>());
        return;
    }
    list->SetData(Alias(waves, wave->Monsters()));
    // The wanted index is cut to the last entry: asking for 4 in a wave of 2 entries selects 1. An
    // empty wave gets no selection.
    if (!wave->Monsters().empty())
        list->setSelectIndex(std::min(selectEntry, static_cast<int>(wave->Monsters().size()) - 1));
}

void WaveUI::waveListSelectChange(int index) {
    if (index < 0 || !waves || static_cast<std::size_t>(index) >= waves->Data().size())
        return;
    // Filling the stepper can run its call, and with it setDelay, which writes to the wave the
    // list reports as selected.
    if (WaveMonsterAttr* attr = delayAttr.Get())
        attr->setData(waves->Data()[static_cast<std::size_t>(index)].Delay(), 0, 1, 10, 0, 9999);
    // Another wave starts at its first entry.
    bindMonsters(0);
}

void WaveUI::showMonster(int index) {
    const GameLib::UI::UIList* list = waveList.Get();
    // The editor gets the shared waves with both indices, not a pointer to the entry. An index of
    // -1 makes it hold no entry.
    if (WaveMonsterUI* editor = waveMonsterUI.Get(); editor != nullptr && list != nullptr)
        editor->setData(waves, list->getSelectIndex(), index, roadCount());
}

void WaveUI::setDelay() {
    GameLib::Data::WaveConfig* wave = selectedWave();
    const WaveMonsterAttr* attr = delayAttr.Get();
    if (wave == nullptr || attr == nullptr)
        return;
    wave->set_Delay(attr->getNum());
    // Only the row of the changed wave is refreshed; the monster list does not depend on the
    // delay.
    if (GameLib::UI::UIList* list = waveList.Get())
        list->refreshData(list->getSelectIndex());
}

void WaveUI::refreshMonsterList() {
    if (GameLib::UI::UIList* list = monsterList.Get()) {
        // Rows show copies of the entries: bind the list again so they show the edit.
        const int selected = list->getSelectIndex();
        // The selection is read before SetData, then the highlight is put back directly on the
        // row. This avoids going through setSelectIndex, whose change callback would fill the
        // entry editor again.
        if (GameLib::Data::WaveConfig* wave = selectedWave()) {
            list->SetData(Alias(waves, wave->Monsters()));
            if (selected >= 0)
                if (GameLib::UI::UIListItem* item = list->ItemAt(selected))
                    item->selected(true);
        }
        list->refreshData(std::max(0, selected));
    }
    // A new monster or number changes the gold, so the total is counted again after each stored
    // edit.
    getTotalGold();
}

void WaveUI::waveAddFun() {
    GameLib::UI::UIList* list = waveList.Get();
    if (list == nullptr || !waves)
        return;
    // The entry index is read before bindMonsters clears it, so the same position can be selected
    // again afterwards.
    const int entry = monsterList.Get() != nullptr ? monsterList.Get()->getSelectIndex() : 0;
    list->addData(NewWave());
    // Adding a wave may move the waves in memory, and the monster list points into one of them, so
    // it is bound again.
    bindMonsters(std::max(0, entry));
    getTotalGold();
}

void WaveUI::waveRemoveFun() {
    GameLib::UI::UIList* list = waveList.Get();
    // The last wave cannot be removed, and a valid selection is required.
    if (list == nullptr || list->getItemNum() <= 1 || selectedWave() == nullptr)
        return;
    list->removeDataByIndex(list->getSelectIndex());
    // The removed wave's entries are gone, so the monster list is bound to whichever wave is
    // selected now, or emptied when there is none.
    bindMonsters(0);
    getTotalGold();
}

void WaveUI::waveUpFun() {
    GameLib::UI::UIList* list = waveList.Get();
    // Moving a wave changes only the order, so the total gold is left alone here and in
    // waveDownFun.
    if (list != nullptr && selectedWave() != nullptr)
        list->upData(list->getSelectIndex());
}

void WaveUI::waveDownFun() {
    GameLib::UI::UIList* list = waveList.Get();
    if (list != nullptr && selectedWave() != nullptr)
        list->downData(list->getSelectIndex());
}

void WaveUI::monsterAddFun() {
    GameLib::UI::UIList* list = monsterList.Get();
    GameLib::Data::WaveConfig* wave = selectedWave();
    if (list == nullptr || wave == nullptr)
        return;
    // The selection is taken before the new entry is added, so the editor stays on the entry the
    // user was working on.
    const int selected = list->getSelectIndex();
    list->addData(NewEntry());
    // The entries may have moved: the entry editor finds its entry again by index.
    showMonster(selected);
    getTotalGold();
}

void WaveUI::monsterRemoveFun() {
    GameLib::UI::UIList* list = monsterList.Get();
    // At least one entry stays in each wave that is edited here.
    if (list == nullptr || selectedWave() == nullptr || list->getItemNum() <= 1)
        return;
    const int selected = list->getSelectIndex();
    if (selected < 0)
        return;
    list->removeDataByIndex(selected);
    // The editor's stored index would now mean a different entry or none, and a refresh could
    // write the old numbers into it, so the editor is emptied.
    if (WaveMonsterUI* editor = waveMonsterUI.Get())
        editor->clear();
    getTotalGold();
}

void WaveUI::monsterUpFun() {
    GameLib::UI::UIList* list = monsterList.Get();
    // Besides a valid wave, an entry has to be selected, since -1 is no position to move.
    if (list != nullptr && selectedWave() != nullptr && list->getSelectIndex() >= 0)
        list->upData(list->getSelectIndex());
}

void WaveUI::monsterDownFun() {
    GameLib::UI::UIList* list = monsterList.Get();
    if (list != nullptr && selectedWave() != nullptr && list->getSelectIndex() >= 0)
        list->downData(list->getSelectIndex());
}

void WaveUI::okFun() {
    GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr || !waves)
        return;
    // The check comes before any change: on a problem the message is shown, the panel stays open
    // and the map keeps its former waves.
    if (const std::optional<std::string> problem = checkWaves(*waves, roadCount())) {
        GameControl::showTooltip(*problem, 0.5f, 0.5f);
        return;
    }
    gameObject().SetActive(false);
    // The map takes the waves before the save, so the saved map includes them, and the next
    // loadWaves starts from them.
    map->set_Waves(*waves);
    EditedMap::save();
}

}  // namespace GameLogic::UI::MapEditorUI
