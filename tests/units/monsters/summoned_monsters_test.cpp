// Monsters that a monster brings into a battle count as the wave's: the level steps them, they
// pay for their kills, and the battle is not won while one of them lives.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/game/level/BattleFixture.hpp"
#include "units/monsters/kinds/SummoningMonsters.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::XieEWuShiMonster;

// Runs a battle whose one wave holds a single summoner and checks how the monsters it calls in are
// counted, paid for and waited for. SummonerBattle writes changed tables, a template and a map
// into the content, starts the level and steps it until the sorcerer stands in the enemy list. The
// tests then call summon directly and read the outcome from the level's enemy list, gold and
// finish flag.
constexpr const char* kSummonerTemplate = "assets/gamelogic/res/prefab/monster/summoner.json";

class SummonedMonstersTest : public BattleFixture {
protected:
    // The fixture's battle with a summoner (1012) and its imps (1011, the plain template).
    GameLogic::Game::Level& SummonerBattle() {
        GameLib::Data::Configs tables = BattleTables();
        GameLib::Data::MonsterConfig imp = tables.MonsterConfigs().at(kWalker);
        imp.set_ID(XieEWuShiMonster::kSummonedId);
        imp.set_Gold(3);
        tables.MonsterConfigs().Set(imp.ID(), imp);
        // Copied after the imp's changes, so the sorcerer also carries 3 gold and the walker's
        // other values; just its id, speed and template differ.
        GameLib::Data::MonsterConfig sorcerer = imp;
        sorcerer.set_ID(1012);
        // At speed zero it stays where it appeared instead of walking off during the steps.
        sorcerer.set_Speed(0.0f);
        sorcerer.set_TemplatePath(kSummonerTemplate);
        tables.MonsterConfigs().Set(sorcerer.ID(), sorcerer);
        std::vector<std::pair<std::string, std::string>> templates = Templates();
        templates.emplace_back(kSummonerTemplate,
                               R"({"name": "sorcerer", "components": [{"type": "XieEWuShiMonster"}]})");
        GameLib::Data::MapData map = PlayableMap(1);
        map.mutable_Waves().Data()[0] = WaveOf(0, {{.monsterId = 1012}});
        GameLib::Data::MapDatas table;
        table.Data().Set(map.Id(), map);
        SetContent(PBDataTest::Bytes(tables), PBDataTest::Bytes(table),
                   std::string(GameLogic::Data::PBData::kConfigTablesPath), templates);
        Register();
        GameControl::Start();
        GameControl::SwitchMap(1);
        GameLogic::Game::Level& level = *Running();
        Step();
        level.startNextWave = true;
        // Bounded at 300 steps, so a wave that brings nothing fails the check below instead of
        // looping forever.
        for (int i = 0; i < 300 && level.Enemies.empty(); ++i)
            Step();
        EXPECT_FALSE(level.Enemies.empty()) << "the wave brings its sorcerer";
        Step();
        return level;
    }
};

TEST_F(SummonedMonstersTest, TheBattleIsNotWonWhileASummonedMonsterLivesAndItsKillPays) {
    GameLogic::Game::Level& level = SummonerBattle();
    ASSERT_EQ(level.Enemies.size(), 1u);
    auto& sorcerer = dynamic_cast<XieEWuShiMonster&>(*level.Enemies[0]);
    sorcerer.summon(3);
    ASSERT_EQ(level.Enemies.size(), 4u);
    EXPECT_EQ(created.size(), 1u) << "only the wave's monster is announced";
    // Index 0 is the sorcerer; the summoned three follow it in the list.
    for (std::size_t i = 1; i < level.Enemies.size(); ++i) {
        const Enemy& imp = *level.Enemies[i];
        EXPECT_EQ(imp.id, XieEWuShiMonster::kSummonedId);
        EXPECT_EQ(imp.currentLevel.Get(), &level);
        EXPECT_EQ(imp.mgcX, sorcerer.mgcX);
        EXPECT_FALSE(imp.isBoss);
    }
    sorcerer.SetDamage(1e9, GameEntity::kDamageTrue, 0);
    Step(5);
    // Read after the sorcerer has left the list, so the later difference holds the imps' pay
    // alone: 3 imps at 3 gold make 9.
    const std::int32_t gold = level.gold;
    EXPECT_EQ(level.Enemies.size(), 3u);
    EXPECT_FALSE(level.isFinish) << "three imps still live";
    // The list is walked while damage is dealt, which relies on the dead staying listed until the
    // next step.
    for (const auto& ref : level.Enemies)
        ref->SetDamage(1e9, GameEntity::kDamageTrue, 0);
    Step();
    EXPECT_EQ(level.gold, gold + 3 * 3) << "each imp's kill pays";
    Step();
    EXPECT_TRUE(level.isFinish);
}

TEST_F(SummonedMonstersTest, ASummonerOnARoadTheMapLacksSummonsNothing) {
    GameLogic::Game::Level& level = SummonerBattle();
    ASSERT_EQ(level.Enemies.size(), 1u);
    auto& sorcerer = dynamic_cast<XieEWuShiMonster&>(*level.Enemies[0]);
    // One index below the range, the first past road 0, and one far beyond it.
    for (const std::int32_t road : {-1, 1, 7}) {
        sorcerer.mgcX = road;
        sorcerer.summon(3);
        EXPECT_EQ(level.Enemies.size(), 1u) << road;
    }
    // Road 0 exists but has no way points now, so a check of the index alone would not stop this
    // summon.
    level.Ways[0].wayPoints.clear();
    sorcerer.mgcX = 0;
    sorcerer.summon(3);
    EXPECT_EQ(level.Enemies.size(), 1u) << "a road without lanes";
}

}  // namespace
}  // namespace LevelTest
