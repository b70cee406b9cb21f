// The towers' own projectiles against real monsters of a battle: the poison bottle, the arc
// shells and their splash, the flying sword, and the heal a tower sends to a soldier.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/effects/EffectFixture.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPoison.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::ArcShell;
using GameLogic::Map::Unit::CorrosionDebuff;
using GameLogic::Map::Unit::EffectAddHp;
using GameLogic::Map::Unit::EffectFeiJian;
using GameLogic::Map::Unit::EffectMissileTower;
using GameLogic::Map::Unit::EffectMissileTowerDaoDan;
using GameLogic::Map::Unit::EffectPaoDan;
using GameLogic::Map::Unit::EffectPoison;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::HitCallBack;
using GameLogic::Map::Unit::IEffect;

const std::string kPoison = "assets/gamelogic/res/prefab/effect/duyao.json";
const std::string kShell = "assets/gamelogic/res/prefab/effect/paodan.json";
const std::string kHeavyShell = "assets/gamelogic/res/prefab/effect/towerEffect/paodan1.json";
const std::string kMissile = "assets/gamelogic/res/prefab/effect/towerEffect/daodan.json";
const std::string kSword = "assets/gamelogic/res/prefab/effect/towerEffect/feijian.json";
const std::string kHeal = "assets/gamelogic/res/prefab/effect/huixue.json";

using TowerProjectileTest = EffectFixture;

// The bottle covers the 4 units in 8 steps. Magic defence works as a percentage, so a damage of 20
// against defence 10 arrives as 20 × (1 − 10 / 100) = 18. The corrosion amount travels on the
// bottle, and the debuff takes both that amount and its source from the bottle's fields.
TEST_F(TowerProjectileTest, APoisonBottleCorrodesASurvivorOnceWithItsShootersAmount) {
    ProbeUnit& tower = Tower();
    // Sets the fields before Play and registers the bottle afterwards. The values of delay and
    // back would show if a bottle used them: a wait of 5 would push the release past step 8, and a
    // push would move the monster off x = 4.
    auto poison = [&](GameEntity& at, double damage, double corrosion) -> EffectPoison& {
        EffectPoison& bottle = Take<EffectPoison>(kPoison);
        bottle.transform().SetPosition(tower.transform().position());
        bottle.enemy = &at;
        bottle.self = &tower;
        bottle.path = kPoison;
        bottle.damage = damage;
        bottle.damageType = GameEntity::kDamageMagic;
        bottle.CorrosionDamage = corrosion;
        bottle.delay = 5;    // a bottle never waits
        bottle.back = true;  // nor pushes
        bottle.Play();
        EffectManager::addEffect(bottle);
        return bottle;
    };
    Enemy& monster = MonsterAt(4);
    EXPECT_EQ(StepsUntilReleased(poison(monster, 20.0, 6.0)), 8);
    EXPECT_EQ(hits[&monster], std::vector<double>{18.0});  // magic defence 10
    // An assertion that ends the test is needed here, because front() on an empty list is
    // undefined and the cast result is dereferenced below.
    ASSERT_EQ(monster.buffs.list.size(), 1u);
    auto* corrosion = dynamic_cast<CorrosionDebuff*>(monster.buffs.list.front().get());
    ASSERT_NE(corrosion, nullptr);
    EXPECT_EQ(corrosion->damage, 6.0);
    EXPECT_EQ(corrosion->duration, 300);
    EXPECT_EQ(corrosion->attackIntervalFrame, 100);
    EXPECT_EQ(corrosion->self.Get(), &tower);
    EXPECT_NEAR(monster.transform().position().x, 4.0f, 1e-4f);

    // A second bottle hits but does not corrode again.
    StepsUntilReleased(poison(monster, 20.0, 9.0));
    EXPECT_EQ(hits[&monster].size(), 2u);
    ASSERT_EQ(monster.buffs.list.size(), 1u);
    // Comparing addresses proves that the first debuff object is still the one in the list, not a
    // new one built with the amount 9.
    EXPECT_EQ(corrosion, monster.buffs.list.front().get());

    // No corrosion without an amount, and none on a monster the hit kills.
    Enemy& clean = MonsterAt(0, 4);
    StepsUntilReleased(poison(clean, 20.0, 0.0));
    EXPECT_TRUE(clean.buffs.list.empty());
    // The corrosion amount is 6 again, so the missing debuff can only come from the death: a
    // damage of 5000 kills the monster, and the buff is not added to a dead unit.
    Enemy& doomed = MonsterAt(0, -4);
    StepsUntilReleased(poison(doomed, 5000.0, 6.0));
    EXPECT_TRUE(doomed.isDead);
    EXPECT_FALSE(doomed.buffs.hasBuff(EffectPoison::kCorrosionBuffId));
    // Four bottles were launched, yet one instance was made, because each is released to the pool
    // before the next Take asks for one.
    EXPECT_EQ(made[kPoison], 1);
}

// Splash falls off linearly over a radius of 3 and never drops below the splash damage passed to
// Lob, here 20. At 1.5 units it is 100 × (1 − 1.5 / 3) = 50, at 3.0 units it would be 0 and so
// becomes 20. Splash victims count half their defence of 30, which leaves 50 × 0.85 = 42.5 and 20
// × 0.85 = 17. The target itself takes the full 100 against its whole defence, which gives 70.
TEST_F(TowerProjectileTest, AShellLandsWhereItsTargetStoodAndSplashesTheMonstersInItsRadius) {
    ProbeUnit& tower = Tower();
    Enemy& target = MonsterAt(10);
    // Around the landing point (10, 0, 0): 3.0 and 1.5 units away inside, 3.01 outside.
    Enemy& edge = MonsterAt(13);
    Enemy& near = MonsterAt(10, 1.5f);
    Enemy& outside = MonsterAt(10, -3.01f);
    EffectPaoDan& shell = Lob<EffectPaoDan>(kShell, tower, target, 100.0, 20.0f);
    // Ten units at one unit a step make 10 flight steps, and the explosion adds 20 more, hence a
    // life of 30. The curve's control point lies a quarter of the way to the target, at a height
    // of half the distance.
    EXPECT_EQ(shell.moveFrame(), 10);
    EXPECT_EQ(shell.lifeFrameTime, 30);
    EXPECT_FLOAT_EQ(shell.speed, 1.0f);  // a shell always flies one unit a step
    EXPECT_EQ(shell.centerPos(), engine::Vector3(2.5f, 5.0f, 0.0f));

    // The target walks off after the launch; the shell still lands where it stood.
    target.transform().SetPosition({10, 0, 1});
    for (int i = 0; i < 10; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(shell.transform().position(), engine::Vector3(10, 0, 0));
    EXPECT_TRUE(shell.landed());
    // Landing and damage are separate moments: after 10 steps the shell lies on the ground but has
    // hurt nobody, and the hits come with the last step of the explosion.
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(StepsUntilReleased(shell), 20);  // the damage in step 30

    EXPECT_EQ(hits[&target], std::vector<double>{70.0});  // physical, defence 30
    EXPECT_EQ(hits[&edge], std::vector<double>{17.0});    // max(0, 20), half defence
    EXPECT_EQ(hits[&near], std::vector<double>{42.5});    // max(50, 20), half defence
    EXPECT_TRUE(hits[&outside].empty());
    EXPECT_EQ(EffectPool::PooledCount(kShell), 1u);
}

// A splash damage of 0 turns the splash off altogether; it is not just a floor of 0. The second
// monster stands 1 unit away, well inside the radius of 3, and would otherwise take a share of the
// 100.
TEST_F(TowerProjectileTest, WithoutSplashDamageAShellHitsItsTargetOnly) {
    ProbeUnit& tower = Tower();
    Enemy& target = MonsterAt(5);
    Enemy& beside = MonsterAt(5, 1);
    StepsUntilReleased(Lob<EffectPaoDan>(kShell, tower, target, 100.0, 0.0f));
    EXPECT_EQ(hits[&target], std::vector<double>{70.0});
    EXPECT_TRUE(hits[&beside].empty());
}

// The blast depends on a living target even for its splash. With a splash damage of 50 the
// neighbour 1 unit away would be hit if the shell went on to explode, but the shell is released in
// the first step after the death, without damage.
TEST_F(TowerProjectileTest, AShellWhoseTargetDiesBeforeTheBlastHitsNobody) {
    ProbeUnit& tower = Tower();
    Enemy& target = MonsterAt(6);
    Enemy& beside = MonsterAt(6, 1);
    EffectMissileTower& shell = Lob<EffectMissileTower>(kHeavyShell, tower, target, 100.0, 50.0f);
    for (int i = 0; i < 8; ++i)
        EffectManager::OnFrameUpdate();  // landed and exploding
    target.SetDead();
    EXPECT_EQ(StepsUntilReleased(shell), 1);
    EXPECT_TRUE(hits[&beside].empty());
    EXPECT_TRUE(hits[&target].empty());
}

TEST_F(TowerProjectileTest, AShellNosesAlongItsCurveOnEitherGroundAxis) {
    ProbeUnit& tower = Tower();
    // The four aims cover both directions of both ground axes. Each leaves one horizontal
    // component at zero, the case in which an angle worked out from a ratio could divide by zero;
    // the finite check on the Euler angles below would catch that.
    for (const engine::Vector3 aim : {engine::Vector3(8, 0, 0), engine::Vector3(0, 0, 8),
                                      engine::Vector3(0, 0, -8), engine::Vector3(-8, 0, 0)}) {
        // Folds the aim into one number that tells the four cases apart in a failure message: 8,
        // 80, -80 and -8.
        SCOPED_TRACE(aim.x + aim.z * 10);
        Enemy& target = MonsterAt(aim.x, aim.z);
        EffectMissileTower& shell = Lob<EffectMissileTower>(kHeavyShell, tower, target, 10.0);
        EffectManager::OnFrameUpdate();
        // Rising: the nose points up and ahead.
        const engine::Vector3 up = shell.transform().forward();
        EXPECT_GT(up.y, 0.1f);
        EXPECT_GT(engine::Vector3::Dot(up, aim.normalized()), 0.1f);
        // Together with the step above this makes 7 steps of an 8-unit flight, so the shell is
        // still in the air, past the top of its curve and about to land.
        for (int i = 0; i < 6; ++i)
            EffectManager::OnFrameUpdate();
        // Falling onto the target.
        const engine::Vector3 down = shell.transform().forward();
        EXPECT_LT(down.y, -0.1f);
        EXPECT_GT(engine::Vector3::Dot(down, aim.normalized()), 0.1f);
        const engine::Vector3 angles = shell.transform().eulerAngles();
        EXPECT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z));
        // Runs the shell to its end, so that the next aim starts with no shell in flight.
        StepsUntilReleased(shell);
    }
}

// No splash damage is set on the missile, yet the neighbour is hit, unlike with a plain shell.
// After the 20 waiting steps come 4 steps of flight for 4 units and 20 of explosion, which makes
// the 24 steps counted below.
TEST_F(TowerProjectileTest, AMissileWaitsItsDelayAimedAtTheLaunchPointAndAlwaysSplashes) {
    ProbeUnit& tower = Tower();
    Enemy& target = MonsterAt(4);
    Enemy& beside = MonsterAt(4, 1.5f);
    EffectMissileTowerDaoDan& missile = Take<EffectMissileTowerDaoDan>(kMissile);
    missile.transform().SetPosition(tower.transform().position());
    missile.enemy = &target;
    missile.path = kMissile;
    missile.damage = 100.0;
    missile.damageType = GameEntity::kDamagePhysical;
    missile.delay = 20;
    missile.Play();
    EffectManager::addEffect(missile);
    // The target moves while the missile is still waiting. The missile nevertheless lands at (4,
    // 0, 0), so the aim is fixed at launch and not when the delay runs out. The target, by then 5
    // units from the blast, still takes its full damage.
    target.transform().SetPosition({4, 0, 5});
    for (int i = 0; i < 20; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(missile.transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(StepsUntilReleased(missile), 24);
    EXPECT_EQ(missile.transform().position(), engine::Vector3(4, 0, 0));
    EXPECT_EQ(hits[&target], std::vector<double>{70.0});
    EXPECT_EQ(hits[&beside], std::vector<double>{42.5});  // 100 × (1 − 1.5 / 3), half defence
}

// The sword passes through rise, strike, loop and return, and the hit is reported through the
// callback instead of being dealt by the sword. The test follows the states step by step up to the
// strike and then checks what must hold at the end: one call, and the sword back in its launch
// pose.
TEST_F(TowerProjectileTest, ASwordRisesStrikesCallsBackOnceLoopsAndComesHome) {
    ProbeUnit& tower = Tower();
    Enemy& target = MonsterAt(0, 6);
    ProbeLauncher& launcher = world.CreateGameObject("launcher").AddComponent<ProbeLauncher>();
    EffectFeiJian& sword = Take<EffectFeiJian>(kSword);
    sword.transform().SetPosition({0, 0, 0});
    sword.transform().SetEulerAngles({90, 0, 0});
    // Taken before Play, since the flight turns the sword and the end of the test needs the
    // original rotation to compare with.
    const engine::Quaternion launchRotation = sword.transform().rotation();
    sword.target = &target;
    sword.self = &tower;
    sword.path = kSword;
    sword.delayFrame = 0;
    sword.attackCallBack =
        HitCallBack(&launcher, [&launcher](GameEntity* hit) { launcher.hits.push_back(hit); });
    sword.Play();
    EffectManager::addEffect(sword);
    EXPECT_EQ(sword.circleTime(), 13);
    // It rises 0.2 a step, straight up, until it is within a step of 2 above its start.
    for (int i = 0; i < 8; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(sword.state(), EffectFeiJian::kRise);
    EXPECT_NEAR(sword.transform().position().y, 1.6f, 1e-4f);
    EXPECT_NEAR(sword.transform().position().z, 0.0f, 1e-4f);
    // The ninth step brings the sword to 1.8, which is within one step of 0.2 from the height of
    // 2, so the state changes here and not after a tenth step.
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(sword.state(), EffectFeiJian::kStrike);
    // Starts at 9 to include the steps of the rise, so the limit of 30 below covers rise and
    // strike together.
    int steps = 9;
    while (sword.state() == EffectFeiJian::kStrike) {
        EffectManager::OnFrameUpdate();
        ++steps;
    }
    EXPECT_EQ(launcher.hits, std::vector<GameEntity*>{&target});
    EXPECT_LT(steps, 30);
    // The loop alone takes the 13 steps of circleTime, and the flight home comes on top, so the
    // rest must be longer than 13. The hit count is read again afterwards, because passing the
    // target during the loop must not call back a second time.
    const int rest = StepsUntilReleased(sword);
    EXPECT_GT(rest, 13);
    EXPECT_EQ(launcher.hits.size(), 1u);
    EXPECT_EQ(sword.transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(engine::Quaternion::Approximately(sword.transform().rotation(), launchRotation, 1e-4f));
    EXPECT_FALSE(sword.gameObject().activeSelf());
}

// Two ways a strike can come to nothing. If the callback's owner is destroyed, the sword still
// flies its whole course but the call is dropped; if the target dies during the rise, the sword
// skips the strike and turns back.
TEST_F(TowerProjectileTest, ASwordNeverCallsASoldTowerOrStrikesATargetGoneBeforeTheStrike) {
    int calls = 0;
    auto launch = [&](GameEntity& at, engine::Object* owner, std::int32_t delay) -> EffectFeiJian& {
        EffectFeiJian& sword = Take<EffectFeiJian>(kSword);
        sword.transform().SetPosition({0, 0, 0});
        sword.transform().SetEulerAngles({90, 0, 0});
        sword.target = &at;
        sword.path = kSword;
        sword.delayFrame = delay;
        // The owner is handed over beside the function, which lets the callback notice that the
        // owner is gone. The function captures only the counter, which outlives both swords.
        sword.attackCallBack = HitCallBack(owner, [&calls](GameEntity*) { ++calls; });
        sword.Play();
        EffectManager::addEffect(sword);
        return sword;
    };
    // Sold while the sword rises: it strikes, and the hit is dropped.
    ProbeLauncher& sold = world.CreateGameObject("sold").AddComponent<ProbeLauncher>();
    Enemy& target = MonsterAt(0, 6);
    EffectFeiJian& first = launch(target, &sold, 0);
    EffectManager::OnFrameUpdate();
    world.Destroy(sold.gameObject());
    world.FlushDestroyed();
    // The second argument caps the number of steps, so a result below 500 means that the sword
    // really was released and did not merely run into the cap.
    EXPECT_LT(StepsUntilReleased(first, 500), 500);
    EXPECT_EQ(calls, 0);

    // A target that dies while the sword waits and rises sends it straight back.
    ProbeLauncher& owner = world.CreateGameObject("owner").AddComponent<ProbeLauncher>();
    // A delay of 4 means three steps without movement and the first rise of 0.2 in the fourth
    // step.
    EffectFeiJian& second = launch(target, &owner, 4);
    for (int i = 0; i < 3; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(second.transform().position(), engine::Vector3(0, 0, 0));  // still waiting
    EffectManager::OnFrameUpdate();
    EXPECT_NEAR(second.transform().position().y, 0.2f, 1e-4f);
    target.SetDead();
    EffectManager::OnFrameUpdate();
    EXPECT_EQ(second.state(), EffectFeiJian::kBack);
    EXPECT_LT(StepsUntilReleased(second, 500), 500);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(second.transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(EffectPool::PooledCount(kSword), 1u);
}

// The sparkle sits on the unit from Play onwards, follows it, and heals in its 30th step. The
// result is capped at the maximum of 500: 480 + 50 gives 500 and not 530. A unit already above the
// maximum, at 520, keeps its health and is not cut down to 500.
TEST_F(TowerProjectileTest, AHealLandsAfterThirtyStepsOnTheUnitAndNeverAboveItsMaximum) {
    ProbeUnit& healer = Tower();
    auto heal = [&](GameEntity& unit, double amount) -> EffectAddHp& {
        EffectAddHp& sparkle = Take<EffectAddHp>(kHeal);
        // Adds a particle system only where none is set. The same pooled sparkle comes back for
        // each later heal and already has one then.
        if (!sparkle.ps)
            sparkle.ps = &sparkle.gameObject().AddComponent<engine::ParticleSystem>();
        sparkle.transform().SetPosition(healer.transform().position());
        sparkle.enemy = &unit;
        sparkle.self = &healer;
        sparkle.path = kHeal;
        sparkle.damage = amount;
        sparkle.Play();
        EffectManager::addEffect(sparkle);
        return sparkle;
    };
    struct Case {
        const char* what;
        double hp;
        double amount;
        double after;
    };
    for (const Case c : {Case{"tops up to the maximum", 480, 50, 500}, Case{"heals in full", 300, 50, 350},
                         Case{"never takes away", 520, 50, 520}}) {
        SCOPED_TRACE(c.what);
        ProbeUnit& soldier = Tower({3, 0, 0}, 500);
        soldier.set_hp(c.hp);
        EffectAddHp& sparkle = heal(soldier, c.amount);
        // The sparkle was placed at the healer, so standing on the soldier before the first step
        // shows that Play moved it.
        EXPECT_EQ(sparkle.transform().position(), engine::Vector3(3, 0, 0));
        EXPECT_FALSE(sparkle.ps->loop);
        soldier.transform().SetPosition({3, 0, 2});
        for (int i = 0; i < 29; ++i)
            EffectManager::OnFrameUpdate();
        EXPECT_EQ(sparkle.transform().position(), engine::Vector3(3, 0, 2));
        EXPECT_EQ(soldier.hp(), c.hp);
        EXPECT_EQ(StepsUntilReleased(sparkle), 1);
        EXPECT_EQ(soldier.hp(), c.after);
        // Looping is switched off for the heal and must be on again after release, since the
        // pooled instance keeps its state for the next user.
        EXPECT_TRUE(sparkle.ps->loop);
    }
    // A unit that dies under the sparkle is not healed, and the sparkle goes with it.
    ProbeUnit& dying = Tower({3, 0, 0}, 500);
    dying.set_hp(100);
    EffectAddHp& sparkle = heal(dying, 50);
    EffectManager::OnFrameUpdate();
    dying.SetDead();
    EXPECT_EQ(StepsUntilReleased(sparkle), 1);
    EXPECT_EQ(dying.hp(), 100);
    EXPECT_EQ(made[kHeal], 1);
}

}  // namespace
}  // namespace UnitTest
