/*
 * Steps barracks on a level without a running game and checks the life of their soldiers:
 * training, replacement, moving with the flag and dying with the tower. A test builds a tower
 * through the shared helper, which sets the rally point and files the tower with the level, then
 * advances it with StepUnits and compares the tower's own soldier list with the level's. The
 * number of steps matters, because a refill falls on one fixed step of the tower's cycle. The flag
 * tests place an ArmyFlag for the tower and move it either by hand or through pointer events and a
 * camera. The last test puts the same tower beside a road with monsters on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.hpp"
#include "tests/units/soldiers/SoldierFixture.hpp"
#include "units/soldiers/SoldierKinds.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/kinds/TuTower.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::ArmyFlag;
using GameLogic::Map::Unit::Soldier;
using GameLogic::Map::Unit::TuTower;

class BarracksTest : public SoldierFixture {
protected:
    // A barracks at the origin rallying at (3, 0, 0), filed with the level.
    template <class T = TuTower>
    T& Barracks(std::int32_t id = 10051, engine::Vector3 rally = {3, 0, 0}) {
        T& tower = Build<T>(id, {0, 0, 0}, 5);
        // Set straight on the tower after the build, so it replaces whatever rally point the build
        // left there and must come before the first refill.
        tower.rallyPoint = rally;
        level->AddTower(tower);
        return tower;
    }

    // Tests a square on the ground, not a circle: a corner point may lie farther from the center
    // than half. The edges count as inside, and p.y must be exactly 0. With center x = 3 and half
    // = 1.5, x may run from 1.5 to 4.5.
    static bool Within(const engine::Vector3& p, const engine::Vector3& center, float half) {
        return std::abs(p.x - center.x) <= half && std::abs(p.z - center.z) <= half && p.y == 0.0f;
    }
};

// The first refill comes on the third step: one idle step, then the counts 1 and 2. All three
// soldiers appear in that same step, in the tower's list and in the level's.
TEST_F(BarracksTest, ItTrainsThreeSoldiersAroundItsRallyPointTwoStepsIntoItsCycle) {
    TuTower& barracks = Barracks();
    StepUnits(2);  // idle, then the first count
    EXPECT_TRUE(barracks.Soldiers.empty());
    StepUnits();
    // The sizes are asserted first, because the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(barracks.Soldiers.size(), 3u);
    ASSERT_EQ(level->Soldiers.size(), 3u);
    for (const auto& ref : barracks.Soldiers) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_NE(dynamic_cast<GameLogic::Map::Unit::SoldierZhanShi*>(ref.Get()), nullptr);
        EXPECT_TRUE(Within(ref->transform().position(), {3, 0, 0}, 1.5f));
    }
}

// After a refill at count 2 the cycle needs 30 more steps to stand at 2 again, so a fallen soldier
// is missing for 29 steps and is back on the 30th.
TEST_F(BarracksTest, ItReplacesOnlyTheFallenAndOnlyAfterItsInterval) {
    TuTower& barracks = Barracks();
    StepUnits(3);
    ASSERT_EQ(barracks.Soldiers.size(), 3u);
    Soldier* fallen = barracks.Soldiers[0].Get();
    fallen->SetDamage(1000, GameLogic::Map::Unit::GameEntity::kDamageTrue, 0);
    ASSERT_TRUE(fallen->isDead);
    // The counter stood at 2 at the refill: the cycle restarts at 30, the next refill is at 2.
    StepUnits(29);
    // Two are left one step before the refill: the death alone trains nobody.
    EXPECT_EQ(LiveSoldiers(), 2u);
    StepUnits();
    EXPECT_EQ(LiveSoldiers(), 3u);
    // Still 3 and not 4, so the refill took the fallen soldier out of the list before it added the
    // new one.
    EXPECT_EQ(barracks.Soldiers.size(), 3u);
    // None lost: the next refill trains none.
    StepUnits(30);
    EXPECT_EQ(barracks.Soldiers.size(), 3u);
    EXPECT_EQ(level->Soldiers.size(), 3u);
}

// The object is destroyed outright, without passing through a death. The tower's handle then reads
// as null, and the refill has to drop it and count that soldier as lost.
TEST_F(BarracksTest, ASoldierWhoseObjectIsGoneIsDroppedAndReplaced) {
    TuTower& barracks = Barracks();
    StepUnits(3);
    world.DestroyImmediate(barracks.Soldiers[1]->gameObject());
    StepUnits(30);
    EXPECT_EQ(barracks.Soldiers.size(), 3u);
    for (const auto& ref : barracks.Soldiers)
        EXPECT_NE(ref.Get(), nullptr);
}

// The count stands at 12 when the interval drops to 5. A cycle that ended only on count ==
// interval would run past the new end; here the next step starts a new cycle, and counts 1 and 2
// follow, which makes the three steps.
TEST_F(BarracksTest, AnIntervalShortenedBelowTheRunningCountStillRefills) {
    TuTower& barracks = Barracks();
    StepUnits(3);
    StepUnits(10);  // the count at 12
    barracks.Soldiers[0]->SetDead();
    barracks.attackInterval = 5;
    StepUnits(3);  // past the interval: a new cycle, whose refill comes two steps later
    EXPECT_EQ(LiveSoldiers(), 3u);
}

TEST_F(BarracksTest, EachKindTrainsItsOwnSoldier) {
    using namespace GameLogic::Map::Unit;
    // The rally points lie 10 apart, so the groups stand apart although the five towers share one
    // spot. Four kinds are built from the same id 10052, so the different soldiers below must come
    // from the tower's class and not from its row.
    Barracks<TuTower>(10051, {0, 0, 0});
    Barracks<BarbarianTower>(10052, {10, 0, 0});
    Barracks<MagicianTower>(10052, {20, 0, 0});
    Barracks<PaladinTower>(10052, {30, 0, 0});
    Barracks<WarlockTower>(10052, {40, 0, 0});
    StepUnits(3);
    world.FlushStarts();
    // The barracks step from the last to the first, so their soldiers come in that order.
    std::vector<std::int32_t> ids;
    // Fifteen soldiers in groups of three: indexes 0, 3, 6, 9 and 12 give one soldier of each
    // tower.
    for (std::size_t i = 0; i < level->Soldiers.size(); i += 3)
        ids.push_back(level->Soldiers[i]->id);
    // The warlock tower was filed last and steps first, giving 1008; the first tower's 1004 comes
    // last.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1008, 1006, 1007, 1005, 1004}));
}

TEST_F(BarracksTest, SellingOrUpgradingDestroysItsSoldiersAndItsFlagAndTheNewTowerKeepsTheRallyPoint) {
    TuTower& old = Barracks(10051, {2, 0, 1});
    StepUnits(3);
    // The plain pointers are copied now because the old tower's list is empty after SetDead. They
    // can still be read below, as nothing steps or flushes the world in between.
    std::vector<Soldier*> trained;
    for (const auto& ref : old.Soldiers)
        trained.push_back(ref.Get());
    ArmyFlag& flag = ArmyFlag::PlaceFor(old);
    // The upgrade as the menu makes it: the rally point handed on, the old tower dead.
    TuTower& next = Build<TuTower>(10052, {0, 0, 0}, 5);
    // The preset has to be there before Init, which is where the new tower takes its rally point
    // from.
    next.presetRallyPoint = old.rallyPoint;
    next.Init();
    old.SetDead();
    // The flag is marked for destruction but still exists, so the reference may be read here; the
    // tower's own handle to it is already cleared.
    EXPECT_TRUE(flag.gameObject().IsDestroyPending());
    EXPECT_EQ(old.armyFlag.Get(), nullptr);
    for (Soldier* s : trained)
        EXPECT_TRUE(s->isDead);
    EXPECT_TRUE(old.Soldiers.empty());
    EXPECT_EQ(next.rallyPoint, engine::Vector3(2, 0, 1));
    level->AddTower(next);
    StepUnits(3);
    ASSERT_EQ(next.Soldiers.size(), 3u);
    for (const auto& ref : next.Soldiers)
        EXPECT_TRUE(Within(ref->transform().position(), {2, 0, 1}, 1.5f));
}

// Placing the flag links both ways, tower to flag and flag to tower, and shows the range disc. A
// second call hands back the same flag instead of making another.
TEST_F(BarracksTest, TheFlagIsMadeOnceAtTheRallyPointWithTheRangeShown) {
    TuTower& barracks = Barracks();
    ArmyFlag& flag = ArmyFlag::PlaceFor(barracks);
    EXPECT_EQ(&flag, barracks.armyFlag.Get());
    EXPECT_EQ(flag.tower.Get(), &barracks);
    EXPECT_EQ(flag.transform().position(), engine::Vector3(3, 0, 0));
    EXPECT_EQ(flag.gameObject().name(), "armyFlag");
    EXPECT_TRUE(DiscShown(barracks));
    EXPECT_EQ(&ArmyFlag::PlaceFor(barracks), &flag);
}

// Drops at the tower's range of 6: exactly at it is accepted, just beyond it refused.
TEST_F(BarracksTest, ADropAtExactlyTheRangeIsAcceptedAndJustBeyondRefused) {
    struct Case {
        float x;
        bool accepted;
    };
    // The tower stands at the origin, so the drop's z is also its distance from the tower.
    for (const Case c : {Case{6.0f, true}, Case{6.001f, false}}) {
        SCOPED_TRACE(c.x);
        TuTower& barracks = Barracks();
        StepUnits(3);
        ArmyFlag& flag = ArmyFlag::PlaceFor(barracks);
        // No drag event comes before this drop, so the starting place is recorded by hand. A
        // refused drop puts the flag back here, at (3, 0, 0).
        flag.flagPos = flag.transform().position();
        flag.transform().SetPosition({0, 0, c.x});
        EXPECT_EQ(flag.Drop(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(barracks.rallyPoint, engine::Vector3(0, 0, c.x));
            EXPECT_EQ(barracks.armyFlag.Get(), nullptr);
            EXPECT_TRUE(flag.gameObject().IsDestroyPending());
            EXPECT_FALSE(DiscShown(barracks));
            // An accepted drop moves the soldiers at once, without a step, to within 1 of the new
            // point; freshly trained ones may stand up to 1.5 away.
            for (const auto& ref : barracks.Soldiers)
                EXPECT_TRUE(Within(ref->transform().position(), {0, 0, c.x}, 1.0f));
        } else {
            EXPECT_EQ(barracks.rallyPoint, engine::Vector3(3, 0, 0));
            EXPECT_EQ(flag.transform().position(), engine::Vector3(3, 0, 0));
            EXPECT_EQ(barracks.armyFlag.Get(), &flag);
            EXPECT_TRUE(DiscShown(barracks));
            for (const auto& ref : barracks.Soldiers)
                EXPECT_TRUE(Within(ref->transform().position(), {3, 0, 0}, 1.5f));
        }
        // The next case builds its own tower on the same level, so this one and its soldiers must
        // leave the lists first.
        barracks.SetDead();
        level->Towers.clear();
        level->Soldiers.clear();
    }
}

TEST_F(BarracksTest, DraggingTheFlagOverTheGroundThroughTheCameraMovesTheSoldiers) {
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    // From height 20 and tilted 60 degrees, the line of sight meets the ground about 11.5 ahead of
    // the camera, near z = 1.5, so the points used below lie around the middle of the view.
    eye.transform().SetPosition({0, 20, -10});
    eye.transform().SetEulerAngles({60, 0, 0});
    TuTower& barracks = Barracks();
    StepUnits(3);
    ArmyFlag& flag = ArmyFlag::PlaceFor(barracks);
    // Turns a ground point into a pointer position, so the drag can be written in world
    // coordinates.
    const auto screen = [&](engine::Vector3 p) { return camera.WorldToScreenPoint(p).ToVector2(); };
    engine::PointerEventData pointer;
    // Grabbed half a unit beside the flag: the flag keeps that offset to the pointer.
    pointer.position = screen({3.5f, 0, 0});
    flag.OnBeginDrag(pointer);
    // At the grab the flag itself jumps to the pointer. The half unit shows from the first OnDrag
    // on: pointer at -1.5, flag at -1.5 - 0.5 = -2.
    EXPECT_NEAR(flag.transform().position().x, 3.5f, 1e-3f);
    pointer.position = screen({-1.5f, 0, 2});
    flag.OnDrag(pointer);
    EXPECT_NEAR(flag.transform().position().x, -2.0f, 1e-3f);
    EXPECT_NEAR(flag.transform().position().z, 2.0f, 1e-3f);
    flag.OnEndDrag(pointer);
    EXPECT_NEAR(barracks.rallyPoint.x, -2.0f, 1e-3f);
    EXPECT_NEAR(barracks.rallyPoint.z, 2.0f, 1e-3f);
    for (const auto& ref : barracks.Soldiers)
        EXPECT_TRUE(Within(ref->transform().position(), barracks.rallyPoint, 1.0f + 1e-3f));
    // Soldiers trained later appear around the new point.
    barracks.Soldiers[0]->SetDead();
    // A full cycle of 30 steps contains one refill wherever the count stands.
    StepUnits(30);
    // New soldiers are appended, so the last entry is the one trained after the move.
    EXPECT_TRUE(Within(barracks.Soldiers.back()->transform().position(), barracks.rallyPoint, 1.5f + 1e-3f));
}

}  // namespace
}  // namespace UnitTest

namespace UnitTest {
namespace {

// A barracks on the road: its soldiers hold the first monsters that come and fight them, a
// monster that no soldier holds walks on, the fallen are replaced and the flag moves the rest.
TEST_F(BarracksTest, ABarracksOnTheRoadHoldsMonstersAndKeepsItsSoldiersAtTheFlag) {
    using GameLogic::Map::Unit::Enemy;
    TuTower& barracks = Barracks(10051, {5, 0, 0});
    StepUnits(3);
    world.FlushStarts();
    ASSERT_EQ(LiveSoldiers(), 3u);
    std::vector<Enemy*> held;
    // Three monsters lead and a fourth follows one unit behind, one more than the three soldiers
    // can hold.
    for (float x : {-10.0f, -11.0f, -12.0f})
        held.push_back(&Spawn(1003, {{x, 0}, {40, 0}}));
    Enemy& last = Spawn(1001, {{-13, 0}, {40, 0}});
    for (Enemy* e : held)
        level->AddEnemy(*e);
    level->AddEnemy(last);
    // Long enough for the fourth monster to pass the rally point at x = 5 and get beyond 10, while
    // the held ones are hurt but still have a soldier as target.
    StepUnits(250);
    for (Enemy* e : held) {
        const auto* s = dynamic_cast<const Soldier*>(e->target.Get());
        ASSERT_NE(s, nullptr) << "each of the first three is held by a soldier";
        EXPECT_TRUE(s->_isBlock);
        EXPECT_LT(e->transform().position().x, 9.0f);
        EXPECT_LT(e->hp(), e->maxHp);
    }
    EXPECT_GT(last.transform().position().x, 10.0f) << "the fourth walks on";
    EXPECT_EQ(last.target.Get(), nullptr);
    bool wounded = false;
    for (const auto& ref : barracks.Soldiers)
        wounded = wounded || ref->hp() < ref->maxHp;
    EXPECT_TRUE(wounded) << "the held monsters fight back";

    barracks.Soldiers[0]->SetDamage(1e6, GameLogic::Map::Unit::GameEntity::kDamageTrue, 0);
    EXPECT_EQ(LiveSoldiers(), 2u);
    StepUnits(30);
    EXPECT_EQ(LiveSoldiers(), 3u);

    ArmyFlag& flag = ArmyFlag::PlaceFor(barracks);
    flag.flagPos = flag.transform().position();
    // Five units from the tower, inside its range of 6, so the drop is accepted.
    flag.transform().SetPosition({0, 0, -5});
    ASSERT_TRUE(flag.Drop());
    // The fight may have killed a soldier since the refill, so the dead are left out of the check.
    for (const auto& ref : barracks.Soldiers)
        if (!ref->isDead) {
            EXPECT_TRUE(Within(ref->transform().position(), {0, 0, -5}, 1.0f));
        }
}

}  // namespace
}  // namespace UnitTest
