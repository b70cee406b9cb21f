// The shipped towers in battles of the shipped content, driven by the level's own operations as
// the build menu drives them: every tower id fires its own shot at the monsters of the first map
// and kills pay gold; the first map is won with towers on its bases, its stars reaching the save;
// every battle ends with the effect pool holding all it lent.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/BuffType.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"

namespace LevelTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::Tower;

// Every effect a tower's normal shot can take from the pool.
constexpr std::array kShotPaths{
    EffectPath::guangjian, EffectPath::arrow,    EffectPath::jiguang, EffectPath::paodan,
    EffectPath::duyao,     EffectPath::zidan,    EffectPath::tuxi,    EffectPath::shuipao,
    EffectPath::feijian,   EffectPath::fireLine, EffectPath::bingci,  EffectPath::paodan1,
    EffectPath::thorns,    EffectPath::daodan,
};

std::size_t Lent() {
    std::size_t lent = 0;
    for (std::string_view path : kShotPaths)
        lent += EffectPool::LentCount(path);
    return lent;
}

// Whether a flying beam draws a line of some length.
bool ABeamIsDrawn(const engine::World& world) {
    for (engine::GameObject* root : world.Roots()) {
        const auto* beam = root->GetComponent<GameLogic::Map::Unit::EffectGuangShu>();
        const engine::LineRenderer* line = beam != nullptr ? beam->lr.Get() : nullptr;
        if (!root->activeInHierarchy() || line == nullptr || line->positionCount() < 2)
            continue;
        if ((line->GetPosition(1) - line->GetPosition(0)).magnitude() > 0.1f)
            return true;
    }
    return false;
}

struct Shooter {
    std::int32_t id;
    std::string_view shot;
};

// The shot each shipped tower fires at a monster of the first map (content/config/TOWERS.md).
constexpr std::array<Shooter, 22> kShooters{{
    {10011, EffectPath::jiguang},  {10012, EffectPath::jiguang}, {10013, EffectPath::feijian},
    {10014, EffectPath::jiguang},  {10015, EffectPath::jiguang}, {10021, EffectPath::arrow},
    {10022, EffectPath::arrow},    {10023, EffectPath::arrow},   {10024, EffectPath::arrow},
    {10025, EffectPath::zidan},    {10031, EffectPath::duyao},   {10032, EffectPath::duyao},
    {10033, EffectPath::bingci},   {10034, EffectPath::shuipao}, {10035, EffectPath::bingci},
    {10041, EffectPath::paodan},   {10042, EffectPath::paodan},  {10043, EffectPath::paodan1},
    {10044, EffectPath::fireLine}, {10045, EffectPath::zidan},   {10061, EffectPath::jiguang},
    {10062, EffectPath::jiguang},
}};

class TowerBattle : public PackedBattle {};

TEST_F(TowerBattle, EveryTowerFiresItsOwnShotAndItsKillsPayGold) {
    for (const Shooter& shooter : kShooters) {
        SCOPED_TRACE("tower " + std::to_string(shooter.id));
        GameLogic::Game::Level& level = Battle(1);
        level.gold = 100000;
        // The double-damage boost, so that a tower weak against the map's monsters still kills
        // before they leave its range.
        GameLogic::Data::GameGlobalData::SetStatusTime(GameLogic::Data::BuffType::DoubleDamageDuration,
                                                       GameControl::ServerTime() + 3600);
        // The base nearest the road's entry, so that the tower meets the first monsters.
        const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(1).points.at(0);
        auto bases = BasesNear(level, {entry.x, 0.0f, entry.y});
        ASSERT_FALSE(bases.empty());
        Tower* tower = nullptr;
        for (auto* base : bases)
            if (DistanceToRoad(level, base->transform().position()) < 6.0f) {
                tower = Build(level, *base, shooter.id);
                break;
            }
        ASSERT_NE(tower, nullptr) << "a base lies beside the road";
        const std::int32_t goldAfterBuilding = level.gold;
        level.startNextWave = true;

        std::size_t ownShots = 0;
        std::size_t otherShots = 0;
        bool beamDrawn = false;
        for (int step = 0; step < 3000 && level.gold == goldAfterBuilding; ++step) {
            Step();
            level.startNextWave = true;
            ownShots = std::max(ownShots, EffectPool::LentCount(shooter.shot));
            otherShots = std::max(otherShots, Lent() - EffectPool::LentCount(shooter.shot));
            if (shooter.shot == EffectPath::jiguang)
                beamDrawn = beamDrawn || ABeamIsDrawn(world);
        }
        EXPECT_GT(ownShots, 0u) << "the tower fired its own shot";
        EXPECT_EQ(otherShots, 0u) << "and no other";
        EXPECT_GT(level.gold, goldAfterBuilding) << "a kill paid its gold";
        if (shooter.shot == EffectPath::jiguang) {
            EXPECT_TRUE(beamDrawn) << "the beam drew its line";
        }

        GameControl::BackMainScenen();
        Step(2);
        EXPECT_EQ(Running(), nullptr);
        EXPECT_EQ(EffectManager::effectCount(), 0u) << "no effect runs after the battle";
        EXPECT_EQ(Lent(), 0u) << "the pool holds every shot it lent";
    }
}

// The earth line's barracks fire nothing: each keeps its three soldiers on the road, and their
// kills pay as the towers' do.
TEST_F(TowerBattle, EveryBarracksKeepsItsSoldiersAndTheirKillsPayGold) {
    for (const std::int32_t id : {10051, 10052, 10053, 10054, 10055}) {
        SCOPED_TRACE("barracks " + std::to_string(id));
        GameLogic::Game::Level& level = Battle(1);
        level.gold = 100000;
        const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(1).points.at(0);
        Tower* barracks = nullptr;
        for (auto* base : BasesNear(level, {entry.x, 0.0f, entry.y}))
            if (DistanceToRoad(level, base->transform().position()) < 6.0f) {
                barracks = Build(level, *base, id);
                break;
            }
        ASSERT_NE(barracks, nullptr);
        const std::int32_t goldAfterBuilding = level.gold;
        for (int step = 0; step < 3000 && level.gold == goldAfterBuilding; ++step) {
            level.startNextWave = true;
            Step();
        }
        EXPECT_EQ(level.Soldiers.size(), 3u) << "three soldiers at the rally point";
        EXPECT_GT(level.gold, goldAfterBuilding) << "a kill paid its gold";
        GameControl::BackMainScenen();
        Step(2);
        EXPECT_EQ(Lent(), 0u) << "the pool holds every shot it lent";
    }
}

// The mortar's shell hurts the monsters around its target only while the splash status (a
// technology) runs: one landing then lowers several monsters' hit points in the same step.
TEST_F(TowerBattle, AMortarShellSplashesTheMonstersAroundItsTargetWithTheSplashStatus) {
    for (const float splash : {0.5f, 0.0f}) {
        SCOPED_TRACE("splash status " + std::to_string(splash));
        GameLogic::Data::GameGlobalData::SetStatus(GameLogic::Data::BuffType::CannonballSplashDamage, splash);
        GameLogic::Game::Level& level = Battle(1);
        level.gold = 100000;
        const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(1).points.at(0);
        for (auto* base : BasesNear(level, {entry.x, 0.0f, entry.y}))
            if (DistanceToRoad(level, base->transform().position()) < 6.0f) {
                ASSERT_NE(Build(level, *base, 10042), nullptr);
                break;
            }
        // The monsters of the last step with their hit points, through handles that read as none
        // once a monster's object is gone (a new monster may take its place in memory).
        std::vector<std::pair<engine::Ref<GameLogic::Map::Unit::Enemy>, double>> before;
        std::size_t mostHurtInOneStep = 0;
        int landings = 0;
        for (int step = 0; step < 1500; ++step) {
            level.startNextWave = true;
            Step();
            std::size_t hurt = 0;
            for (const auto& [ref, hp] : before)
                if (const auto* enemy = ref.Get(); enemy != nullptr && enemy->hp() < hp)
                    ++hurt;
            before.clear();
            for (const auto& ref : level.Enemies)
                if (const auto* enemy = ref.Get())
                    before.emplace_back(ref, enemy->hp());
            landings += hurt > 0 ? 1 : 0;
            mostHurtInOneStep = std::max(mostHurtInOneStep, hurt);
        }
        ASSERT_GT(landings, 3) << "the mortar hit monsters";
        if (splash > 0.0f)
            EXPECT_GE(mostHurtInOneStep, 2u) << "a landing hurt its target and a neighbour";
        else
            EXPECT_EQ(mostHurtInOneStep, 1u) << "without the status a shell hurts its target only";
        GameControl::BackMainScenen();
        Step(2);
    }
}

TEST_F(TowerBattle, TheFirstMapIsWonWithTowersOnItsBasesAndItsStarsAreSaved) {
    GameLogic::Game::Level& level = Battle(1);
    // The plan of the design note: archers beside the road, more as the kills pay.
    const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(1).points.at(0);
    auto buildWhatTheGoldAllows = [&] {
        for (auto* base : BasesNear(level, {entry.x, 0.0f, entry.y}))
            if (DistanceToRoad(level, base->transform().position()) < 8.0f)
                if (Build(level, *base, 10021) == nullptr)
                    return;
    };
    buildWhatTheGoldAllows();
    ASSERT_GE(level.Towers.size(), 3u) << "the starting gold builds three archers";
    int steps = 0;
    for (; steps < 30 * 60 * 15 && !level.isFinish; ++steps) {
        // The wave-call button, as soon as a group is ready.
        level.startNextWave = true;
        if (steps % 30 == 0)
            buildWhatTheGoldAllows();
        Step();
    }
    ASSERT_TRUE(level.isFinish) << "the battle ended within 15 minutes";
    EXPECT_GT(level.life, 0) << "and was won";
    const std::int32_t stars = level.getStarNum();
    EXPECT_GE(stars, 1);
    EXPECT_EQ(GameLogic::Data::GameGlobalData::getLevelStar(1), stars) << "the stars reached the progress";
    std::cout << "level 1 won with " << level.life << " lives (" << stars << " stars) after " << steps
              << " steps and " << level.Towers.size() << " towers\n";
}

}  // namespace
}  // namespace LevelTest
