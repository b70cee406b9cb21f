#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/UIList.hpp"
#include "screens/editor/WaveMonsterAttr.hpp"
#include "screens/editor/WaveMonsterUI.hpp"

namespace GameLogic::UI::MapEditorUI {

// The wave panel of the map editor: the waves of the map being edited, each with its start delay
// and its monster entries, and the gold all their monsters pay. The panel edits its own copy of
// the waves, loaded when it is shown; OK checks them against the map's roads and stores them in
// the map, or refuses with a tip naming the entry that names a road or lane the map lacks.
class WaveUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> totalGoldText;
    engine::Ref<GameLib::UI::UIList> waveList;
    engine::Ref<engine::Button> waveAddBtn;
    engine::Ref<engine::Button> waveRemoveBtn;
    engine::Ref<engine::Button> waveUpBtn;
    engine::Ref<engine::Button> waveDownBtn;
    engine::Ref<GameLib::UI::UIList> monsterList;
    engine::Ref<engine::Button> monsterAddBtn;
    engine::Ref<engine::Button> monsterRemoveBtn;
    engine::Ref<engine::Button> monsterUpBtn;
    engine::Ref<engine::Button> monsterDownBtn;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<WaveMonsterUI> waveMonsterUI;
    engine::Ref<WaveMonsterAttr> delayAttr;
    // The waves being edited.
    std::shared_ptr<GameLib::Data::Waves> waves;
    // The number of roads the editor's road panel holds, saved or not; set by the editor screen.
    // Without it the roads the map has stored count.
    std::function<int()> editedRoadCount;

    // A new entry: monster 1001, once, on road 0 and a random lane, 30 steps apart, 1 step late.
    static GameLib::Data::WaveMonster NewEntry();
    // A new wave: delay 1 and one new entry.
    static GameLib::Data::WaveConfig NewWave();
    // The tip for the first entry of `w` that names a road or a lane that a map of `roadCount`
    // roads of three lanes (the editor's roads, as they are saved) lacks.
    static std::optional<std::string> checkWaves(const GameLib::Data::Waves& w, int roadCount);

    void loadWaves();
    void getTotalGold();
    void waveListSelectChange(int index);
    void showMonster(int index);
    void setDelay();
    void refreshMonsterList();
    void waveAddFun();
    void waveRemoveFun();
    void waveUpFun();
    void waveDownFun();
    void monsterAddFun();
    void monsterRemoveFun();
    void monsterUpFun();
    void monsterDownFun();
    void okFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("totalGoldText", &WaveUI::totalGoldText)
            .Add("waveList", &WaveUI::waveList)
            .Add("waveAddBtn", &WaveUI::waveAddBtn)
            .Add("waveRemoveBtn", &WaveUI::waveRemoveBtn)
            .Add("waveUpBtn", &WaveUI::waveUpBtn)
            .Add("waveDownBtn", &WaveUI::waveDownBtn)
            .Add("monsterList", &WaveUI::monsterList)
            .Add("monsterAddBtn", &WaveUI::monsterAddBtn)
            .Add("monsterRemoveBtn", &WaveUI::monsterRemoveBtn)
            .Add("monsterUpBtn", &WaveUI::monsterUpBtn)
            .Add("monsterDownBtn", &WaveUI::monsterDownBtn)
            .Add("okBtn", &WaveUI::okBtn)
            .Add("waveMonsterUI", &WaveUI::waveMonsterUI)
            .Add("delayAttr", &WaveUI::delayAttr);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The selected wave, or none.
    GameLib::Data::WaveConfig* selectedWave() const;
    // Binds the monster list to the selected wave's entries (none: an empty list). The entries
    // live inside the wave list's vector, so every change of that vector binds again.
    void bindMonsters(int selectEntry);
    int roadCount() const;
};

}  // namespace GameLogic::UI::MapEditorUI
