// The map editor's wave panel on the packed content: its numeric steppers, the wave and monster
// lists, the gold readout and the check of the waves against the map's roads when confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "screens/editor/EditorTemplatePath.hpp"
#include "screens/editor/ChooseMonsterUI.hpp"
#include "screens/editor/WaveItems.hpp"
#include "screens/editor/WaveMonsterAttr.hpp"
#include "screens/editor/WaveMonsterUI.hpp"
#include "screens/editor/WaveUI.hpp"
#include "tests/screens/editor/EditorPanelsFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::UI::MapEditorUI::EditorTemplatePath;
using GameLogic::UI::MapEditorUI::ChooseMonsterUI;
using GameLogic::UI::MapEditorUI::MonstersItem;
using GameLogic::UI::MapEditorUI::WaveMonsterAttr;
using GameLogic::UI::MapEditorUI::WaveUI;

// The helpers fill the shared map. A test does this before it makes the panel, because the panel
// edits its own copy of the waves and writes to the map on OK.
class WaveUITest : public EditorPanels {
protected:
    // Builds straight lanes from x 0 to 10, lane i at y = i. The curve lies at y 1, which is the
    // middle lane when there are three.
    static GameLib::Data::Road RoadOf(int lanes) {
        GameLib::Data::Road road;
        for (int i = 0; i < lanes; ++i) {
            auto& lane = road.Waypoints().emplace_back();
            lane.Points().push_back(P(0.0f, static_cast<float>(i)));
            lane.Points().push_back(P(10.0f, static_cast<float>(i)));
        }
        road.Curve().push_back(P(0.0f, 1.0f));
        road.Curve().push_back(P(10.0f, 1.0f));
        return road;
    }
    // A map of one road and one wave of two entries: 3 of monster 1001, 2 of 1002.
    void OneRoadOneWave() {
        // Everything here is appended, so a map that already holds a road or waves has to be reset
        // first, as the test of refused entries does in its loop.
        map.Road().push_back(RoadOf(3));
        GameLib::Data::WaveConfig& wave = map.mutable_Waves().Data().emplace_back();
        wave.set_Delay(4);
        // A new entry already has monster 1001 and lane -1, so the first one needs just its count
        // and the second its monster as well.
        GameLib::Data::WaveMonster first = WaveUI::NewEntry();
        first.set_MonsterNum(3);
        wave.Monsters().push_back(first);
        GameLib::Data::WaveMonster second = WaveUI::NewEntry();
        second.set_MonsterId(1002);
        second.set_MonsterNum(2);
        wave.Monsters().push_back(second);
    }
    // The gold for one monster, read from the loaded table, so the expected totals follow the
    // packed content and not fixed numbers.
    std::int64_t Gold(std::int32_t monster) const { return holder->getMonsterConfig(monster).Gold(); }
    static std::string GoldText(const WaveUI& ui) { return ui.totalGoldText.Get()->text(); }
    WaveMonsterAttr& Attr(WaveUI& ui, const char* name) {
        return *Child(ui.gameObject(), std::string("Panel/WaveMonster/") + name).GetComponent<WaveMonsterAttr>();
    }
};

TEST_F(WaveUITest, TheStepsAndTypedNumbersStayInTheStepperRange) {
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    WaveMonsterAttr& attr = *ui.delayAttr.Get();
    // a, b and c are the steps of the three buttons, in the order add1Fun, add10Fun, add100Fun.
    // The methods' names do not fix the amounts: setData does.
    struct Case {
        const char* what;
        std::int32_t start, a, b, c, min, max;
        int button;  // 1, 2, 3
        std::int32_t expected;
    };
    // A step of 0 sets the number to 0 and does not add nothing: from -1 it gives 0. Other steps
    // are added and then clamped, so 9995 + 10 = 10005 becomes 9999. On a map without roads the
    // road range is 0 to -1; there the lower bound wins, and 0 - 1 gives 0.
    const std::vector<Case> cases{
        {"the lane at -1, step 0 gives 0", -1, 0, 1, -1, -1, 2, 1, 0},
        {"the lane at -1, step 1 gives 0", -1, 0, 1, -1, -1, 2, 2, 0},
        {"the lane at -1, step -1 keeps -1", -1, 0, 1, -1, -1, 2, 3, -1},
        {"the lane at 2, step 1 keeps 2", 2, 0, 1, -1, -1, 2, 2, 2},
        {"the road on one road, step 1 gives 0", 0, 0, 1, -1, 0, 0, 2, 0},
        {"the road on no road, step -1 gives 0", 0, 0, 1, -1, 0, -1, 3, 0},
        {"the delay at 9995, step 10 stops at 9999", 9995, 0, 1, 10, 0, 9999, 3, 9999},
        {"the spawn delay at 5, step 1 gives 6", 5, 1, 10, 100, 0, 9999, 1, 6},
    };
    for (const Case& c : cases) {
        attr.setData(c.start, c.a, c.b, c.c, c.min, c.max);
        if (c.button == 1)
            attr.add1Fun();
        else if (c.button == 2)
            attr.add10Fun();
        else
            attr.add100Fun();
        EXPECT_EQ(attr.getNum(), c.expected) << c.what;
        EXPECT_EQ(attr.input.Get()->text(), std::to_string(c.expected)) << c.what;
    }
    // The last row above set the first step to 1, which is the caption expected here.
    EXPECT_EQ(ui.delayAttr.Get()->label1.Get()->text(), "1") << "the captions show the steps";

    // Typing, as a person does: the field is focused, the text typed over, the edit ended.
    struct Typed {
        const char* text;
        std::int32_t expected;
        const char* shownAfter;
    };
    // The rows build on each other, as the number is set once before the loop. Text that is no
    // number keeps the last good value, so the last three rows give 42 because the row before them
    // typed it. The twenty nines are too large for any built-in integer of 64 bits and still end
    // at the upper bound.
    const std::vector<Typed> typed{
        {"50000", 9999, "9999"},
        {"99999999999999999999", 9999, "9999"},
        {"-5", 0, "0"},
        {"42", 42, "42"},
        {"abc", 42, "42"},
        {"-", 42, "42"},
        {"", 42, "42"},
    };
    attr.setData(7, 0, 1, 10, 0, 9999);
    for (const Typed& t : typed) {
        engine::InputField& field = *attr.input.Get();
        field.ActivateInputField();
        field.Type(t.text);
        // The number is already right while the field has focus; the shown text is compared after
        // the edit has ended, when 50000 has turned into 9999.
        EXPECT_EQ(attr.getNum(), t.expected) << "typed \"" << t.text << "\"";
        field.DeactivateInputField();
        EXPECT_EQ(field.text(), t.shownAfter) << "after typing \"" << t.text << "\"";
    }
    // setData does not clamp. The range applies to button steps and typing, so opening an entry
    // does not change a stored 12000 by itself.
    attr.setData(12000, 1, 10, 100, 0, 10000);
    EXPECT_EQ(attr.getNum(), 12000) << "a stored value outside the range is shown as it stands";
}

TEST_F(WaveUITest, AMapWithoutWavesGetsTheAddedWaveOnlyByOk) {
    map.Road().push_back(RoadOf(3));
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    EXPECT_EQ(ui.waveList.Get()->getItemNum(), 0);
    EXPECT_EQ(GoldText(ui), "total gold:0");

    ui.waveAddFun();
    // Waves() gives null as long as the map has no waves at all, so this also shows that the added
    // wave did not reach the map.
    EXPECT_EQ(map.Waves(), nullptr) << "the map changes only by OK";
    // The monster list and the steppers are filled from the selected wave, so the checks below
    // need this selection.
    ui.waveList.Get()->setSelectIndex(0);
    ASSERT_EQ(ui.monsterList.Get()->getItemNum(), 1);
    EXPECT_EQ(ui.delayAttr.Get()->getNum(), 1);
    EXPECT_EQ(GoldText(ui), "total gold:" + std::to_string(Gold(1001)));
    EXPECT_EQ(Attr(ui, "YAttr").getNum(), -1) << "a new entry draws its lane";
    EXPECT_EQ(Attr(ui, "IntervalAttr").getNum(), 30);

    // The map has one road and the new entry names road 0 with lane -1, so the check of the waves
    // passes and OK can store them.
    ui.okFun();
    ASSERT_NE(map.Waves(), nullptr);
    ASSERT_EQ(map.Waves()->Data().size(), 1u);
    const GameLib::Data::WaveConfig& wave = map.Waves()->Data()[0];
    EXPECT_EQ(wave.Delay(), 1);
    ASSERT_EQ(wave.Monsters().size(), 1u);
    EXPECT_EQ(wave.Monsters()[0].MonsterId(), 1001);
    EXPECT_EQ(wave.Monsters()[0].Y(), -1);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(ui.gameObject().activeSelf()) << "OK puts the panel away";
}

TEST_F(WaveUITest, TheRemoveButtonsKeepOneWaveAndOneEntry) {
    OneRoadOneWave();
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    // With no wave selected the remove would do nothing anyway; the selection makes this a test of
    // the last-wave rule.
    ui.waveList.Get()->setSelectIndex(0);
    ui.waveRemoveFun();
    EXPECT_EQ(ui.waves->Data().size(), 1u) << "the only wave stays";
    ui.monsterList.Get()->setSelectIndex(1);
    ui.monsterRemoveFun();
    EXPECT_EQ(ui.waves->Data()[0].Monsters().size(), 1u);
    EXPECT_EQ(ui.waves->Data()[0].Monsters()[0].MonsterId(), 1001) << "the selected entry went";
    // Selected anew for the same reason: the entry must stay because it is the last one, not
    // because nothing was selected.
    ui.monsterList.Get()->setSelectIndex(0);
    ui.monsterRemoveFun();
    EXPECT_EQ(ui.waves->Data()[0].Monsters().size(), 1u) << "the only entry stays";
}

TEST_F(WaveUITest, EditsWithoutASelectedWaveChangeNothing) {
    OneRoadOneWave();
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    // A copy by value, since the calls below work on the very waves that ui.waves points to.
    const GameLib::Data::Waves before = *ui.waves;
    ui.monsterAddFun();
    ui.monsterRemoveFun();
    ui.monsterUpFun();
    ui.monsterDownFun();
    ui.waveUpFun();
    ui.waveDownFun();
    ui.waveRemoveFun();
    // 77 differs from the wave's delay of 4, so a write to a wave that nobody selected would show
    // in the comparison.
    ui.delayAttr.Get()->setData(77, 0, 1, 10, 0, 9999);
    ui.waveMonsterUI.Get()->refreshFun();
    ui.waveMonsterUI.Get()->chooseIcon(1003);
    EXPECT_TRUE(*ui.waves == before) << "no wave was selected";
}

TEST_F(WaveUITest, TheGoldReadoutFollowsTheCountOnlyAfterRefresh) {
    OneRoadOneWave();
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    const std::int64_t total = 3 * Gold(1001) + 2 * Gold(1002);
    EXPECT_EQ(GoldText(ui), "total gold:" + std::to_string(total));
    ui.waveList.Get()->setSelectIndex(0);
    EXPECT_EQ(ui.delayAttr.Get()->getNum(), 4);
    WaveMonsterAttr& count = Attr(ui, "NumAttr");
    EXPECT_EQ(count.getNum(), 3);
    // setData changes the stepper alone. refreshFun then carries the steppers into the selected
    // entry and counts the gold again: from 3 to 10 monsters adds 7 times the gold of 1001.
    count.setData(10, 0, 1, 10, 0, 9999);
    EXPECT_EQ(GoldText(ui), "total gold:" + std::to_string(total));
    ui.waveMonsterUI.Get()->refreshFun();
    EXPECT_EQ(GoldText(ui), "total gold:" + std::to_string(total + 7 * Gold(1001)));
    EXPECT_EQ(ui.waves->Data()[0].Monsters()[0].MonsterNum(), 10);
    EXPECT_EQ(map.Waves()->Data()[0].Monsters()[0].MonsterNum(), 3) << "the map keeps its waves until OK";
    Step(2);
    EXPECT_EQ(MonstersItem::RowText(ui.waves->Data()[0].Monsters()[0]),
              "x:0,y:-1,num:10,\nd:1,interval:30,gold:" + std::to_string(10 * Gold(1001)));
}

TEST_F(WaveUITest, AMonsterMissingFromTodaysTableShowsAsUnknownAndCountsNoGold) {
    OneRoadOneWave();
    // The id is changed before the panel is made, because the panel takes its copy of the waves
    // from the map at that point.
    map.mutable_Waves().Data()[0].Monsters()[1].set_MonsterId(4242);
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    // The two monsters of the unknown id add nothing to the total, while their own row shows a
    // question mark and not 0.
    EXPECT_EQ(GoldText(ui), "total gold:" + std::to_string(3 * Gold(1001)));
    ui.waveList.Get()->setSelectIndex(0);
    ui.monsterList.Get()->setSelectIndex(1);
    Step(2);
    EXPECT_EQ(ui.waveMonsterUI.Get()->nameText.Get()->text(), "Unknown monster 4242");
    EXPECT_EQ(MonstersItem::RowText(ui.waves->Data()[0].Monsters()[1]), "x:0,y:-1,num:2,\nd:1,interval:30,gold:?");
}

TEST_F(WaveUITest, OkRefusesAnEntryOnARoadOrLaneTheMapLacks) {
    struct Case {
        const char* what;
        std::int32_t x, y;
        const char* tip;
    };
    // The tips count waves and entries from 0, so entry 1 is the second. Lanes 0 to 2 and the
    // drawn lane -1 pass; 3 and -2 are the nearest values outside on either side.
    const std::vector<Case> cases{
        {"road 1 of one road", 1, 0, "Wave 0, entry 1: road 1 does not exist"},
        {"road -1", -1, 0, "Wave 0, entry 1: road -1 does not exist"},
        {"lane 3 of three", 0, 3, "Wave 0, entry 1: road 0 has no lane 3"},
        {"lane -2", 0, -2, "Wave 0, entry 1: road 0 has no lane -2"},
    };
    for (const Case& c : cases) {
        map = GameLib::Data::MapData();
        OneRoadOneWave();
        GameLib::Data::Waves edited = *map.Waves();
        edited.Data()[0].Monsters()[1].set_X(c.x);
        edited.Data()[0].Monsters()[1].set_Y(c.y);
        // checkWaves gets the number of roads and not the roads themselves, so its lane limit does
        // not come from the lanes that RoadOf made.
        const std::optional<std::string> tip = WaveUI::checkWaves(edited, 1);
        ASSERT_TRUE(tip.has_value()) << c.what;
        EXPECT_EQ(*tip, c.tip) << c.what;
    }
    map = GameLib::Data::MapData();
    OneRoadOneWave();
    EXPECT_FALSE(WaveUI::checkWaves(*map.Waves(), 1).has_value()) << "lane -1 draws a lane";

    // The panel: the editor's only road is removed after the waves were made.
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    int roads = 0;
    // Captured by reference, so the later change to 1 reaches the panel without setting the
    // callback again. With 0 the panel refuses even though the map itself still holds a road.
    ui.editedRoadCount = [&roads] { return roads; };
    const GameLib::Data::Waves before = *map.Waves();
    ui.okFun();
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(*map.Waves() == before);
    EXPECT_TRUE(ui.gameObject().activeSelf()) << "the panel stays open to mend the entry";
    // A road drawn but not saved yet counts: the editor's save stores it with the waves' map.
    roads = 1;
    ui.okFun();
    EXPECT_EQ(saves, 1);
}

TEST_F(WaveUITest, TheChooserGivesItsMonsterToTheEntryAtOnce) {
    OneRoadOneWave();
    WaveUI& ui = Panel<WaveUI>(EditorTemplatePath::waveui);
    ui.waveList.Get()->setSelectIndex(0);
    ui.waveMonsterUI.Get()->iconFun();
    ChooseMonsterUI& chooser = *ui.waveMonsterUI.Get()->chooseIconUI.Get();
    Step(2);
    ASSERT_TRUE(chooser.gameObject().activeInHierarchy());
    ASSERT_EQ(static_cast<int>(chooser.ids->size()), static_cast<int>(holder->getMonsters().size()));
    const int row = 2;
    chooser.list.Get()->setSelectIndex(row);
    // The chooser's rows and its ids share their order, so the row index gives the monster that OK
    // will hand over.
    const std::int32_t id = (*chooser.ids)[row];
    EXPECT_EQ(chooser.goldText.Get()->text(), std::to_string(Gold(id)));
    chooser.okFun();
    EXPECT_FALSE(chooser.gameObject().activeSelf());
    // No refreshFun is called here: the chosen monster goes straight into the edited entry, unlike
    // a count set in a stepper.
    EXPECT_EQ(ui.waves->Data()[0].Monsters()[0].MonsterId(), id);
    EXPECT_EQ(ui.waveMonsterUI.Get()->nameText.Get()->text(), GameLogic::Control::GameControl::getLang(
                                                                  "monsterName_" + std::to_string(id)));
    EXPECT_EQ(chooser.list.Get()->getSelectIndex(), -1) << "hiding clears the chooser's selection";
}

}  // namespace
}  // namespace ScreenTest
