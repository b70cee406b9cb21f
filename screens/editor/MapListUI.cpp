/*
 * Lists the maps of the table by id and turns button presses into calls on MapEditorControl. Start
 * fills ids_, binds the list widget to it and installs the handler that passes an index change to
 * selecteChangeFun, which looks up the id and has changeText fill the four texts. Creating and
 * copying both end in appendAndSelect, while opening and removing report to the owner through
 * callbacks. ids_ must stay in step with the rows, because an index becomes a map id by position
 * alone.
 */
#include "screens/editor/MapListUI.hpp"

#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/MapEditorControl.hpp"
#include "screens/LanguageKey.hpp"

namespace GameLogic::UI::MapEditorUI {

using GameLogic::Control::GameControl;
using GameLogic::Control::MapEditorControl;

namespace {

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

// Waves that open a group of their own (a delay above 0): what the player counts as waves.
int WaveGroups(const GameLib::Data::MapData& map) {
    // Waves with delays of 5, 0, 0 and 8 count as 2; a map without wave data gives 0.
    int count = 0;
    if (const GameLib::Data::Waves* waves = map.Waves())
        for (const GameLib::Data::WaveConfig& wave : waves->Data())
            if (wave.Delay() > 0)
                ++count;
    return count;
}

}  // namespace

void MapListUI::Awake() {
    const auto attach = [this](const engine::Ref<engine::Button>& button, void (MapListUI::*handler)()) {
        if (engine::Button* target = button.Get())
            target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    attach(copyBtn, &MapListUI::copyFun);
    attach(openBtn, &MapListUI::openFun);
    attach(newBtn, &MapListUI::newFun);
    attach(removeBtn, &MapListUI::removeFun);
}

void MapListUI::Start() {
    MapEditorControl::updateMapIDs();
    ids_->clear();
    const GameLogic::Data::PBData* holder = MapEditorControl::pb();
    if (holder != nullptr)
        for (const auto& [key, map] : holder->mapDatas.Data())
            ids_->push_back(key);
    GameLib::UI::UIList* rows = list.Get();
    if (rows != nullptr) {
        rows->SetData(ids_);
        // Installed before row 0 is selected, since the first row's texts are filled through this
        // handler. It resolves the panel through a Ref at each change and does nothing when that
        // yields null.
        rows->SelectedIndexChange = [self = engine::Ref<MapListUI>(this)](int index) {
            if (MapListUI* panel = self.Get())
                panel->selecteChangeFun(index);
        };
    }
    // Leaves the texts empty when the table has no maps and no row gets selected below.
    changeText(std::nullopt);
    if (rows != nullptr && !ids_->empty())
        rows->setSelectIndex(0);
    if (holder != nullptr)
        checkMapDatas(holder->mapDatas);
}

std::optional<std::int32_t> MapListUI::selectedMapId() const {
    const GameLib::UI::UIList* rows = list.Get();
    if (rows == nullptr)
        return std::nullopt;
    const int index = rows->getSelectIndex();
    // Index -1 and an index equal to the number of ids both give none; with 3 ids, 0 to 2 are
    // accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= ids_->size())
        return std::nullopt;
    return (*ids_)[static_cast<std::size_t>(index)];
}

void MapListUI::appendAndSelect(std::int32_t id) {
    GameLib::UI::UIList* rows = list.Get();
    // Without a list widget the id is stored directly and nothing is selected. Otherwise it goes
    // in through the widget and the last row is selected, index 4 of 5.
    if (rows == nullptr) {
        ids_->push_back(id);
        return;
    }
    rows->addData(id);
    rows->setSelectIndex(rows->getItemNum() - 1);
}

void MapListUI::newFun() {
    if (const std::optional<std::int32_t> id = MapEditorControl::newMapData())
        appendAndSelect(*id);
}

void MapListUI::copyFun() {
    const std::optional<std::int32_t> source = selectedMapId();
    if (!source)
        return;
    if (const std::optional<std::int32_t> id = MapEditorControl::copyMapData(*source))
        appendAndSelect(*id);
}

void MapListUI::removeFun() {
    GameLib::UI::UIList* rows = list.Get();
    const std::optional<std::int32_t> id = selectedMapId();
    if (rows == nullptr || !id)
        return;
    const int index = rows->getSelectIndex();
    // Compared before removeMapData runs, so the answer tells which map was open at the press; the
    // callback follows once the row and the map have been removed.
    const bool wasOpen = MapEditorControl::currentMapId() == id;
    rows->removeDataByIndex(index);
    MapEditorControl::removeMapData(*id);
    if (wasOpen && openedMapRemoved)
        openedMapRemoved();
    // With 3 rows, removing index 1 selects index 1 again, now the former third row. Removing
    // index 2 leaves no row there, so the selection and the texts are cleared.
    if (index < rows->getItemNum()) {
        rows->setSelectIndex(index);
    } else {
        rows->clearSelectIndex();
        changeText(std::nullopt);
    }
}

void MapListUI::openFun() {
    const std::optional<std::int32_t> id = selectedMapId();
    if (!id)
        return;
    // The owner gets the id before the list hides; with no callback set, the list still hides.
    if (call)
        call(*id);
    gameObject().SetActive(false);
}

void MapListUI::changeText(std::optional<std::int32_t> id) {
    const GameLogic::Data::PBData* holder = MapEditorControl::pb();
    // An empty id is never dereferenced: it yields no map, as do a missing table and an id the
    // table lacks, and each of these blanks the texts.
    const GameLib::Data::MapData* map = id && holder != nullptr ? holder->mapDatas.Data().find(*id) : nullptr;
    if (map == nullptr) {
        Show(idText, "");
        Show(goldText, "");
        Show(lifeText, "");
        Show(waveText, "");
        return;
    }
    Show(idText, GameControl::getLang(LanguageKey::mapEditorUI_maplistIDText) + std::to_string(map->Id()));
    Show(goldText,
         GameControl::getLang(LanguageKey::mapEditorUI_maplistGoldText) + std::to_string(map->Gold()));
    Show(lifeText,
         GameControl::getLang(LanguageKey::mapEditorUI_maplistLifeText) + std::to_string(map->Life()));
    Show(waveText,
         GameControl::getLang(LanguageKey::mapEditorUI_maplistWaveText) + std::to_string(WaveGroups(*map)));
}

void MapListUI::selecteChangeFun(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids_->size()) {
        changeText(std::nullopt);
        return;
    }
    changeText((*ids_)[static_cast<std::size_t>(index)]);
}

void MapListUI::checkMapDatas(const GameLib::Data::MapDatas& mds) {
    engine::Log::Debug("检测地图的配置信息是否正确：");
    for (const auto& [key, map] : mds.Data()) {
        if (map.TowerPos().empty())
            engine::Log::Debug("防御塔的放置位置数量为0，请添加防御塔放置位置！");
        if (map.Gold() < 70)
            engine::Log::Debug("初始金币太少了没法购买防御塔！！！");
        if (map.Life() < 1)
            engine::Log::Debug("初始生命值不可以小于0！");
        const GameLib::Data::Waves* waves = map.Waves();
        if (waves == nullptr)
            continue;
        const std::size_t roads = map.Road().size();
        for (const GameLib::Data::WaveConfig& wave : waves->Data())
            for (const GameLib::Data::WaveMonster& entry : wave.Monsters()) {
                // X is an index into the map's roads: with 2 roads, 0 and 1 pass and 2 is logged.
                // A map without roads gets a line for every monster entry.
                if (entry.X() < 0 || static_cast<std::size_t>(entry.X()) >= roads)
                    engine::Log::Debug(
                        "地图ID：" + std::to_string(map.Id()) +
                        "的怪物配置里发生错误:X的值是路的索引,设置应大于等于0或小于当前路的数量：" +
                        std::to_string(roads));
                if (entry.Y() < -1 || entry.Y() > 2)
                    engine::Log::Debug("地图ID：" + std::to_string(map.Id()) +
                                       "的怪物配置里发生错误:Y的值范围是0-2或-1");
            }
    }
    engine::Log::Debug("地图信息检查完毕！！！！");
}

}  // namespace GameLogic::UI::MapEditorUI
