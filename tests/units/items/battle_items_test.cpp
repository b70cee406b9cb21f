// The battle items in a battle of the packed content: each used once as the item bar uses it,
// with seeded draws where the item draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Ref.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/data/GameConst.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "tests/units/items/ItemBattle.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/items/BattleItems.hpp"
#include "units/items/ItemBuffs.hpp"
#include "units/towers/Tower.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::Item;
namespace Unit = GameLogic::Map::Unit;

// Steps in one minute at 30 steps a second, the rate at which the sword's 60 steps below make two
// seconds.
constexpr int kMinute = 1800;

class BattleItems : public ItemBattle {
protected:
    // Seeds the random source so that the brush's draw comes out as `playType`.
    static void SeedBrush(std::int32_t playType) {
        // Tries seeds 1 to 999, looks at the first draw each one gives, and keeps the first seed
        // that draws `playType`. It holds only if the brush's draw is the next one taken from the
        // global source, so call this directly before the item is used.
        for (std::uint32_t seed = 1; seed < 1000; ++seed) {
            engine::Random::Global().InitState(seed);
            if (engine::Random::Global().Range(0, 3) == playType) {
                // The look above has used up the draw, so the same seed is set again to make the
                // next draw repeat it.
                engine::Random::Global().InitState(seed);
                return;
            }
        }
        // FAIL leaves only this function, not the test that called it, and it needs a void return
        // type, as the ASSERT in `Use` does.
        FAIL() << "no seed draws " << playType;
    }
    // The item is destroyed when this returns, while the tests go on to check what happens up to
    // 1800 steps later. What an item starts must therefore not need the item object to stay alive.
    static void Use(std::int32_t id) {
        std::unique_ptr<Item> item = Item::Create(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id, id);
        item->Use();
    }
    static float Bonus() { return GameGlobalData::GetStatus(BuffType::HongYunDengLong); }

    // Aims at the first point of the first way and tries the bases in the order `BasesNear` gives
    // them, until one takes a tower. It returns a reference, so it can't use a fatal ASSERT; a
    // throw ends the test instead.
    Unit::Tower& TowerNearRoad(GameLogic::Game::Level& level) {
        const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(0).points.at(0);
        level.AddGold(100000);
        for (auto* base : BasesNear(level, {entry.x, 0.0f, entry.y}))
            if (Unit::Tower* t = Build(level, *base, 10011)) {
                // The tower has lived through one step before a test reads its attack values.
                Step();
                return *t;
            }
        throw std::runtime_error("no tower could be built");
    }
};

// The cast checks the concrete class made for an id. The temporary owner lives until the end of
// its statement, so the pointer is compared while the item still exists. An id next to the range
// (1005) and 0 both give null.
TEST_F(BattleItems, EveryItemIdMakesItsItemAndNoOtherDoes) {
    EXPECT_NE(dynamic_cast<Unit::DaDaoBi*>(Item::Create(1001).get()), nullptr);
    EXPECT_NE(dynamic_cast<Unit::XuanHuangTa*>(Item::Create(1002).get()), nullptr);
    EXPECT_NE(dynamic_cast<Unit::ShaLuJian*>(Item::Create(1003).get()), nullptr);
    EXPECT_NE(dynamic_cast<Unit::HongYunDengLong*>(Item::Create(1004).get()), nullptr);
    EXPECT_EQ(Item::Create(1005), nullptr);
    EXPECT_EQ(Item::Create(0), nullptr);
}

// Pictures are found by the id written in decimal, so item 1003 needs a sprite named "1003" in the
// item atlas.
TEST_F(BattleItems, EveryItemAndEveryActiveSkillHasItsPicture) {
    engine::GameObject& owner = world.CreateGameObject("probe");
    const auto items = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
        &owner, GameLogic::Data::GameConst::itemIcon_Path);
    for (std::int32_t id : {1001, 1002, 1003, 1004})
        EXPECT_NE(items->getSpriteByName(std::to_string(id)), nullptr) << id;
    const auto skills = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
        &owner, GameLogic::Data::GameConst::skillIcon_Path);
    for (std::int32_t id : {10000, 10001, 10002})
        EXPECT_NE(skills->getSpriteByName(std::to_string(id)), nullptr) << id;
}

// No `Start()` here, so there is no current level: an item used now has to return quietly, leaving
// no effect object and no bonus behind.
TEST_F(BattleItems, NoItemDoesAnythingWhileNoBattleRuns) {
    ASSERT_EQ(GameControl::currentLevel(), nullptr);
    for (std::int32_t id : {1001, 1002, 1003, 1004}) {
        Use(id);
        EXPECT_EQ(GameLogic::Control::EffectManager::effectCount(), 0u) << id;
    }
    EXPECT_EQ(Bonus(), 0.0f);
}

// The strike falls exactly on step `strokeSteps`: with 60, nothing has happened after 59 steps and
// one more step brings it. Type 2 takes 90. The three cases share one battle, so each has to clear
// its monsters before the next.
TEST_F(BattleItems, TheBrushWritesOneOfThreeCharactersAndStrikesWhenItIsComplete) {
    Start();
    struct Case {
        std::int32_t playType;
        int strokeSteps;
    };
    for (const Case c : {Case{0, 60}, Case{1, 60}, Case{2, 90}}) {
        SCOPED_TRACE(c.playType);
        Enemy& grunt = MonsterAt(kGrunt, {0, 0, 20});
        Enemy& ogre = MonsterAt(kOgre, {1, 0, 20}, false);
        // A monster the brush kills is gone from the level, and its object with it, before the
        // case ends.
        const engine::Ref<Enemy> gruntRef = &grunt;
        const engine::Ref<Enemy> ogreRef = &ogre;
        // Read before the slow is added, so that it is the full speed the third case must get
        // back.
        const float ogreSpeed = ogre.speed();
        ogre.buffs.AddBuff(Unit::MakeItemBuff<Unit::XuanHuangTaBuff>(ogre));
        SeedBrush(c.playType);
        Use(1001);
        Step(c.strokeSteps - 1);
        EXPECT_FALSE(grunt.isDead);
        EXPECT_FALSE(ogre.buffs.hasBuff(Unit::DaDaoBiDingBuff::ID));
        Step();
        switch (c.playType) {
            case 0:  // 灭: a killing blow
                EXPECT_TRUE(grunt.isDead);
                EXPECT_TRUE(ogre.isDead);
                break;
            case 1:  // 定: held in place
                EXPECT_TRUE(ogre.buffs.hasBuff(Unit::DaDaoBiDingBuff::ID));
                // The ogre was walking, slowed, until now, so its zero speed is what shows the
                // hold; the grunt has stood at 0 since it was placed.
                EXPECT_EQ(ogre.speed(), 0.0f);
                EXPECT_EQ(grunt.speed(), 0.0f);
                break;
            default:  // 静: stripped and shut
                EXPECT_TRUE(ogre.buffs.hasBuff(Unit::DaDaoBiJingBuff::ID));
                EXPECT_FALSE(ogre.buffs.hasBuff(Unit::XuanHuangTaBuff::ID));
                EXPECT_FLOAT_EQ(ogre.speed(), ogreSpeed) << "the slow it lost is given back";
                // Added after the strike, this buff must be turned away, because the silence
                // refuses new buffs besides removing the old ones.
                ogre.buffs.AddBuff(Unit::MakeItemBuff<Unit::DaDaoBiDingBuff>(ogre));
                EXPECT_FALSE(ogre.buffs.hasBuff(Unit::DaDaoBiDingBuff::ID)) << "a silenced monster takes no buff";
                break;
        }
        // The brush is over 30 steps after its strike.
        Step(29);
        // The effect is still lent 29 steps after the strike and back in the pool at the 30th, so
        // a brush of type 0 takes 60 + 30 = 90 steps in all.
        EXPECT_EQ(GameLib::GameEntity::EffectPool::LentCount(Unit::EffectPath::dadaobiEffect), 1u);
        Step();
        EXPECT_EQ(GameLib::GameEntity::EffectPool::LentCount(Unit::EffectPath::dadaobiEffect), 0u);
        if (c.playType == 2) {
            // A lane long enough that the ogre is still walking it when its silence ends.
            const engine::Vector3 at = ogre.transform().position();
            ogre.setPath({{at.x, at.z}, {at.x, at.z + 1000.0f}});
            Step(kMinute);
            // `ogre` is a plain reference, so the Ref must show that the object still exists
            // before the next line reads through it.
            ASSERT_NE(ogreRef.Get(), nullptr);
            EXPECT_FALSE(ogre.buffs.silence) << "the silence ends with its buff";
        }
        // Monsters that are gone give null and are skipped, as are dead ones still held. The step
        // after the loop lets the removal take effect before the next case.
        for (Enemy* monster : {gruntRef.Get(), ogreRef.Get()})
            if (monster != nullptr && !monster->isDead)
                monster->DestroySelf();
        Step();
    }
}

TEST_F(BattleItems, TheFieldSlowsMonstersOnItToAFifthAtItsNextPass) {
    Start();
    // It has to be walking: with a speed of 0 a fifth would look the same as no slow.
    Enemy& walker = MonsterAt(kOgre, {0, 0, 20}, false);
    const float speed = walker.speed();
    ASSERT_GT(speed, 0.0f);
    Use(1002);
    Step(59);
    EXPECT_FLOAT_EQ(walker.speed(), speed) << "the first pass is 60 steps after use";
    Step();
    EXPECT_TRUE(walker.buffs.hasBuff(Unit::XuanHuangTaBuff::ID));
    EXPECT_NEAR(walker.speed(), speed / 5.0f, 1e-5f);
    // A monster that comes later is slowed by the next pass.
    Enemy& late = MonsterAt(kOgre, {3, 0, 20}, false);
    const float lateSpeed = late.speed();
    // The second pass comes at step 120. It must slow the newcomer and leave the walker at speed /
    // 5; a second slow on top would give speed / 25.
    Step(60);
    EXPECT_NEAR(late.speed(), lateSpeed / 5.0f, 1e-5f);
    EXPECT_NEAR(walker.speed(), speed / 5.0f, 1e-5f) << "a slowed monster is not slowed twice";
}

// Three speed changes overlap on one monster. No step runs between adding and finishing them, so
// they end only through the `Finish` calls, in the order the test picks. The vines end last both
// times.
TEST_F(BattleItems, SlowsThatMeetEndInAnyOrderAndLeaveTheSpeedExactlyAsItWas) {
    Start();
    for (const bool freezeEndsFirst : {true, false}) {
        SCOPED_TRACE(freezeEndsFirst);
        Enemy& e = MonsterAt(kOgre, {0, 0, 20}, false);
        const float speed = e.speed();
        auto slow = Unit::MakeItemBuff<Unit::XuanHuangTaBuff>(e);
        auto freeze = Unit::MakeItemBuff<Unit::DaDaoBiDingBuff>(e);
        auto vines = std::make_shared<Unit::VineTowerSkillASpeedDebuf>();
        // This buff is filled in by hand, and its target is set before it is added to the monster.
        vines->duration = 100;
        vines->attackIntervalFrame = 100;
        vines->target = &e;
        e.buffs.AddBuff(slow);
        e.buffs.AddBuff(vines);
        e.buffs.AddBuff(freeze);
        EXPECT_EQ(e.speed(), 0.0f);
        EXPECT_GE(e.speed(), 0.0f);
        if (freezeEndsFirst) {
            freeze->Finish();
            slow->Finish();
        } else {
            slow->Finish();
            freeze->Finish();
        }
        vines->Finish();
        EXPECT_FLOAT_EQ(e.speed(), speed);
        e.DestroySelf();
        Step();
    }
}

TEST_F(BattleItems, TheSwordBlessesEveryTowerTwoSecondsLaterForAMinute) {
    GameLogic::Game::Level& level = Start();
    Unit::Tower& tower = TowerNearRoad(level);
    const double low = tower.minAttack;
    const double high = tower.maxAttack;
    // The bonus is the gap between the two values, so a tower without a gap would show no change.
    ASSERT_GT(high, low);
    Use(1003);
    EXPECT_GE(GameLib::GameEntity::EffectPool::LentCount(Unit::EffectPath::shalujianline), 1u)
        << "a line goes to every tower";
    Step(59);
    EXPECT_EQ(tower.minAttack, low);
    Step();
    EXPECT_TRUE(tower.buffs.hasBuff(Unit::ShaLuJianBuff::ID));
    // The gap is added to both ends: an attack of 10 to 16 has a gap of 6 and becomes 16 to 22.
    EXPECT_DOUBLE_EQ(tower.minAttack, low + (high - low));
    EXPECT_DOUBLE_EQ(tower.maxAttack, high + (high - low));
    // The minute counts from the blessing at step 60, not from the use of the item.
    Step(kMinute);
    EXPECT_DOUBLE_EQ(tower.minAttack, low);
    EXPECT_DOUBLE_EQ(tower.maxAttack, high);
}

// One lantern runs 1800 steps. The second is lit at step 900, so the first ends at 1800 and the
// second at 2700. The first one's end must not clear the bonus the second still gives.
TEST_F(BattleItems, TheLanternsBonusEndsWithTheLastLanternStillRunning) {
    Start();
    Use(1004);
    const float first = Bonus();
    EXPECT_GE(first, 0.1f);
    EXPECT_LE(first, 2.0f);
    Step(900);
    Use(1004);
    EXPECT_GT(Bonus(), 0.0f);
    Step(900);  // the first lantern ends
    EXPECT_GT(Bonus(), 0.0f) << "the second lantern still runs";
    Step(900);
    EXPECT_EQ(Bonus(), 0.0f);
}

TEST_F(BattleItems, EveryItemStatusIsBackTo0WhenTheBattleEndsAndAfterAQuitAndANewStart) {
    Start();
    Use(1004);
    ASSERT_GT(Bonus(), 0.0f);
    // A save while the lantern runs does not record the bonus as running.
    GameLogic::Data::GameGlobalData::List<GameLogic::Data::BuffStatus> saved;
    GameGlobalData::ToBuffStatusSD(saved);
    // The lantern's status need not be in the list, but if it is, its value must be 0.
    for (const auto& entry : saved) {
        if (entry.Id() == static_cast<std::int32_t>(BuffType::HongYunDengLong)) {
            EXPECT_EQ(entry.Value(), 0.0f);
        }
    }
    // The read comes last, so the bonus checked is the one that stands after the progress was
    // loaded.
    GameControl::quit();
    GameGlobalData::ResetForTests();
    GameControl::readGameProgress();
    EXPECT_EQ(Bonus(), 0.0f) << "read back after a quit";

    // Leaving the battle, and starting one, reset it whatever still runs.
    Start();
    Use(1004);
    ASSERT_GT(Bonus(), 0.0f);
    GameControl::BackMainScenen();
    EXPECT_EQ(Bonus(), 0.0f);
    Start();
    Use(1004);
    GameControl::RestartGame();
    // `field` still points at the level from `Start()`, so it is set to the running one before it
    // is used again.
    field = Running();
    ASSERT_NE(field, nullptr);
    Step();
    EXPECT_EQ(Bonus(), 0.0f);
    Use(1004);
    ASSERT_GT(Bonus(), 0.0f);
    // The battle lost: the game-over screen is up and the bonus is gone.
    field->MinusLife(field->life);
    Step();
    EXPECT_TRUE(field->isFinish);
    EXPECT_EQ(Bonus(), 0.0f);
}

}  // namespace
}  // namespace LevelTest
