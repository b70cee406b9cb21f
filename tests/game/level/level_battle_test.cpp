// A battle built from a map record: gold, lives, stars, kills and the castle.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/BuffType.hpp"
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
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;

// Plays battles on map records that each test shapes for itself. Battle hands a single record to
// Start, switches to map 1 and returns the level before any step has run, so a test sees the
// numbers as Init left them and decides itself when time moves. The record has to be complete
// before that call; afterwards the tests act on the level, and kills, income and the end of the
// battle show up over the following steps.
class LevelTest : public BattleFixture {
protected:
    Level& Battle(GameLib::Data::MapData map) {
        Start({std::move(map)});
        GameControl::SwitchMap(1);
        Level* level = Running();
        // EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_NE(level, nullptr);
        return *level;
    }
};

// The pairs sit on both sides of each threshold: 18 lives still give three stars and 17 two, 5
// give two and 4 one, and a single life is enough for one.
TEST(LevelStars, TheStarsOfTheLivesLeft) {
    const std::vector<std::pair<int, int>> cases{{20, 3}, {18, 3}, {17, 2}, {5, 2}, {4, 1}, {1, 1}, {0, 0}};
    for (const auto& [lives, stars] : cases)
        EXPECT_EQ(Level::getStarNum(lives), stars) << lives << " lives";
}

TEST_F(LevelTest, InitTakesTheMapsNumbersRoadsAndBases) {
    Level& level = Battle(PlayableMap(1));
    EXPECT_EQ(level.id, 1);
    EXPECT_EQ(level.gold, 100);
    EXPECT_EQ(level.life, 20);
    ASSERT_EQ(level.Ways.size(), 1u);
    // Each road carries three lanes; index 1 is the centre one.
    EXPECT_EQ(level.Ways[0].wayPoints.size(), 3u);
    EXPECT_EQ(level.TowerHolders.size(), 2u);
    // A base's second map coordinate becomes the world's z, with the height at 0.
    EXPECT_EQ(level.TowerHolders[1]->transform().position(), (engine::Vector3{5.0f, 0.0f, -4.0f}));
    EXPECT_EQ(level.Waves.size(), 1u);
    EXPECT_NE(GameLogic::Control::GameControl::currentLevel(), nullptr);
}

TEST_F(LevelTest, TheSpawnMarkerStandsHalfwayAlongTheCentreLanesFirstStretchFacingIt) {
    GameLib::Data::MapData map = PlayableMap(1);
    // A reference into the record, so the edits below change the map itself; they must come before
    // Battle takes it.
    auto& centre = map.Road()[0].Waypoints()[1].Points();
    centre[0] = P(0.0f, 0.0f);
    centre[1] = P(4.0f, 2.0f);
    Level& level = Battle(map);
    engine::Transform* marker = nullptr;
    for (engine::Transform* child : level.transform().children())
        if (child->gameObject().name() == "startPos")
            marker = child;
    ASSERT_NE(marker, nullptr);
    const engine::Vector3 at = marker->position();
    // Halfway from (0, 0) to (4, 2) is (2, 1), and the lane's y lands on the world's z.
    EXPECT_NEAR(at.x, 2.0f, 1e-5f);
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(at.z, 1.0f, 1e-5f);
    const engine::Vector3 forward = marker->forward();
    // Only the direction counts, so (2, 0, 1) serves as well as the full stretch (4, 0, 2); both
    // normalise to about (0.894, 0, 0.447).
    const engine::Vector3 expected = engine::Vector3{2.0f, 0.0f, 1.0f}.normalized();
    EXPECT_NEAR(forward.x, expected.x, 1e-5f);
    EXPECT_NEAR(forward.z, expected.z, 1e-5f);
}

TEST_F(LevelTest, PartsAreLaidOutFromTheirRowsAndTheMapsColoursReachGroundAndRibbons) {
    GameLib::Data::MapData map = PlayableMap(1);
    // The second key has no row, and both parts get the same numbers, so just the key decides
    // which is laid out.
    for (const char* key : {"tree1", "noSuchPart"}) {
        GameLib::Data::MapPart& part = map.Parts().emplace_back();
        part.set_Key(key);
        part.set_X(3.0f);
        part.set_Y(-2.0f);
        part.set_Ry(90.0f);
        // The y scale is left unset on purpose: the part must then take its x scale, 2, as its
        // height.
        part.set_Sx(2.0f);
        part.set_Sz(4.0f);
    }
    GameLib::Data::MapColor ground;
    ground.set_R(0.25f);
    ground.set_G(0.5f);
    ground.set_B(0.75f);
    ground.set_A(1.0f);
    map.set_MapBgColor(ground);
    // Differs from the ground in red alone, 1 against 0.25, so a mix-up of the two colours would
    // show.
    GameLib::Data::MapColor road = ground;
    road.set_R(1.0f);
    map.set_RoadColor(road);
    Level& level = Battle(map);

    std::vector<engine::Transform*> parts;
    engine::Transform* plane = level.mapPlane->GetComponent<engine::Transform>();
    // Leaves out the spawn marker and the ground plane; what remains are the laid-out parts and
    // the road ribbons.
    for (engine::Transform* child : level.transform().children())
        if (child->gameObject().name() != "startPos" && child != plane)
            parts.push_back(child);
    ASSERT_EQ(parts.size(), 2u) << "one part, one ribbon; a key without a row is skipped";
    // The order of the children is not relied on; the name tells the tree from the ribbon.
    engine::Transform* tree = parts[0]->gameObject().name() == "tree1" ? parts[0] : parts[1];
    EXPECT_EQ(tree->gameObject().name(), "tree1");
    EXPECT_EQ(tree->position(), (engine::Vector3{3.0f, 0.0f, -2.0f}));
    // The map part sets only the turn of 90 about y; the tilt of 10 about x is added when it is
    // laid out.
    EXPECT_NEAR(tree->eulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(tree->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(tree->localScale(), (engine::Vector3{2.0f, 2.0f, 4.0f})) << "no y scale takes the x scale";

    engine::MaterialPropertyBlock block;
    level.mapPlane->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_BaseColor"), (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    engine::Transform* ribbon = parts[0] == tree ? parts[1] : parts[0];
    EXPECT_EQ(ribbon->gameObject().name(), "road0");
    // The same block is filled again here, so the ground's colour has to be checked before this
    // line.
    ribbon->gameObject().GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_BaseColor"), (engine::Color{1.0f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(LevelTest, TheLastMonsterKilledPaysInItsStepAndTheNextStepWins) {
    GameLib::Data::MapData map = PlayableMap(1);
    map.mutable_Waves().Data()[0] = WaveOf(0, {{.monsterId = kHeavy, .monsterNum = 1}});
    map.set_Gold(0);
    // Ten lives fall in the two-star range, which the last check reads back.
    map.set_Life(10);
    Level& level = Battle(map);
    Step();
    level.startNextWave = true;
    // The wave is only asked for above; the monster appears some steps later.
    while (level.Enemies.empty())
        Step();
    Step(3);
    level.Enemies[0]->SetDamage(1e6, GameEntity::kDamageTrue, 0);
    Step();
    // The map starts with no gold, so the 30 are wholly the pay for this monster.
    EXPECT_EQ(level.gold, 30);
    EXPECT_TRUE(level.Enemies.empty());
    // The step that removes the last monster does not end the battle; the win is found in the next
    // one.
    EXPECT_FALSE(level.isFinish);
    Step();
    EXPECT_TRUE(level.isFinish);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 2) << "10 lives left";
}

TEST_F(LevelTest, GoldIsDoubledOnlyWhileTheDoubleGoldBoostRunsAndNeverFallsBelowZero) {
    Level& level = Battle(PlayableMap(1));
    GameControl::SetServerTime(1000);
    GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, GameControl::ServerTime() + 60);
    level.AddGold(10);
    // The map starts with 100 gold: 10 doubled make 120.
    EXPECT_EQ(level.gold, 120);
    // An end time equal to the present already counts as over, so the next 10 are paid once: 130.
    GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, GameControl::ServerTime());
    level.AddGold(10);
    EXPECT_EQ(level.gold, 130);
    // The test of the purse is inclusive: 130 gold cover a price of 130 but not 131.
    EXPECT_TRUE(level.hasGold(130));
    EXPECT_FALSE(level.hasGold(131));
    level.MinusGold(500);
    EXPECT_EQ(level.gold, 0);
}

// A gold video pays the running battle, doubled while double gold runs; the other keys pay no gold.
TEST_F(LevelTest, AGoldVideoPaysTheRunningBattleThroughItsGold) {
    Level& level = Battle(PlayableMap(1));
    GameControl::SetServerTime(1000);
    const struct {
        const char* key;
        bool doubleGold;
        std::int32_t paid;
    } cases[] = {
        {"OpenGame", false, 10}, {"adsRewardGold", false, 10}, {"adsRewardGold", true, 20},
        {"adsRewardDiamond", false, 0}, {"battleFail", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Adding 0 puts the end of the boost at the present moment, which switches it off for that
        // case.
        GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration,
                                      GameControl::ServerTime() + (c.doubleGold ? 60 : 0));
        // The level is shared by all cases and its gold piles up, so each case measures its own
        // gain.
        const std::int32_t before = level.gold;
        // Wrapped in a std::string because a std::any gives its value back only as the exact type
        // stored.
        GameLib::Event::EventCenter::dispatchEvent("googleAdsRewardEvent", std::string(c.key));
        EXPECT_EQ(level.gold - before, c.paid);
    }
}

TEST_F(LevelTest, LivesStopAtZeroAndTheNextStepLosesTheBattleWithNothingElseMoving) {
    GameLib::Data::MapData map = PlayableMap(1);
    map.mutable_Waves().Data()[0].set_Delay(0);
    map.set_Life(3);
    Level& level = Battle(map);
    // Five lives are taken from three: the count stops at 0, and the loss is announced once, not
    // once per life.
    level.MinusLife(5);
    EXPECT_EQ(level.life, 0);
    EXPECT_EQ(lifeChanges, 1);
    // The menus and the info panel close when the battle ends: none is left under the
    // game-over screen showing a unit of a battle that is over.
    static int panelsClosed = 0;
    // Static, so the listener needs no capture; set to zero again because a static keeps its count
    // if the test is repeated in one process.
    panelsClosed = 0;
    GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::showSelectEntityInfo,
                                             [](std::string_view, const std::any& shown) {
                                                 // An event without a value means that nothing is
                                                 // selected any more, which closes the panels.
                                                 if (!shown.has_value())
                                                     ++panelsClosed;
                                             });
    engine::LogCapture log;
    Step();
    EXPECT_EQ(panelsClosed, 1);
    EXPECT_TRUE(level.isFinish);
    // Losing is settled before the waves are looked at, so no wave begins in the step that ends
    // the battle.
    EXPECT_EQ(level.currentWaveNum, 0) << "a wave of delay 0 would be ready in this step";
    EXPECT_TRUE(log.Contains("you lose!!!!!!!!!!!!"));
    EXPECT_NE(UIManager::getUI(UIName::gameoverui), nullptr);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 0);
}

// Monsters killed through their damage intake pay their gold; one that reaches the castle costs
// lives and pays nothing; the last one gone, the next step wins and the stars are recorded.
TEST_F(LevelTest, KillsPayGoldTheCastleCostsLivesAndAWinRecordsItsStars) {
    GameLib::Data::MapData map = PlayableMap(1);
    map.mutable_Waves().Data()[0] = WaveOf(0, {{.monsterId = kWalker, .monsterNum = 3, .interval = 1}});
    map.set_Gold(0);
    Level& level = Battle(map);
    Step();
    level.startNextWave = true;
    Step(3);
    ASSERT_EQ(level.Enemies.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // Indexing by 0 and 1 works because a killed monster stays in the list until the next
        // step; the count drops to 1 only after it.
        Enemy& victim = *level.Enemies[static_cast<std::size_t>(i)];
        victim.SetDamage(10000.0, GameEntity::kDamageTrue, 0);
        // Death is marked inside SetDamage itself; the gold and the removal follow with the step.
        EXPECT_TRUE(victim.isDead);
    }
    Step();
    EXPECT_EQ(level.Enemies.size(), 1u);
    EXPECT_EQ(level.gold, 10) << "two kills of 5 gold";
    EXPECT_EQ(level.life, 20);

    engine::LogCapture log;
    int steps = 0;
    // The bound of 1800 steps, one minute of game time, keeps a monster that never arrives from
    // hanging the test.
    while (!level.isFinish && steps < 30 * 60) {
        Step();
        ++steps;
    }
    ASSERT_TRUE(level.isFinish) << "the last monster never reached the castle";
    EXPECT_EQ(level.life, 19) << "the walker costs one life";
    EXPECT_EQ(level.gold, 10) << "a monster at the castle pays nothing";
    EXPECT_TRUE(log.Contains("you win!!!!!!!!!!!!!!"));
    // 19 of 20 lives are left, within the three-star range that begins at 18.
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 3) << "recorded when won, before any screen is left";
    EXPECT_NE(UIManager::getUI(UIName::gameoverui), nullptr);
}

}  // namespace
}  // namespace LevelTest
