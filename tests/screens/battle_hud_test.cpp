/*
 * Plays short battles on small hand-made maps and compares the HUD with the level behind it:
 * counters, wave-call buttons, the element gauge and the camp badge. A test opens a battle, which
 * returns the HUD's root object, then advances frames, taps widgets or changes the level, and
 * reads texts, fills and the level's gold and startNextWave. Wave-call buttons appear when a wave
 * becomes ready, so tests run up to the wave change before they look for them. Two table-driven
 * suites check the clamping arithmetic and the choice of lane without opening a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/battle/BattleMainUI.hpp"
#include "screens/battle/HudCanvas.hpp"
#include "screens/battle/WaveControlUI.hpp"
#include "screens/battle/WaveStartBtn.hpp"
#include "screens/battle/YinYangWuXingUI.hpp"
#include "tests/screens/BattleHudFixture.hpp"

namespace ScreenTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;

// Adds a standard three-wave map and two shortcuts to the battle fixture. The tests depend on the
// details of that map, so a change to its roads, lanes or delays moves the expected values in
// several of them.
class BattleHudTest : public BattleHudFixture {
protected:
    // Wave 1 on both roads (road 1 keeps its earlier entry), wave 2 on road 0, wave 3 on road 1.
    static GameLib::Data::MapData TwoRoads() {
        // The numbers after the monster are its road, its lane and its spawn delay. On road 1 the
        // boss is listed first with delay 40 and the walker second with delay 5, so taking the
        // first listed entry would be noticed. Lane -1 asks for the middle one.
        return Map({Wave(1, {Entry(kWalker, 0, -1), Entry(kBoss, 1, 0, 40), Entry(kWalker, 1, 2, 5)}),
                    Wave(10, {Entry(kWalker, 0, 1)}), Wave(10, {Entry(kWalker, 1, 1)})});
    }

    // Throws instead of using an ASSERT macro, which can only return from a void function. Going
    // on with none or several buttons would let a test measure the wrong one.
    WaveStartBtn& Only(const engine::GameObject& hud) {
        const std::vector<engine::GameObject*> shown = Buttons(hud);
        if (shown.size() != 1)
            throw std::runtime_error("expected one wave-call button, found " + std::to_string(shown.size()));
        return *shown.front()->GetComponent<WaveStartBtn>();
    }

    // Through the first wave: tapped at once, then the level runs until it makes wave 2 ready.
    void ToWaveTwo(engine::GameObject& hud) {
        // Leaves the battle with wave 2 ready and its one button shown, its countdown only just
        // begun. Tapping the front button is enough, as one tap starts wave 1 for both roads.
        UntilWaveChange(hud);
        ClickOn(*Buttons(hud).front());
        Frame();
        UntilWaveChange(hud, 400);
        Frame();
    }
};

TEST_F(BattleHudTest, TheCountersShowTheLevelAndFollowTheirEvents) {
    engine::GameObject& hud = Battle(TwoRoads());
    EXPECT_EQ(TextOf(hud, "Stats/Gold/Text"), "100");
    EXPECT_EQ(TextOf(hud, "Stats/Lives/Text"), "20");
    // The total counts waves, not roads or entries: wave 1 uses both roads and still counts once.
    EXPECT_EQ(TextOf(hud, "Stats/Waves/Text"), "0/3");

    Level().AddGold(25);
    EXPECT_EQ(TextOf(hud, "Stats/Gold/Text"), "125");
    // Taking 500 from 125 stops at 0 and does not leave a debt of 375.
    Level().MinusGold(500);
    EXPECT_EQ(TextOf(hud, "Stats/Gold/Text"), "0");
    Level().MinusLife(3);
    EXPECT_EQ(TextOf(hud, "Stats/Lives/Text"), "17");
    UntilWaveChange(hud);
    EXPECT_EQ(TextOf(hud, "Stats/Waves/Text"), "1/3");
}

TEST_F(BattleHudTest, TheFirstWaveWaitsForItsTapAndPaysNothing) {
    engine::GameObject& hud = Battle(TwoRoads());
    UntilWaveChange(hud);
    ASSERT_EQ(Buttons(hud).size(), 2u) << "one button per road of the new waves";
    // Thirty frames make a second, so this waits 20 s, longer than the 15 s after which a later
    // wave starts by itself.
    Frame(30 * 20);
    ASSERT_EQ(Buttons(hud).size(), 2u) << "wave 1 never times out";
    EXPECT_FALSE(Level().startNextWave);
    const std::int32_t gold = Level().gold;
    // Taps the last button, where ToWaveTwo taps the first: either one starts the wave.
    ClickOn(*Buttons(hud).back());
    Frame();
    EXPECT_TRUE(Level().startNextWave);
    EXPECT_EQ(Level().gold, gold) << "the bar of wave 1 stays full: no bonus";
    EXPECT_TRUE(Buttons(hud).empty()) << "tapping one removes both";
}

TEST_F(BattleHudTest, ALaterWaveCalledAtOncePaysFiftyAndOneLeftAloneStartsAtFifteenSeconds) {
    {
        engine::GameObject& hud = Battle(TwoRoads());
        ToWaveTwo(hud);
        ASSERT_EQ(Level().currentWaveNum, 2);
        const std::int32_t gold = Level().gold;
        ClickOn(Only(hud).gameObject());
        // The bonus is 50 times the unfilled part of the bar, rounded up. One frame in, that is 50
        // * (1 - 1/450), about 49.9, which pays 50; it stays at 50 until 0.3 s, or nine frames,
        // have gone by.
        EXPECT_EQ(Level().gold, gold + 50) << "a few frames of the 15 s: ceil(49.x)";
        EXPECT_TRUE(Level().startNextWave);
    }
    // Wave 3 is left alone: the bar fills over 15 s of frames, then the wave starts unpaid.
    engine::GameObject& hud = *UIManager::getUI("battlemainui");
    UntilWaveChange(hud, 400);
    Frame();
    ASSERT_EQ(Level().currentWaveNum, 3);
    const std::int32_t gold = Level().gold;
    Frame(30 * 7);
    WaveStartBtn& button = Only(hud);
    // Seven of the fifteen seconds have passed: 7 / 15 is about 0.467, and the tolerance leaves
    // room for the few frames spent before the wait.
    EXPECT_NEAR(button.bar->fillAmount(), 0.47f, 0.02f);
    // Eight more seconds complete the fifteen, and five spare frames keep the check from depending
    // on the exact frame at which the bar fills.
    Frame(30 * 8 + 5);
    EXPECT_TRUE(Buttons(hud).empty());
    EXPECT_TRUE(Level().startNextWave);
    EXPECT_EQ(Level().gold, gold);
}

TEST_F(BattleHudTest, TheButtonTakesTheEntryThatSpawnsFirstOnItsRoadAndTheMiddleLaneForMinusOne) {
    engine::GameObject& hud = Battle(TwoRoads());
    UntilWaveChange(hud);
    engine::GameObject& control = Child(hud, "WaveControl");
    const auto& dic = control.GetComponent<WaveControlUI>()->dic;
    ASSERT_EQ(dic.size(), 2u);
    // The entry is kept under its road with its lane as given. The -1 becomes the middle lane only
    // when the lane's points are looked up.
    EXPECT_EQ(dic.at(0).Y(), -1);
    EXPECT_EQ(dic.at(1).MonsterId(), kWalker) << "delay 5 spawns before the boss's 40";
    EXPECT_EQ(dic.at(1).Y(), 2);
    // Road 0 runs from (20, 10) towards (0, -10): lane 1 (the middle) has no side offset, and
    // the arrow points from its second point back to the first.
    const engine::Vector3 turn = Buttons(hud).front()->transform().Find("Arrow")->localEulerAngles();
    // From (0, -10) back to (20, 10) is a step of (20, 20), hence 45 degrees. Adding 360 and
    // taking the remainder makes equal angles compare equal: -315 also becomes 45.
    EXPECT_NEAR(std::fmod(turn.z + 360.0f, 360.0f), 45.0f, 0.5f);
}

TEST_F(BattleHudTest, AnEntryWithoutAUsableLaneShowsNoButtonAndItsWaveStillStarts) {
    engine::GameObject& hud =
        Battle(Map({Wave(1, {Entry(kWalker, 1, 2)}), Wave(10, {Entry(kWalker, 0, 1)})}));
    // Road 1's third lane lost all but its start: no second point to place and turn a button by.
    // (A lane or road that is missing altogether gets no button either, see LaneOf; the level's
    // spawner, which trusts the map check, would not survive it.)
    Level().Ways[1].wayPoints[2].points.resize(1);
    // Capturing starts after the lane was cut short and before the wave change that builds the
    // buttons, so an error logged for the unusable lane would be counted.
    engine::LogCapture log;
    UntilWaveChange(hud);
    EXPECT_TRUE(Buttons(hud).empty());
    // Wave 1 has no timeout, so without this start a battle whose only button is missing would
    // wait forever.
    EXPECT_TRUE(Level().startNextWave) << "a wave no button can call starts at once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BattleHudTest, AButtonForARoadThatStartsOutsideTheViewStaysInsideTheCanvas) {
    // Road 1 starts far beyond the right of the battle view.
    engine::GameObject& hud = Battle(Map({Wave(1, {Entry(kWalker, 1, 1)})}, P(400.0f, 0.0f)));
    UntilWaveChange(hud);
    ASSERT_EQ(Buttons(hud).size(), 1u);
    const engine::Canvas& canvas = *HudCanvas::Find(*hud.GetComponent<BattleMainUI>());
    const engine::Rect shown = Buttons(hud).front()->GetComponent<engine::RectTransform>()->WorldRect();
    // The canvas size is in canvas units and WorldRect in screen units, so the scale factor has to
    // be applied before the two are compared. The half unit allowed on the far edges absorbs
    // rounding.
    const engine::Vector2 size = canvas.size() * canvas.scaleFactor();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_LE(shown.x + shown.width, size.x + 0.5f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.y + shown.height, size.y + 0.5f);
    ClickOn(*Buttons(hud).front());
    EXPECT_TRUE(Level().startNextWave) << "and it can be tapped";
}

// Positions are measured from the centre of the canvas to the centre of the widget, with y growing
// upwards.
struct ClampCase {
    const char* name;
    engine::Vector2 position;
    engine::Vector2 expected;
};

class HudClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(HudClamp, KeepsAWidgetInsideTheCanvas) {
    // A 100 x 80 widget on a 1280 x 720 canvas.
    const engine::Vector2 at = HudCanvas::ClampInside(GetParam().position, engine::Vector2(100.0f, 80.0f),
                                                      engine::Vector2(1280.0f, 720.0f));
    EXPECT_FLOAT_EQ(at.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().expected.y);
}

// The widget's centre may go as far as half the canvas less half the widget: 640 - 50 = 590 across
// and 360 - 40 = 320 up or down. Each axis is limited on its own, as Right shows, where only x
// changes. A position exactly on the limit is kept.
INSTANTIATE_TEST_SUITE_P(Cases, HudClamp,
                         ::testing::Values(ClampCase{"Inside", {100.0f, -50.0f}, {100.0f, -50.0f}},
                                           ClampCase{"Right", {5000.0f, 0.0f}, {590.0f, 0.0f}},
                                           ClampCase{"BelowLeft", {-700.0f, -900.0f}, {-590.0f, -320.0f}},
                                           ClampCase{"OnTheEdge", {590.0f, 320.0f}, {590.0f, 320.0f}}),
                         [](const ::testing::TestParamInfo<ClampCase>& param) {
                             // The case name becomes part of the test's name, so it has to be
                             // unique and made of letters and digits only.
                             return std::string(param.param.name);
                         });

TEST_F(BattleHudTest, WithoutARunningLevelTheHudDoesNothing) {
    engine::GameObject& hud = Battle(TwoRoads());
    ToWaveTwo(hud);
    ASSERT_EQ(Buttons(hud).size(), 1u);
    // The reference is held across the unloading of the level, which works because the HUD and its
    // buttons outlive the level here.
    engine::GameObject& button = *Buttons(hud).front();
    const std::string gold = TextOf(hud, "Stats/Gold/Text");
    // The level goes first; the HUD lives on for a frame or two.
    GameControl::unloadMap(GameControl::currentLevel());
    ASSERT_EQ(GameControl::currentLevel(), nullptr);
    engine::LogCapture log;
    // From here the widgets run and get their events with currentLevel() null, so each update, tap
    // handler and listener has to check for it first.
    Step(3);
    ClickOn(button);
    EventCenter::dispatchEvent(GameLogicEventConst::waveChange);
    EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
    EventCenter::dispatchEvent(GameLogicEventConst::life_change);
    // Sixteen seconds, past the 15 s countdown: a button that still counted would have gone by
    // now.
    Step(30 * 16);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(TextOf(hud, "Stats/Gold/Text"), gold);
    EXPECT_EQ(Buttons(hud).size(), 1u) << "no level: the button neither times out nor reacts";
}

TEST_F(BattleHudTest, AfterANewBattleTheOldHudNoLongerListens) {
    Battle(TwoRoads());
    GameControl::RestartGame();
    Step();
    // One HUD accounts for two listeners on the wave change and one on each counter event. An old
    // HUD still subscribed would double these to four and two.
    for (const std::string_view event : {GameLogicEventConst::waveChange, GameLogicEventConst::gold_change,
                                         GameLogicEventConst::life_change})
        EXPECT_EQ(EventCenter::listenerCount(event), event == GameLogicEventConst::waveChange ? 2u : 1u)
            << event;
}

TEST_F(BattleHudTest, TheElementGaugeShowsTheHourAndItsTipNeverThrowsOnATranslatedFormat) {
    engine::GameObject& hud = Battle(TwoRoads());
    const YinYangWuXingUI& gauge = *Child(hud, "WuXing").GetComponent<YinYangWuXingUI>();
    const float yang = GameLogic::Data::GameGlobalData::GetYinYang(1);
    // The two fills share one whole: the value read from the game data fills the yin image, and
    // the yang image takes the remainder.
    EXPECT_NEAR(gauge.yin->fillAmount(), yang, 1e-4f);
    EXPECT_NEAR(gauge.yang->fillAmount(), 1.0f - yang, 1e-4f);
    const std::int32_t element = GameLogic::Data::GameGlobalData::GetWuXing();
    // Elements are numbered from 1 and the icons are stored from 0.
    const engine::Vector2 at = gauge.wuxing[static_cast<std::size_t>(element - 1)]
                                   ->gameObject()
                                   .GetComponent<engine::RectTransform>()
                                   ->anchoredPosition();
    EXPECT_EQ(gauge.selectWuxing->anchoredPosition(), at);
    EXPECT_EQ(gauge.wuxingjiacheng->anchoredPosition(), at - engine::Vector2(0.0f, 40.0f));
    EXPECT_EQ(gauge.yangText->text(), "<color=#930000>0%</color>");
    // The percentage is cut, not rounded: 0.255 gives 25. A gain carries a plus sign and its own
    // colour, while zero has neither.
    EXPECT_EQ(YinYangWuXingUI::ValueText(0.255f), "<color=#08FA2B>+25%</color>");
    // The tip of the hour, from a format with a stray brace and a place it is not given.
    Frame(30 * 4);
    engine::GameObject* prompt = UIManager::getUI("promptui");
    ASSERT_NE(prompt, nullptr);
    // Places the caller has no value for, such as {3}, and an unclosed brace come out as they were
    // written, so a faulty translation shows up as odd text and does not throw.
    EXPECT_EQ(TextOf(*prompt, "Tip(Clone)/Label"), "zh:wuxing_" + std::to_string(element) + " rules {3} {x");

    // A tap on the gauge doubles its size, and a tap on the bar inside it brings it back.
    ClickOn(Child(hud, "WuXing"));
    EXPECT_EQ(Child(hud, "WuXing").transform().localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    ClickOn(Child(hud, "WuXing/Bar"));
    EXPECT_EQ(Child(hud, "WuXing").transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(BattleHudTest, TheCampBadgeFadesTheOtherSide) {
    engine::GameObject& hud = Battle(TwoRoads());
    // The player is on the yang side here, so yin is the faded half.
    EXPECT_FLOAT_EQ(Child(hud, "Camp/Badge/Yin").GetComponent<engine::Image>()->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(Child(hud, "Camp/Badge/Yang").GetComponent<engine::Image>()->alpha(), 1.0f);
    EXPECT_EQ(TextOf(hud, "Camp/Text/Label"), "zh:yang");
}

}  // namespace
}  // namespace ScreenTest

namespace ScreenTest {
namespace {

struct LaneCase {
    const char* name;
    std::int32_t road;
    std::int32_t lane;
    int expected;  // the lane whose points are answered; -1 for none
};

// ScreenFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class WaveButtonLane : public ScreenFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(WaveButtonLane, IsTheEntrysLaneWhenTheLevelHasItWithTwoPoints) {
    // A bare level with hand-filled roads is enough, since LaneOf works only from the level and
    // the entry it is given.
    auto& level = ui.world.CreateGameObject("level").AddComponent<GameLogic::Game::Level>();
    // Road 0: three lanes, the last with a single point; road 1: no lanes.
    level.Ways.resize(2);
    level.Ways[0].wayPoints.resize(3);
    for (int lane = 0; lane < 3; ++lane)
        for (int i = 0; i < (lane == 2 ? 1 : 2); ++i)
            level.Ways[0].wayPoints[static_cast<std::size_t>(lane)].points.emplace_back(
                static_cast<float>(lane), static_cast<float>(i));
    const GameLib::Data::WaveMonster entry = Entry(1001, GetParam().road, GetParam().lane);
    const std::vector<engine::Vector2>* lane = WaveStartBtn::LaneOf(level, entry);
    if (GetParam().expected < 0) {
        EXPECT_EQ(lane, nullptr);
    } else {
        ASSERT_NE(lane, nullptr);
        // Compares addresses: the answer points at the level's own vector, not at a copy, so it
        // must not be used once Ways or its lanes have been resized.
        EXPECT_EQ(lane, &level.Ways[0].wayPoints[static_cast<std::size_t>(GetParam().expected)].points);
    }
}

// With three lanes the middle is 3 / 2 = 1. Lane 3 and road 2 are the first indices past the end,
// and -2 shows that only -1 has the special meaning. RoadWithoutLanes asks for the middle of
// nothing, which has to give null and not index 0 of an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveButtonLane,
    ::testing::Values(LaneCase{"Given", 0, 0, 0}, LaneCase{"MinusOneIsTheMiddle", 0, -1, 1},
                      LaneCase{"OnePointOnly", 0, 2, -1}, LaneCase{"NoSuchLane", 0, 3, -1},
                      LaneCase{"NegativeLane", 0, -2, -1}, LaneCase{"NoSuchRoad", 2, 0, -1},
                      LaneCase{"NegativeRoad", -1, 0, -1}, LaneCase{"RoadWithoutLanes", 1, -1, -1}),
    [](const ::testing::TestParamInfo<LaneCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ScreenTest
