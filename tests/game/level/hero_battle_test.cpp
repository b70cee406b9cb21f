// The hero in battles of the shipped content: it finds the monsters on the road, blocks and
// kills them, falls and is made anew after its revival wait, walks where a road tap sends it,
// and every kind uses its own skill.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "game/map/MapPath.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroBuffs.hpp"
#include "units/heroes/HeroCaptainTen.hpp"
#include "units/heroes/HeroSpirits.hpp"
#include "units/soldiers/Soldier.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::Hero;

// Runs battles on map 1 with a chosen hero. BattleWith starts one and keeps its level in battle;
// StepUntil then advances logic steps, calling waves through that pointer while callWaves is set,
// until a condition holds, and BlockedBy supplies the condition for the waits on a fight. The wall
// clock is separate from the stepped clock: stepping leaves it still, so revival time passes just
// when a test advances wall.
class HeroBattle : public PackedBattle {
protected:
    // The hero is chosen before Battle, since the level must already have it when Battle returns.
    // A test may call this again: battle then points to the new level and callWaves is on once
    // more.
    GameLogic::Game::Level& BattleWith(std::int32_t heroId) {
        GameControl::SetWallClock(&wall);
        GameControl::SetServerTime(1000);
        GameGlobalData::setHeroInBattle(heroId);
        GameLogic::Game::Level& level = Battle(1);
        battle = &level;
        callWaves = true;
        return level;
    }

    // Steps until `done` holds, at most `limit` steps; whether it came to hold. While callWaves
    // is set, every wave group is called as soon as it is ready, as the HUD's call button does.
    template <class F>
    bool StepUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            // Raised before the step, so that the level can see it within that same step.
            if (callWaves && battle != nullptr)
                battle->startNextWave = true;
            Step();
        }
        // The condition is checked before each step and once more after the last, so one already
        // true costs no step and one met by the final step still counts.
        return done();
    }

    static Enemy* BlockedBy(const GameLogic::Game::Level& level, const Hero& hero) {
        // Blocking is read from the monster's side: alive, with the hero as its target. Refs to
        // monsters already gone give null and are passed over.
        for (const auto& ref : level.Enemies)
            if (Enemy* e = ref.Get(); e != nullptr && !e->isDead && e->target.Get() == &hero)
                return e;
        return nullptr;
    }

    engine::ManualClock wall;
    // Not owned. StepUntil writes through it, so it must follow the newest battle.
    GameLogic::Game::Level* battle = nullptr;
    bool callWaves = false;
};

TEST_F(HeroBattle, TheHeroStandsNearTheRoadsEndFindsAMonsterBlocksItAndKillsIt) {
    GameLogic::Game::Level& level = BattleWith(1);
    Hero* hero = level.getBattleHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(dynamic_cast<GameLogic::Map::Unit::HeroCaptainTen*>(hero), nullptr);
    const std::vector<engine::Vector2>& lane = level.Ways[0].wayPoints[0].points;
    // The hero's post is the third point from the lane's end. Lane points are flat: their y is the
    // world's z.
    const engine::Vector2 place = lane[lane.size() - 3];
    EXPECT_FLOAT_EQ(hero->transform().position().x, place.x);
    EXPECT_FLOAT_EQ(hero->transform().position().z, place.y);

    Enemy* blocked = nullptr;
    // The lambda stores the monster it finds, so blocked is set once the wait succeeds. At 30
    // steps a second, 3000 steps are 100 seconds of game time.
    ASSERT_TRUE(StepUntil([&] { return (blocked = BlockedBy(level, *hero)) != nullptr; }, 3000));
    // The hold is mutual: BlockedBy saw the monster aim at the hero, and this sees the hero aim at
    // it.
    EXPECT_EQ(hero->target.Get(), blocked);
    // A Ref, because the dead monster may be destroyed between two checks; the wait takes either
    // sign as its end.
    const engine::Ref<Enemy> held = blocked;
    // No tower stands: only the hero can end it.
    ASSERT_TRUE(StepUntil([&] { return !held || held->isDead; }, 1500));
    EXPECT_FALSE(hero->isDead);
}

TEST_F(HeroBattle, AFallenHeroWaitsOutItsRevivalAndComesBackWhole) {
    GameLogic::Game::Level& level = BattleWith(1);
    Hero* hero = level.getBattleHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(StepUntil([&] { return BlockedBy(level, *hero) != nullptr; }, 3000));
    // Worn down before the crowd arrives, it falls to the monsters' blows.
    hero->set_hp(3);
    // From here on the fall is watched through the Ref; the raw pointer may dangle once the hero
    // is gone.
    const engine::Ref<Hero> first = hero;
    ASSERT_TRUE(StepUntil([&] { return !first || first->isDead; }, 600));
    Step();
    EXPECT_EQ(level.getBattleHero(), nullptr);
    const std::int32_t wait = GameControl::pb()->getHeroConfig(1).ReliveCD();
    // getHeroDeadTime counts up from the fall, not down to the return. With a wait of 20 it reads
    // 19 here, and 20 after one more second.
    wall.Advance(wait - 1);
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), wait - 1);
    wall.Advance(1);
    EXPECT_GE(GameGlobalData::getHeroDeadTime(1), wait);
    level.createHero(1);
    Step();
    Hero* revived = level.getBattleHero();
    ASSERT_NE(revived, nullptr);
    EXPECT_FALSE(revived->isDead);
    // The new hero starts at its full hit points, not at the 3 the first one was worn down to.
    EXPECT_DOUBLE_EQ(revived->hp(), revived->maxHp);
    EXPECT_TRUE(StepUntil([&] { return BlockedBy(level, *revived) != nullptr; }, 600));
}

TEST_F(HeroBattle, ARoadTapSendsTheSelectedHeroThereAndItFightsFromThere) {
    GameLogic::Game::Level& level = BattleWith(2);
    // No wave is called early while the hero walks, so that monsters do not draw it away from the
    // tapped point.
    callWaves = false;
    Hero* hero = level.getBattleHero();
    ASSERT_NE(hero, nullptr);
    Step(3);
    // Selection comes first: the road tap sends whichever hero is selected.
    hero->OnPointerClick({});
    EXPECT_EQ(GameGlobalData::SelectHeroId(), 2);
    // A point a third of the way along the centre lane, on the road ribbon.
    const std::vector<engine::Vector2>& centre = level.Ways[0].wayPoints[1].points;
    const engine::Vector2 point = centre[centre.size() / 3];
    engine::GameObject* road = engine::GameObject::Find("road0");
    ASSERT_NE(road, nullptr);
    engine::PointerEventData tap;
    // The raycast result is filled in by hand, both the object hit and the point, as no real
    // pointer is involved.
    tap.pointerCurrentRaycast.gameObject = road;
    tap.pointerCurrentRaycast.worldPosition = {point.x, 0.3f, point.y};
    road->GetComponent<GameLogic::Map::MapPath>()->OnPointerClick(tap);
    // The tap uses up the selection; -1 means that no hero is selected.
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
    const engine::Vector3 goal(point.x, 0.0f, point.y);
    // The flag stands while the walk lasts. Had the tap never set it, this wait would end at once,
    // and the distance check after it would fail.
    ASSERT_TRUE(StepUntil([&] { return !hero->GetBlackBoard().GetBool(Hero::kMoveToPos); }, 3000));
    // A squared distance: 0.1 allows about 0.32 units.
    EXPECT_LE((hero->transform().position() - goal).sqrMagnitude(), 0.1f);
    callWaves = true;
    ASSERT_TRUE(StepUntil([&] { return BlockedBy(level, *hero) != nullptr; }, 3000));
    // The hero may leave its post to meet a monster, but no further than its search range and half
    // a unit.
    EXPECT_LE((hero->transform().position() - goal).magnitude(), hero->findTargetRange + 0.5f);
}

TEST_F(HeroBattle, EveryKindUsesItsOwnSkill) {
    struct Case {
        std::int32_t hero;
        std::int32_t tower;
        // A reference is enough, since type_info objects live as long as the program.
        const std::type_info& kind;
    };
    const std::vector<Case> cases = {{2, 10011, typeid(GameLogic::Map::Unit::HeroJinLing)},
                                     {3, 10021, typeid(GameLogic::Map::Unit::HeroMuLing)},
                                     {4, 10031, typeid(GameLogic::Map::Unit::HeroShuiLing)},
                                     {5, 10041, typeid(GameLogic::Map::Unit::HeroHuoLing)},
                                     {6, 10051, typeid(GameLogic::Map::Unit::HeroTuLing)}};
    // Each round starts a fresh battle, so the level, hero and tower of the round before must not
    // be used again.
    for (const Case& c : cases) {
        GameLogic::Game::Level& level = BattleWith(c.hero);
        Hero* hero = level.getBattleHero();
        ASSERT_NE(hero, nullptr) << c.hero;
        // typeid of the object compares the exact class; a dynamic_cast would accept a derived one
        // too.
        EXPECT_EQ(typeid(*hero), c.kind) << c.hero;
        level.gold = 10000;
        GameLogic::Map::Unit::Tower* tower =
            Build(level, *BasesNear(level, hero->transform().position()).front(), c.tower);
        ASSERT_NE(tower, nullptr) << c.hero;
        Step();
        // Taken before the buff arrives, as the base of the doubling: an attack of 12 must become
        // 24.
        const double attack = tower->maxAttack;
        // Beside the tower, within its skill's reach.
        hero->transform().SetPosition(tower->transform().position() + engine::Vector3(1.5f, 0, 0));
        ASSERT_TRUE(StepUntil(
            [&] { return tower->buffs.hasBuff(GameLogic::Map::Unit::HeroAddHpAttackBuff::ID); }, 400))
            << c.hero;
        EXPECT_DOUBLE_EQ(tower->maxAttack, 2 * attack) << c.hero;
    }
}

TEST_F(HeroBattle, TheWoundedCaptainCallsTheBarracksSoldiersToHisSideAndHardensThem) {
    GameLogic::Game::Level& level = BattleWith(1);
    auto* captain = dynamic_cast<GameLogic::Map::Unit::HeroCaptainTen*>(level.getBattleHero());
    ASSERT_NE(captain, nullptr);
    level.gold = 10000;
    // The farthest base, so that the soldiers start away from the captain and have to be called to
    // him.
    ASSERT_NE(Build(level, *BasesNear(level, captain->transform().position()).back(), 10051), nullptr);
    ASSERT_TRUE(StepUntil([&] { return level.Soldiers.size() >= 3 && !level.Enemies.empty(); }, 3000));
    // Three blows of a tenth of his health each: three summon charges, the third an assault.
    for (int blow = 0; blow < 3; ++blow) {
        // The extra point puts each blow just over a tenth: with 500 hit points it is 51, and
        // three take 153, which leaves him standing from full health.
        captain->SetDamage(captain->maxHp * 0.1 + 1, Hero::kDamageTrue, 0);
    }
    // Fixed once after the blows; nearness is measured from here even if he moves on.
    const engine::Vector3 at = captain->transform().position();
    auto near = [&](const GameLogic::Map::Unit::Soldier& s) {
        const engine::Vector3 d = s.transform().position() - at;
        // A square on the ground, not a circle: a soldier 2.5 away on both axes counts, though
        // about 3.5 away in a straight line.
        return std::abs(d.x) <= 2.6f && std::abs(d.z) <= 2.6f;
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& ref : level.Soldiers)
                if (const auto* s = ref.Get(); s != nullptr && !s->isDead && near(*s))
                    return true;
            return false;
        },
        120));
    // Any soldier with the buff will do; it need not be the one found beside him.
    EXPECT_TRUE(StepUntil(
        [&] {
            for (const auto& ref : level.Soldiers)
                if (const auto* s = ref.Get();
                    s != nullptr && s->buffs.hasBuff(GameLogic::Map::Unit::HeroAssaultBuff::ID))
                    return true;
            return false;
        },
        120));
}

TEST_F(HeroBattle, TheDisplayHeroStandsOnTheIslandAndHidesWithItDuringABattle) {
    GameGlobalData::setHeroInBattle(3);
    GameControl::showHero();
    Hero* shown = GameControl::battleHero();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->inBattleScenen);
    EXPECT_EQ(shown->gameObject().name(), "hero3");
    EXPECT_FLOAT_EQ(shown->transform().position().y, 2.79f);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 5.0f);
    Step();
    // After its first step the display hero still has no agent and no skills, so it neither walks
    // nor fights.
    EXPECT_EQ(shown->agent(), nullptr);
    EXPECT_TRUE(shown->skills.list.empty());

    // A battle hides the display hero instead of destroying it, so the same object returns with
    // the main scene.
    GameControl::SwitchMap(1);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    GameControl::BackMainScenen();
    EXPECT_TRUE(shown->gameObject().activeSelf());

    // Leaving the line-up dismisses it without a death time; joining makes the new one.
    GameControl::SetWallClock(&wall);
    GameControl::SetServerTime(1000);
    const engine::Ref<Hero> first = shown;
    GameControl::heroRest();
    EXPECT_EQ(GameControl::battleHero(), nullptr);
    // heroRest drops the hero at once, but the object is gone only after a step, which is why a
    // Ref watches it.
    Step();
    EXPECT_FALSE(first);
    wall.Advance(3);
    // A recorded death would read 3 seconds by now; 0 shows that none was.
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(3), 0);
    GameControl::heroBattle(5);
    ASSERT_NE(GameControl::battleHero(), nullptr);
    EXPECT_EQ(GameControl::battleHero()->gameObject().name(), "hero5");
    const engine::Ref<Hero> second = GameControl::battleHero();
    GameControl::End();
    Step();
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace LevelTest
