/*
 * Drives single monsters through taking their numbers from a row, carrying a health bar, walking a
 * lane, being blocked, dying and being released. Spawn starts the monster at once, so the statuses
 * it depends on are set first; most cases then move it by hand with OnFrameUpdate and SetDamage,
 * which lets step counts and damage be worked out from the test rows. Destruction waits for
 * FlushDestroyed, and a Ref taken beforehand tells whether the object outlived it. The last case
 * renders a whole frame offscreen and checks its pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <algorithm>

#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/data/GameConst.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "tests/units/base/UnitProbe.hpp"
#include "tests/units/monsters/EnemyFixture.hpp"

namespace UnitTest {
namespace {

using GameLogic::Data::BuffType;
using GameLogic::Data::GameConst;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Enemy;

// Two units along x: at the walker's 0.1 per step, about 20 steps from end to end. The second
// number of a lane point is world z.
const std::vector<engine::Vector2> kLane{{0, 0}, {1, 0}, {2, 0}};

// Normalising a zero direction can give NaN, so each component is tested for NaN and infinity.
bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Steps `enemy` until it has left the battle, at most `limit` steps; returns the steps taken.
int StepUntilGone(Enemy& enemy, int limit = 1000) {
    // The limit ends the loop for a monster that gets stuck; the caller then sees `limit` as the
    // count.
    int steps = 0;
    while (!enemy.isDead && steps < limit) {
        enemy.OnFrameUpdate();
        ++steps;
    }
    return steps;
}

using EnemyTest = EnemyFixture;

TEST_F(EnemyTest, AMonsterTakesItsNumbersFromItsRowAndTheGlobalStatuses) {
    // Both statuses must be in place before Spawn starts the monsters. Armour 30 * 0.75 = 22.5 and
    // magic armour 10 * 0.75 = 7.5 lose their fractions; the boss gets 1000 * 0.8 = 800, while the
    // walker's 60 shows that the boss status passes it by.
    GameGlobalData::SetStatus(BuffType::MonsterDefenseDecrease, 0.25f);
    GameGlobalData::SetStatus(BuffType::BossHpDecrease, 0.2f);
    Enemy& walker = Spawn(1001, kLane);
    Enemy& boss = Spawn(1003, kLane, true);

    EXPECT_EQ(walker.hp(), 60.0);
    EXPECT_EQ(walker.maxHp, 60.0);
    EXPECT_EQ(boss.hp(), 800.0);
    EXPECT_EQ(boss.maxHp, 800.0);
    EXPECT_EQ(walker.defense, 22);  // 22.5 truncated
    EXPECT_EQ(walker.magicDefense, 7);
    // The row's 3 is per second; at 30 steps a second that is 0.1 per step.
    EXPECT_FLOAT_EQ(walker.speed(), 0.1f);
    EXPECT_FLOAT_EQ(walker.agent()->speed, 0.1f);
    EXPECT_EQ(walker.attackTime, 12);
    // One frame before the hit frame of 12.
    EXPECT_EQ(walker.attackDodgeTime, 11);
    EXPECT_EQ(walker.attackInterval, 30);
    EXPECT_EQ(walker.WuXingID, 5);
    EXPECT_EQ(walker.costLife, 2);
    EXPECT_EQ(walker._currentState, GameConst::EntityState_Walk);

    // A speed change reaches the walker at once.
    walker.set_speed(0.25f);
    EXPECT_FLOAT_EQ(walker.agent()->speed, 0.25f);
}

TEST_F(EnemyTest, TheHealthBarStandsOverTheModelAndShowsTheShareOfHealthLeft) {
    Enemy& enemy = Spawn(1001, kLane);
    GameLogic::Map::Unit::HpMpBar* bar = enemy.bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject().name(), "hpbar");
    EXPECT_EQ(bar->transform().parent(), &enemy.transform());
    // Over the head: body 0 to 1 high, head 1 to 1.5 over x 0 to 0.5, so the model spans
    // x -0.5 to 0.5 and its top is 1.5.
    EXPECT_NEAR(bar->transform().position().y, 1.51f, 1e-4f);
    // The head reaches x 0.5, no further than the body, so it does not pull the bar sideways.
    EXPECT_NEAR(bar->transform().position().x, 0.0f, 1e-4f);
    ASSERT_TRUE(bar->hpT);
    EXPECT_FLOAT_EQ(bar->hpT->localScale().x, 1.0f);

    enemy.SetDamage(30.0, 0, 0);  // armour 30: 21 of 60 taken
    EXPECT_FLOAT_EQ(bar->hpT->localScale().x, 39.0f / 60.0f);
    // Kind 3 ignores armour. 500 is far more than the 39 left, and the bar must stop at 0 rather
    // than take a negative scale.
    enemy.SetDamage(500.0, 3, 0);
    EXPECT_FLOAT_EQ(bar->hpT->localScale().x, 0.0f);
}

TEST_F(EnemyTest, AMonsterThatWalksItsLaneToTheEndCostsLivesAndPaysNoGold) {
    // With a lantern bonus set, the 0 gold below has to come from the escape.
    GameGlobalData::SetStatus(BuffType::HongYunDengLong, 0.5f);
    Enemy& enemy = Spawn(1001, kLane);
    const engine::Ref<Enemy> ref = &enemy;
    const int steps = StepUntilGone(enemy);
    // 2 units / 0.1 = 20 steps, with a margin of two for reaching the first and last points.
    EXPECT_GE(steps, 20);
    EXPECT_LE(steps, 22);
    EXPECT_EQ(level->life, 18);
    EXPECT_TRUE(enemy.escaped());
    EXPECT_EQ(enemy.getDeadGold(), 0);
    EXPECT_NEAR(enemy.transform().position().x, 2.0f, 1e-4f);

    // Kept, hidden, for the level to read and drop.
    world.FlushDestroyed();
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->gameObject().activeSelf());
    ref->DestroyObject();
    world.FlushDestroyed();
    EXPECT_FALSE(ref);
}

TEST_F(EnemyTest, ADeadMonsterThatNoLevelDropsGoesWithItsLevel) {
    Enemy& kept = Spawn(1001, kLane);
    const engine::Ref<Enemy> ref = &kept;
    kept.SetDamage(1000.0, 3, 0);
    world.FlushDestroyed();
    ASSERT_TRUE(ref);
    // The monster outlived its own death because its level still held it; destroying the level has
    // to take it along.
    world.Destroy(level->gameObject());
    world.FlushDestroyed();
    EXPECT_FALSE(ref);

    // A level on its way out releasing its monsters.
    level = &world.CreateGameObject("level2").AddComponent<GameLogic::Game::Level>();
    // Spawn stores `level` in the monster, so the pointer has to name a live level again before
    // this call.
    Enemy& released = Spawn(1001, kLane);
    const engine::Ref<Enemy> last = &released;
    world.Destroy(level->gameObject());
    // The level is already queued for destruction, so the monster cannot wait for it to do the
    // dropping.
    released.DestroySelf();
    world.FlushDestroyed();
    EXPECT_FALSE(last);

    // Spawn now leaves currentLevel null, and the killed monster has to remove itself.
    level = nullptr;
    Enemy& alone = Spawn(1001, kLane);
    const engine::Ref<Enemy> loose = &alone;
    alone.SetDamage(1000.0, 3, 0);
    world.FlushDestroyed();
    EXPECT_FALSE(loose) << "nobody would drop a monster outside a level";
}

TEST_F(EnemyTest, AKilledMonsterPaysItsGoldWithTheLanternAndKeepsWhatTheLevelReads) {
    struct Case {
        float lantern;
        std::int32_t gold;
    };
    // Gold is 5 * (1 + lantern), so 0.5 gives 7.5, paid as 8. Applied the same way, -1 would pay
    // nothing; the plain 5 shows it is ignored.
    for (const Case c : {Case{0.0f, 5}, Case{-1.0f, 5}, Case{0.5f, 8}}) {
        SCOPED_TRACE(c.lantern);
        GameGlobalData::SetStatus(BuffType::HongYunDengLong, c.lantern);
        Enemy& enemy = Spawn(1001, kLane);
        const engine::Ref<Enemy> ref = &enemy;
        enemy.OnFrameUpdate();
        enemy.SetDamage(1000.0, 3, 0);
        ASSERT_TRUE(enemy.isDead);
        // Pending destructions run first, so the values below are read from a monster that was
        // really kept.
        world.FlushDestroyed();
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->getDeadGold(), c.gold);
        EXPECT_EQ(ref->id, 1001);
        EXPECT_EQ(ref->WuXingID, 5);
        EXPECT_FALSE(ref->escaped());
        EXPECT_EQ(level->life, 20);
        ref->OnFrameUpdate();  // the dead are not stepped
        EXPECT_EQ(level->life, 20);
    }
}

TEST_F(EnemyTest, AMonsterOnItsFirstPointTurnsOnlyTowardWhereItGoes) {
    Enemy& enemy = Spawn(1001, {{0, 0}, {0, 4}});
    const engine::Quaternion before = enemy.transform().rotation();
    enemy.OnFrameUpdate();  // stands on point 0: no direction yet
    EXPECT_TRUE(Finite(enemy.transform().rotation()));
    EXPECT_EQ(enemy.transform().rotation(), before);
    for (int i = 0; i < 5; ++i)
        enemy.OnFrameUpdate();
    EXPECT_TRUE(Finite(enemy.transform().rotation()));
    EXPECT_NEAR(enemy.transform().forward().z, 1.0f, 1e-4f);
    // Five steps of 0.1 after the one spent on point 0.
    EXPECT_NEAR(enemy.transform().position().z, 0.5f, 1e-4f);
}

TEST_F(EnemyTest, ABlockedMonsterWalksAtItsBlockerFightsItAndResumesItsLaneWhenItDies) {
    Enemy& enemy = Spawn(1001, {{0, 0}, {10, 0}});
    engine::GameObject& soldierObject = world.CreateGameObject("soldier");
    ProbeUnit& soldier = soldierObject.AddComponent<ProbeUnit>();
    soldier.maxHp = 8.0;
    soldier.set_hp(8.0);
    soldier.bodySize = 0.5f;
    soldierObject.transform().SetPosition({0, 0, 3});
    world.FlushStarts();

    enemy.Block(soldier);  // distance 3, reach 2: walks straight at it
    ASSERT_EQ(enemy._currentState, GameConst::EntityState_Walk);
    int steps = 0;
    // Bounded so that a monster that fails to close in ends in a failed state check. Its lane runs
    // along x, so x staying 0 shows it has left the lane for the blocker.
    while (enemy._currentState == GameConst::EntityState_Walk && steps < 100) {
        enemy.OnFrameUpdate();
        ++steps;
        EXPECT_FLOAT_EQ(enemy.transform().position().y, 0.0f);
        EXPECT_FLOAT_EQ(enemy.transform().position().x, 0.0f);
    }
    EXPECT_EQ(enemy._currentState, GameConst::EntityState_Idel);
    // From 3 away to within a reach of 2 is about z = 1; the tolerance allows for one step of 0.1.
    EXPECT_NEAR(enemy.transform().position().z, 1.1f, 0.11f);
    enemy.OnFrameUpdate();
    EXPECT_EQ(enemy._currentState, GameConst::EntityState_Attack);

    // Two hits of 3 to 5 (earth on metal: +1 relation) kill the soldier of 8.
    for (int i = 0; i < 200 && !soldier.isDead; ++i)
        enemy.OnFrameUpdate();
    ASSERT_TRUE(soldier.isDead);
    // A few steps for it to notice the death and go back to walking.
    for (int i = 0; i < 3; ++i)
        enemy.OnFrameUpdate();
    EXPECT_EQ(enemy._currentState, GameConst::EntityState_Walk);
    // Back to the nearest lane point (point 0: it has not passed between 0 and 1), then on.
    const float z = enemy.transform().position().z;
    enemy.OnFrameUpdate();
    EXPECT_LT(enemy.transform().position().z, z);
    // Roughly ten of these steps cover the unit or so back to point 0, and the rest carry it past
    // x 0.5.
    for (int i = 0; i < 20; ++i)
        enemy.OnFrameUpdate();
    EXPECT_GT(enemy.transform().position().x, 0.5f);
}

// Draws three monsters from above and behind, as the battle camera sees them, and leaves the
// picture in the build tree: each bar stands over its model, red for the health left and dark
// for the rest.
TEST_F(EnemyTest, TheBattleCameraSeesEachBarOverItsMonsterFilledToItsHealth) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    // Declared before the backend, so the GL context exists when the backend is made and, as
    // locals are destroyed in reverse order, outlives it.
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok())
        GTEST_SKIP() << gl.error();
    engine::RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    auto backend = wx_test::PreservingBackend();
    ASSERT_NE(backend, nullptr);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition({0.0f, 9.0f, -7.0f});
    eye.transform().LookAt({0.0f, 0.0f, 0.5f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40.0f);

    std::vector<Enemy*> monsters;
    for (int i = 0; i < 3; ++i) {
        const float x = -2.5f + 2.5f * static_cast<float>(i);
        monsters.push_back(&Spawn(1001, {{x, 0}, {x, 10}}));
    }
    monsters[1]->SetDamage(30.0, 3, 0);  // half
    monsters[2]->SetDamage(45.0, 3, 0);  // a quarter left
    clock.Advance(1.0f / 30.0f);
    world.Frame(1.0f / 30.0f);
    scene.Render(*backend);
    const wx_test::Frame frame = wx_test::ReadFrame(*backend);
    // Projects a world point through the same camera that drew the frame and reads the pixel
    // there.
    const auto pixel = [&](const engine::Vector3& at) {
        const engine::Vector3 s = camera.WorldToScreenPoint(at);
        return frame.AtClamped(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    for (Enemy* monster : monsters) {
        // The red part shrinks toward its left end, so a point 0.1 right of its origin is still
        // red on the bar at a quarter.
        const auto left = pixel(monster->bar()->hpT->position() + engine::Vector3(0.1f, 0, 0));
        EXPECT_GT(left.r, left.g + 80) << "red health on the left of every bar";
    }
    const auto rightEnd = [&](Enemy* monster) {
        // In the bar's own space, 0.4 right of its middle: covered by red when full, uncovered at
        // 15 of 60.
        return pixel(monster->bar()->transform().TransformPoint({0.4f, 0.25f, 0}));
    };
    const auto full = rightEnd(monsters[0]);
    const auto spent = rightEnd(monsters[2]);
    EXPECT_GT(full.r, full.g + 80) << "a full bar is red to its right end";
    EXPECT_LT(spent.r, 80) << "a spent bar is dark at its right end";
#ifdef WX_TEST_OUTPUT_DIR
    // The colour checks are EXPECTs, so a failed one still leaves the picture to look at.
    engine::SaveScreenshot(*backend, WX_TEST_OUTPUT_DIR "/monster_bars.png");
#endif
}

}  // namespace
}  // namespace UnitTest
