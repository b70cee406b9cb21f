// Moving between the main scene and a battle, and the maps that are refused on the way.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/physics/PointerEvents.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/BuffType.hpp"
#include "game/map/LevelBtn.hpp"
#include "screens/UIName.hpp"
#include "tests/game/level/BattleFixture.hpp"
#include "units/monsters/Enemy.hpp"

namespace LevelTest {
namespace {

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Game::Level;

// Judges each switch by three things: which level is running, which screens are open, and what was
// logged.
class SceneSwitchTest : public BattleFixture {
protected:
    static bool Open(const char* key) { return UIManager::getUI(key) != nullptr; }

    // A battle of map 1 with `monsters` walkers on the road.
    Level& BattleWithMonsters(int monsters) {
        // The wave has an interval of 1, so one walker is expected per step: 4 monsters need 4
        // steps and leave 4 in the list. The wave waits for startNextWave, which is set after a
        // first step.
        GameLib::Data::MapData map = PlayableMap(1);
        map.mutable_Waves().Data()[0] = WaveOf(0, {{.monsterNum = monsters, .interval = 1}});
        Start({map});
        GameControl::SwitchMap(1);
        Level& level = *Running();
        Step();
        level.startNextWave = true;
        Step(monsters);
        EXPECT_EQ(level.Enemies.size(), static_cast<std::size_t>(monsters));
        return level;
    }
};

// Carries no reason text, as the exact reasons are tested with the map check; here the refusal
// itself matters.
struct Broken {
    const char* name;
    std::function<void(GameLib::Data::MapData&)> breakIt;
};

// Each broken map, placed in the player's map file, is refused with a tip; the player stays on
// the main scene with its screen and the log names the map and the reason.
TEST_F(SceneSwitchTest, UnplayableMapsFromThePlayersMapFileAreRefusedOnTheMainScene) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Broken> cases{
        {"no road", [](auto& m) { m.Road().clear(); }},
        {"a road of two lanes", [](auto& m) { m.Road()[0].Waypoints().pop_back(); }},
        {"a lane of one point", [](auto& m) { m.Road()[0].Waypoints()[1].Points().resize(1); }},
        {"a wave on a missing road", [](auto& m) { m.Waves()->Data()[0].Monsters()[0].set_X(3); }},
        {"a wave on a missing lane", [](auto& m) { m.Waves()->Data()[0].Monsters()[0].set_Y(5); }},
        {"a monster without a row", [](auto& m) { m.Waves()->Data()[0].Monsters()[0].set_MonsterId(77); }},
        {"a point that is not finite", [](auto& m) { m.Road()[0].Waypoints()[2].Points()[0].set_Y(kNaN); }},
    };
    // Map 1 stays playable and the broken ones follow from id 2, so the seven cases take ids 2 to
    // 8.
    GameLib::Data::MapDatas file;
    file.Data().Set(1, PlayableMap(1));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i) + 2;
        GameLib::Data::MapData map = PlayableMap(id);
        cases[i].breakIt(map);
        file.Data().Set(id, map);
    }
    // The file has to be in place before Start, which loads the maps.
    wx_test::WriteFile(MapFile(), PBDataTest::Bytes(file));
    Start({PlayableMap(1)});
    // Without this check the test could pass for the wrong reason: an id that was never loaded is
    // refused with the same "cannot be played" text. Seven cases and the good map make 8.
    ASSERT_EQ(holder->getMapCount(), static_cast<std::int32_t>(cases.size()) + 1)
        << "the map file was not read";

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i) + 2;
        // A new capture for each case, so a match can only come from this switch.
        engine::LogCapture log;
        GameControl::SwitchMap(id);
        EXPECT_EQ(Running(), nullptr) << cases[i].name;
        EXPECT_TRUE(Open(UIName::mainui)) << cases[i].name;
        EXPECT_FALSE(Open(UIName::battlemainui)) << cases[i].name;
        EXPECT_TRUE(Open(UIName::promptui)) << cases[i].name << ": the tip";
        EXPECT_TRUE(log.Contains("map " + std::to_string(id) + " cannot be played")) << cases[i].name;
        // Lets the main scene run on for a few frames after the refusal before the next map is
        // tried.
        Step(3);
    }
    engine::LogCapture log;
    GameControl::SwitchMap(42);
    EXPECT_TRUE(log.Contains("map 42 cannot be played: there is no such map"));
    // Shows that the refusals before it left nothing behind that blocks a good map.
    GameControl::SwitchMap(1);
    EXPECT_NE(Running(), nullptr) << "the playable map of the same file opens";
}

TEST_F(SceneSwitchTest, RestartDisposesTheOldBattleAtOnceAndBuildsTheSameMapAfresh) {
    Level& old = BattleWithMonsters(4);
    // A copy of the references, because the restart empties the level's own list and the monsters
    // must still be followed after that.
    std::vector<engine::Ref<GameLogic::Map::Unit::Enemy>> monsters = old.Enemies;
    // Any value other than 0 will do; it makes the reset below visible.
    GameGlobalData::SetStatus(BuffType::HongYunDengLong, 0.5f);
    GameControl::RestartGame();
    // No step has run since the restart, so the monsters must have been disposed inside the call
    // itself. A reference that is already empty counts as gone too.
    for (const auto& monster : monsters)
        ASSERT_TRUE(!monster || monster->isDead)
            << "the old battle's monsters go before the new one is built";
    // The old level is looked at only before the next step; after that just its address and the
    // copied references would be left to go by.
    EXPECT_TRUE(old.Enemies.empty());
    Level* fresh = Running();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &old);
    EXPECT_EQ(fresh->id, 1);
    EXPECT_TRUE(fresh->Enemies.empty());
    EXPECT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f) << "a battle item's status ends";
    EXPECT_TRUE(Open(UIName::battlemainui));
    Step();
    // Dead is not yet destroyed: the objects go at the end of the frame, and then the references
    // turn empty. The two flags are printed on failure to show how far a surviving monster got.
    for (const auto& monster : monsters)
        EXPECT_FALSE(monster) << "destroyed by the end of the frame"
                              << (monster ? monster->gameObject().IsDestroyPending() : false)
                              << (monster ? monster->isDestory : false);
    // The delayed destruction of the old battle must not take the new level with it.
    EXPECT_EQ(Running(), fresh);
}

TEST_F(SceneSwitchTest, BackReturnsToTheMainSceneAndBothDoNothingOutsideABattle) {
    Start({PlayableMap(1)});
    // No battle is running yet, so both calls must leave the main screen as it was.
    GameControl::RestartGame();
    GameControl::BackMainScenen();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(Open(UIName::mainui));
    EXPECT_FALSE(Open(UIName::battlemainui));

    GameControl::SwitchMap(1);
    ASSERT_NE(Running(), nullptr);
    EXPECT_FALSE(Open(UIName::mainui));
    GameGlobalData::SetStatus(BuffType::HongYunDengLong, 1.5f);
    GameControl::BackMainScenen();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(Open(UIName::mainui));
    EXPECT_FALSE(Open(UIName::battlemainui));
    EXPECT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
    // Runs a few frames after leaving, so that work put off to a later frame also happens within
    // the test.
    Step(5);
}

TEST_F(SceneSwitchTest, ATapOnAnOpenLevelButtonStartsItsBattle) {
    Start({PlayableMap(1)});
    engine::GameObject& object = world.CreateGameObject("levelBtn");
    auto& button = object.AddComponent<GameLogic::Game::LevelBtn>();
    button.id = 1;
    // The handler is called directly with default event data, so the button's id alone decides
    // which map starts.
    button.OnPointerClick(engine::PointerEventData{});
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->id, 1);
    EXPECT_TRUE(Open(UIName::battlemainui));
}

}  // namespace
}  // namespace LevelTest
