// Projectiles as a battle launches them: taken from the effect pool by their path, placed,
// filled, played and stepped by the effect manager until it gives them back to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/base/UnitProbe.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectB1RobotFire.hpp"
#include "units/effects/EffectFeiLongPenHuo.hpp"
#include "units/effects/EffectFireLine.hpp"
#include "units/effects/EffectFireLineA.hpp"
#include "units/effects/EffectThornsSkillA.hpp"

namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::BaseEffect;
using GameLogic::Map::Unit::BaseEffectGuangQiu;
using GameLogic::Map::Unit::EffectB1RobotFire;
using GameLogic::Map::Unit::EffectFeiLongPenHuo;
using GameLogic::Map::Unit::EffectFireLine;
using GameLogic::Map::Unit::EffectFireLineA;
using GameLogic::Map::Unit::EffectGuangShu;
using GameLogic::Map::Unit::EffectShuiPao;
using GameLogic::Map::Unit::EffectThornsSkillA;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::HitCallBack;
using UnitTest::ProbeUnit;

// Each path is the pool key, the name of the object made for it, the key in made and the value
// written to the effect's path.
const std::string kArrow = "assets/gamelogic/res/prefabs/effect/arrow.prefab";
const std::string kBubble = "assets/gamelogic/res/prefabs/effect/towerEffect/shuipao.prefab";
const std::string kBeam = "assets/gamelogic/res/prefabs/effect/jiguang.prefab";
const std::string kRobotShot = "assets/gamelogic/res/prefabs/effect/B1RobotEffect.prefab";
const std::string kFireLine = "assets/gamelogic/res/prefabs/effect/towerEffect/fireLine.prefab";
const std::string kAcid = "assets/gamelogic/res/prefabs/effect/towerEffect/tuxi.prefab";
const std::string kBreath = "assets/gamelogic/res/prefabs/effect/feilongpenhuo.prefab";
const std::string kThorn = "assets/gamelogic/res/prefabs/effect/towerEffect/thorns.prefab";

// A skill as far as a thorn sees it: something the thorn calls back on, which may be freed.
class ProbeSkill final : public engine::Behaviour {
public:
    // Filled by the callback the thorn test hands out, one entry per call and in call order, so a
    // repeated call would show as a second entry.
    std::vector<GameEntity*> hits;
};

// Launches effects and drives them step by step. Take gets an object from the pool or makes one,
// Shoot fills, plays and registers it, and StepsUntilReleased runs the manager until it lets the
// effect go. The manager and the pool are reached through static calls, so whatever they hold
// would outlive a test if it were not reset around each one.
class ProjectileTest : public UnitTest::UnitWorld {
protected:
    void SetUp() override { EffectManager::ResetForTests(); }
    void TearDown() override {
        // The manager is emptied before the pool, so no effect is still registered when the pooled
        // objects are cleared.
        EffectManager::ResetForTests();
        EffectPool::clear();
    }

    // The pool's object for `path`, or a new one when it holds none, as the template would make.
    template <class T>
    T& Take(const std::string& path) {
        // Asking for the count first keeps an empty pool out of getEffect; that case makes a new
        // object below.
        if (EffectPool::PooledCount(path) > 0) {
            engine::GameObject& object = EffectPool::getEffect(path);
            // A released object comes back inactive, so it has to be switched on before it is
            // played again.
            object.SetActive(true);
            // The component is dereferenced unchecked, so within one test a path must be taken
            // with the same T that first made its object.
            return *object.GetComponent<T>();
        }
        // Only new objects are counted, not reuses. Once every effect has ended, the pool should
        // hold exactly this many for the path.
        ++made[path];
        return world.CreateGameObject(path).AddComponent<T>();
    }

    // Fills every field the tests vary, because a pooled object still carries the values of its
    // last flight. Play comes after the fields and before registration, so lifeFrameTime can be
    // read from the returned shot at once. Tests may still change delay or back on it, as long as
    // they do so before the first step.
    template <class T = BaseEffectGuangQiu>
    T& Shoot(const std::string& path, ProbeUnit& from, ProbeUnit& at, double damage, float speed = 0.5f) {
        T& shot = Take<T>(path);
        shot.transform().SetPosition(from.transform().position());
        shot.enemy = &at;
        shot.self = &from;
        shot.path = path;
        shot.damage = damage;
        shot.damageType = GameEntity::kDamageTrue;
        shot.speed = speed;
        shot.delay = 0;
        // Without this reset, a reused arrow whose last launch asked for a knock-back could push
        // its next target too.
        shot.back = false;
        shot.Play();
        EffectManager::addEffect(shot);
        return shot;
    }

    // This kind names its victim target instead of enemy, so Shoot cannot fill it. The shot is
    // also flown to its end here, and its damage has landed when the call returns.
    void EffectRobotShot(ProbeUnit& from, ProbeUnit& at, double damage) {
        EffectB1RobotFire& shot = Take<EffectB1RobotFire>(kRobotShot);
        shot.transform().SetPosition(from.transform().position());
        shot.target = &at;
        shot.self = &from;
        shot.path = kRobotShot;
        shot.damage = damage;
        shot.damageType = GameEntity::kDamageTrue;
        shot.Play();
        EffectManager::addEffect(shot);
        StepsUntilReleased(shot);
    }

    // Steps the manager until `effect` has left it; the number of steps taken.
    int StepsUntilReleased(GameLogic::Map::Unit::IEffect& effect, int limit = 10000) {
        // Steps the whole manager, so other registered effects advance too. An effect that is not
        // registered gives 0. One that never ends gives limit instead of hanging the test, which
        // is why some callers check that the result stays below their limit.
        int steps = 0;
        while (EffectManager::isRegistered(effect) && steps < limit) {
            EffectManager::OnFrameUpdate();
            ++steps;
        }
        return steps;
    }

    // The default of 1000 health lets a unit outlive the hits of most tests here; a test about a
    // lethal hit passes less.
    ProbeUnit& UnitAt(const std::string& name, engine::Vector3 at, double hp = 1000.0) {
        ProbeUnit& unit = MakeUnit(name, hp);
        unit.transform().SetPosition(at);
        return unit;
    }

    // Objects created by Take, by path. Reused objects do not raise the number.
    std::map<std::string, int> made;
};

TEST_F(ProjectileTest, EachHomingKindReachesItsTargetAndDamagesItThroughTheDamageIntake) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    ProbeUnit& monster = UnitAt("monster", {10, 0, 0});
    BaseEffectGuangQiu& arrow = Shoot(kArrow, tower, monster, 40.0);
    EXPECT_EQ(arrow.lifeFrameTime(), 20);  // trunc(10 / 0.5)
    EXPECT_EQ(StepsUntilReleased(arrow), 20);
    // Launched after the arrow has been released, so the hits arrive one at a time and their order
    // can be compared.
    EffectShuiPao& bubble = Shoot<EffectShuiPao>(kBubble, tower, monster, 25.0);
    StepsUntilReleased(bubble);

    EffectRobotShot(tower, monster, 15.0);
    EXPECT_EQ(monster.hits, (std::vector<double>{40.0, 25.0, 15.0}));
    // 1000 - 40 - 25 - 15 = 920, so each hit was taken from health exactly once.
    EXPECT_EQ(monster.hp(), 920.0);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    for (const std::string& path : {kArrow, kBubble, kRobotShot})
        EXPECT_EQ(EffectPool::PooledCount(path), 1u) << path;
}

TEST_F(ProjectileTest, ABeamDrawsOneUnitTowardsItsTargetAsItFliesAndDamagesOnArrival) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});

    ProbeUnit& monster = UnitAt("monster", {0, 0, 4});
    EffectGuangShu& beam = Take<EffectGuangShu>(kBeam);
    // The line must be in place before Play, because its two points are checked below before any
    // step has run.
    beam.lr = &beam.gameObject().AddComponent<engine::LineRenderer>();
    beam.transform().SetPosition({0, 0, 0});
    beam.enemy = &monster;
    beam.self = &tower;
    beam.path = kBeam;
    beam.damage = 30.0;
    beam.back = true;  // a beam never pushes
    beam.Play();
    EffectManager::addEffect(beam);
    // 4 units at 0.5 a step make 8 steps.
    EXPECT_EQ(beam.lifeFrameTime(), 8);
    EXPECT_EQ(beam.lr->positions(), (std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 1}}));
    EffectManager::OnFrameUpdate();
    // One step moves both ends by 0.5, so the drawn length stays at one unit.
    EXPECT_EQ(beam.lr->positions(), (std::vector<engine::Vector3>{{0, 0, 0.5f}, {0, 0, 1.5f}}));
    // With the step above, seven have run and the beam starts at z 3.5. A full unit would reach
    // 4.5, past the monster at 4, so the far end has to be cut to 4.
    for (int i = 0; i < 6; ++i)
        EffectManager::OnFrameUpdate();
    // Nearer than a beam's length: the line ends on the target.
    EXPECT_EQ(beam.lr->positions().back(), engine::Vector3(0, 0, 4));
    EXPECT_EQ(StepsUntilReleased(beam), 1);
    EXPECT_EQ(monster.hits, std::vector<double>{30.0});
    // Compared exactly: although back was set, the hit must not shift the target at all.
    EXPECT_EQ(monster.transform().position(), engine::Vector3(0, 0, 4));
}

TEST_F(ProjectileTest, AShotFollowsAMovingTargetAndHitsWhereverItIsWhenItsLifeRunsOut) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    ProbeUnit& monster = UnitAt("monster", {2, 0, 0});
    BaseEffectGuangQiu& arrow = Shoot(kArrow, tower, monster, 10.0);
    ASSERT_EQ(arrow.lifeFrameTime(), 4);
    int steps = 0;
    // Stepped by hand because the target has to move before every step. It ends at (2, 0, 4),
    // farther away than at launch, yet the life of 4 fixed by the first distance (2 / 0.5) still
    // decides when the hit lands.
    while (EffectManager::isRegistered(arrow)) {
        monster.transform().SetPosition(monster.transform().position() + engine::Vector3(0, 0, 1));
        EffectManager::OnFrameUpdate();
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(monster.hits, std::vector<double>{10.0});
    EXPECT_GT(arrow.transform().position().z, 1.0f);  // it turned after the target
}

TEST_F(ProjectileTest, EveryShotEndsHoweverCloseOrSlowItIsLaunched) {
    struct Case {
        const char* what;
        engine::Vector3 target;
        float speed;
    };
    // Each row breaks the plain division of distance by speed: 0 / 0.5 gives 0, 0.2 / 0.5
    // truncates to 0, a speed of 0 cannot divide and -1 gives a negative life. All four must come
    // out as one step with a hit.
    const Case cases[] = {
        {"on its target", {0, 0, 0}, 0.5f},
        {"closer than a step", {0.2f, 0, 0}, 0.5f},
        {"with no speed", {5, 0, 0}, 0.0f},
        {"with a negative speed", {5, 0, 0}, -1.0f},
    };
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new monster for each case, so its hits list holds this case's damage alone, while the
        // arrow itself is reused from the pool from the second case on.
        ProbeUnit& monster = UnitAt("monster", c.target);
        BaseEffectGuangQiu& arrow = Shoot(kArrow, tower, monster, 7.0, c.speed);
        EXPECT_GE(arrow.lifeFrameTime(), 1);
        // A limit of 100 keeps a shot that never ends from blocking the remaining cases.
        EXPECT_EQ(StepsUntilReleased(arrow, 100), 1);
        EXPECT_EQ(monster.hits, std::vector<double>{7.0});
    }
}

TEST_F(ProjectileTest, AWaitingShotStandsStillForItsDelayAndCountsItsLifeAfter) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    ProbeUnit& monster = UnitAt("monster", {2, 0, 0});
    BaseEffectGuangQiu& bullet = Shoot(kArrow, tower, monster, 5.0);
    // Set after Play but before the first step, so the shot already has its life of 4 when the
    // waiting begins.
    bullet.delay = 6;
    for (int i = 0; i < 6; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(bullet.transform().position(), engine::Vector3(0, 0, 0));
    // 2 / 0.5 = 4 steps remain after the 6 of waiting, ten in all, so the delay takes nothing from
    // the life.
    EXPECT_EQ(StepsUntilReleased(bullet), 4);
    EXPECT_EQ(monster.hits, std::vector<double>{5.0});
}

TEST_F(ProjectileTest, AShotWhoseTargetIsGoneFliesToItsLastPlaceAndEndsThereWithoutAHit) {
    struct Case {
        const char* what;
        // False leaves a dead unit whose object still exists; true removes the object itself, so
        // the shot has nothing left to ask for a position.
        bool destroyObject;
    };
    for (const Case c : {Case{"killed", false}, Case{"removed and destroyed", true}}) {
        SCOPED_TRACE(c.what);
        ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
        ProbeUnit& monster = UnitAt("monster", {10, 0, 0});
        BaseEffectGuangQiu& arrow = Shoot(kArrow, tower, monster, 40.0);
        for (int i = 0; i < 4; ++i) {
            // The target drifts 0.25 a step, to (10, 0, 1) after four. The shot must therefore end
            // at the last place seen, not at the one it was launched towards.
            monster.transform().SetPosition(monster.transform().position() + engine::Vector3(0, 0, 0.25f));
            EffectManager::OnFrameUpdate();
        }
        // Copied while the monster still exists, because in the second case its transform is gone
        // before the comparison.
        const engine::Vector3 last = monster.transform().position();
        if (c.destroyObject) {
            monster.DestroySelf();
            monster.DestroyObject();
            // Carries out the destruction now, so the arrow's next step already meets a missing
            // target.
            world.FlushDestroyed();
        } else {
            monster.SetDead();
        }
        const int steps = StepsUntilReleased(arrow, 100);
        EXPECT_LT(steps, 100);
        EXPECT_LT((arrow.transform().position() - last).magnitude(), 1e-4f);
        EXPECT_FALSE(arrow.gameObject().activeSelf());
        // In the other case the monster has been destroyed, and reading its hits would touch freed
        // memory.
        if (!c.destroyObject) {
            EXPECT_TRUE(monster.hits.empty());
        }
    }
}

TEST_F(ProjectileTest, AKnockBackPushesASurvivorThreeUnitsBackOverThirtyLogicStepsOnly) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    ProbeUnit& monster = UnitAt("monster", {1, 0, 0});
    // Facing the tower at the origin makes backwards the +x direction, so the push should lead
    // from x = 1 to x = 4.
    monster.transform().LookAt({0, 0, 0});  // walking towards the tower
    BaseEffectGuangQiu& arrow = Shoot(kArrow, tower, monster, 10.0);
    arrow.back = true;
    // 1 unit at 0.5 a step takes two steps, so the hit lands in the second and the push is still
    // to come.
    EffectManager::OnFrameUpdate();
    EffectManager::OnFrameUpdate();  // arrives
    EXPECT_EQ(monster.hits, std::vector<double>{10.0});
    // The request is cleared once the push has begun, so one hit starts only one push. The arrow
    // stays registered meanwhile, because its own steps move the monster.
    EXPECT_FALSE(arrow.back);
    EXPECT_TRUE(arrow.knockingBack());
    // Rendered time alone moves nothing: the push belongs to the logic steps.
    world.Frame(1.0f);
    EXPECT_NEAR(monster.transform().position().x, 1.0f, 1e-4f);
    StepsUntilReleased(arrow);
    EXPECT_NEAR(monster.transform().position().x, 4.0f, 1e-3f);
    // Still one entry: the steps spent pushing do not deal the damage again.
    EXPECT_EQ(monster.hits, std::vector<double>{10.0});

    // A hit that kills pushes nothing.
    ProbeUnit& weak = UnitAt("weak", {1, 0, 0}, 5.0);
    // 10 damage against 5 health kills on arrival, so the weak unit must still stand at x = 1
    // after the release.
    BaseEffectGuangQiu& fatal = Shoot(kArrow, tower, weak, 10.0);
    fatal.back = true;
    StepsUntilReleased(fatal);
    EXPECT_TRUE(weak.isDead);
    EXPECT_NEAR(weak.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(ProjectileTest, AFireLineReachesItsTargetWithItsHeadFirstAndBurnsItAtTheEndOfItsLife) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    // Launches one flame from the tower. The line renderer is added only when the object has none,
    // since the second launch gets the same object back with its renderer attached.
    auto launch = [&](ProbeUnit& at) -> EffectFireLine& {
        EffectFireLine& line = Take<EffectFireLine>(kFireLine);
        if (!line.lr)
            line.lr = &line.gameObject().AddComponent<engine::LineRenderer>();
        line.transform().SetPosition(tower.transform().position());
        line.enemy = &at;
        line.self = &tower;
        line.path = kFireLine;
        line.damage = 50.0;
        line.Play();
        EffectManager::addEffect(line);
        return line;
    };
    ProbeUnit& monster = UnitAt("monster", {10, 0, 0});
    EffectFireLine& line = launch(monster);
    // The head covers the 10 units at one a step and the tail needs ten more steps to follow,
    // which makes 20.
    EXPECT_EQ(line.lifeFrameTime, 20);
    for (int i = 0; i < 9; ++i)
        EffectManager::OnFrameUpdate();
    // One step short of arrival; the next one puts the head exactly on the target.
    EXPECT_NEAR(line.head().x, 9.0f, 1e-4f);
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(line.head(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(line.lr->positions().back(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(line.transform().position(), engine::Vector3(0, 0, 0));  // the line, not the object, moves
    // The head touching the target deals nothing yet.
    EXPECT_TRUE(monster.hits.empty());
    EXPECT_EQ(StepsUntilReleased(line), 10);  // the damage lands in step 20
    EXPECT_EQ(monster.hits, std::vector<double>{50.0});
    EXPECT_EQ(line.tail(), engine::Vector3(10, 0, 0));

    // A target killed under the flame puts it out without a hit.
    EffectFireLine& again = launch(monster);
    EXPECT_EQ(&again, &line);  // the pool's object, played afresh
    EffectManager::OnFrameUpdate();
    monster.SetDead();
    EXPECT_EQ(StepsUntilReleased(again), 1);
    // Still only the hit from the first flight.
    EXPECT_EQ(monster.hits.size(), 1u);
    EXPECT_EQ(EffectPool::PooledCount(kFireLine), 1u);
}

TEST_F(ProjectileTest, AStreamFollowsItsTargetAndDamagesItAtTheEndOfItsLifeOrGoesOutWithIt) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    ProbeUnit& monster = UnitAt("monster", {6, 0, 0});
    EffectFireLineA& acid = Take<EffectFireLineA>(kAcid);
    // The particle system is attached before Play, since the breath's startSpeed is checked below
    // without a step having run.
    acid.ps = &acid.gameObject().AddComponent<engine::ParticleSystem>();
    acid.enemy = &monster;
    acid.self = &tower;
    acid.path = kAcid;
    acid.damage = 12.0;
    acid.Play();
    EffectManager::addEffect(acid);
    EffectFeiLongPenHuo& breath = Take<EffectFeiLongPenHuo>(kBreath);
    breath.ps = &breath.gameObject().AddComponent<engine::ParticleSystem>();
    breath.target = &monster;
    breath.self = &tower;
    breath.path = kBreath;
    breath.damage = 20.0;
    breath.Play();
    EffectManager::addEffect(breath);
    // The particle speed equals the distance to the target: 6 here, and 3 after the target has
    // moved to (0, 0, 3).
    EXPECT_FLOAT_EQ(breath.ps->startSpeed, 6.0f);
    // Stops one step before the breath's life ends, to show that the damage comes in the last step
    // and not along the way.
    for (int i = 0; i < 29; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_TRUE(monster.hits.empty());
    monster.transform().SetPosition({0, 0, 3});
    EffectManager::OnFrameUpdate();  // the breath's 30th step
    EXPECT_EQ(monster.hits, std::vector<double>{20.0});
    EXPECT_FLOAT_EQ(breath.ps->startSpeed, 3.0f);
    EXPECT_NEAR(acid.transform().forward().z, 1.0f, 1e-4f);  // turned to the target
    EXPECT_GE(acid.ps->startSpeed, 1.0f);
    EXPECT_LE(acid.ps->startSpeed, 3.0f);
    // 30 steps have already run, so the acid lives for 60, twice as long as the breath.
    EXPECT_EQ(StepsUntilReleased(acid), 30);
    EXPECT_EQ(monster.hits, (std::vector<double>{20.0, 12.0}));

    // Both go out with a target that dies under them.
    EffectFireLineA& again = Take<EffectFireLineA>(kAcid);
    // Only the target and the path are filled again: the pooled object keeps its particle system,
    // shooter and damage from the first launch.
    again.enemy = &monster;
    again.path = kAcid;
    again.Play();
    EffectManager::addEffect(again);
    EffectFeiLongPenHuo& breathAgain = Take<EffectFeiLongPenHuo>(kBreath);
    breathAgain.target = &monster;
    breathAgain.path = kBreath;
    breathAgain.Play();
    EffectManager::addEffect(breathAgain);
    EffectManager::OnFrameUpdate();
    monster.SetDead();
    EffectManager::OnFrameUpdate();
    // One step after the death both streams have left the manager, and the hits stay at the two of
    // the first round.
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    EXPECT_EQ(monster.hits.size(), 2u);
}

TEST_F(ProjectileTest, AThornCallsItsSkillBackOnlyWhileBothTheSkillAndTheTargetLive) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    int calls = 0;
    // Launches a thorn whose hit is reported to the given skill. The lambda writes through a raw
    // pointer, so it must not run once that skill is destroyed. The skill is also passed to
    // HitCallBack beside the lambda, and calls lives in the test, so it can be read after the
    // skill is gone.
    auto launch = [&](ProbeUnit& at, ProbeSkill* skill) -> EffectThornsSkillA& {
        EffectThornsSkillA& thorn = Take<EffectThornsSkillA>(kThorn);
        thorn.transform().SetPosition(tower.transform().position());
        thorn.target = &at;
        thorn.self = &tower;
        thorn.path = kThorn;
        thorn.attackCallBack = HitCallBack(skill, [skill, &calls](GameEntity* hit) {
            ++calls;
            skill->hits.push_back(hit);
        });
        thorn.Play();
        EffectManager::addEffect(thorn);
        return thorn;
    };
    ProbeSkill& skill = world.CreateGameObject("skill").AddComponent<ProbeSkill>();
    ProbeUnit& monster = UnitAt("monster", {6, 0, 0});
    EffectThornsSkillA& thorn = launch(monster, &skill);
    // 6 units at one unit a frame.
    EXPECT_EQ(thorn.TotalFrame(), 6);
    EXPECT_EQ(StepsUntilReleased(thorn), 6);
    EXPECT_EQ(skill.hits, std::vector<GameEntity*>{&monster});

    // The target dies in flight: no call.
    launch(monster, &skill);
    EffectManager::OnFrameUpdate();
    monster.SetDead();
    // The second launch reuses the pooled thorn, so the first reference still names the one in
    // flight.
    StepsUntilReleased(thorn);
    EXPECT_EQ(skill.hits.size(), 1u);

    // The skill's tower is sold while the thorn flies: the hit is dropped, nothing is touched.
    ProbeSkill& sold = world.CreateGameObject("sold").AddComponent<ProbeSkill>();
    // A fresh target, because the monster above is dead and would end the flight for that reason
    // instead.
    ProbeUnit& other = UnitAt("other", {6, 0, 0});
    EffectThornsSkillA& late = launch(other, &sold);
    EffectManager::OnFrameUpdate();
    world.Destroy(sold.gameObject());
    // The skill has to be really gone while the thorn is in the air, and Destroy alone may leave
    // that until the flush.
    world.FlushDestroyed();
    EXPECT_LT(StepsUntilReleased(late, 100), 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other.hits.size(), 0u);  // a thorn deals nothing itself
    // Three launches shared one object.
    EXPECT_EQ(EffectPool::PooledCount(kThorn), 1u);
}

TEST_F(ProjectileTest, AnEffectWithNoLifeOfItsOwnStillEnds) {
    BaseEffect& effect = world.CreateGameObject("marker").AddComponent<BaseEffect>();
    effect.path = "assets/gamelogic/res/prefabs/effect/marker.prefab";
    effect.Play();
    EffectManager::addEffect(effect);
    // The limit lies 10 steps above the expected value, so an effect that lives too long gives a
    // larger number instead of stopping at the right one by chance.
    EXPECT_EQ(StepsUntilReleased(effect, BaseEffect::kLongestLife + 10), BaseEffect::kLongestLife);
}

TEST_F(ProjectileTest, APoolGetsBackEveryObjectItLentAfterABattleOfShots) {
    ProbeUnit& tower = UnitAt("tower", {0, 0, 0});
    std::vector<ProbeUnit*> monsters;
    // Eight targets at x = 3 to 10 and z = 0 to 2, so flights differ in length and overlap. With
    // 60 health and 2 damage a shot, each takes thirty hits to kill.
    for (int i = 0; i < 8; ++i)
        monsters.push_back(
            &UnitAt("monster" + std::to_string(i), {3.0f + i, 0, static_cast<float>(i % 3)}, 60.0));
    int launched = 0;
    for (int step = 0; step < 600; ++step) {
        if (step % 3 == 0) {
            for (ProbeUnit* monster : monsters) {
                if (monster->isDead)
                    continue;
                // Every third step fires at the first monster still alive. Those steps are
                // alternately even and odd, so bubbles and arrows take turns: a bubble at 0, an
                // arrow at 3.
                Shoot(step % 2 ? kArrow : kBubble, tower, *monster, 2.0);
                ++launched;
                break;
            }
            // Every ninth step adds a pushing arrow at the last monster, so knock-backs run among
            // the plain shots. These are not counted in launched.
            if (step % 9 == 0 && !monsters.back()->isDead)
                Shoot(kArrow, tower, *monsters.back(), 2.0).back = true;
        }
        // Survivors drift away by 0.02 a step, so shots have to follow moving targets.
        for (ProbeUnit* monster : monsters)
            if (!monster->isDead)
                monster->transform().SetPosition(monster->transform().position() +
                                                 engine::Vector3(0.02f, 0, 0));
        EffectManager::OnFrameUpdate();
    }
    // Firing has stopped. This lets the shots still in flight finish, with a bound so that a stuck
    // one fails the check below instead of looping forever.
    for (int i = 0; i < 1000 && EffectManager::effectCount() > 0; ++i)
        EffectManager::OnFrameUpdate();
    // Keeps the pool checks from passing merely because hardly anything was fired.
    EXPECT_GT(launched, 20);
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    for (const auto& [path, count] : made) {
        SCOPED_TRACE(path);
        EXPECT_EQ(EffectPool::PooledCount(path), static_cast<std::size_t>(count));
        EXPECT_LT(count, launched);  // objects were reused, not made per shot
    }
}

}  // namespace
