// The monsters', puppets' and player's special projectiles: the dragon's fireball, the
// airship's bomb, the metal puppet's shell and the meteor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/units/effects/EffectFixture.hpp"
#include "units/effects/EffectFeiLongHuoQiu.hpp"
#include "units/effects/EffectFeiTingPaoDan.hpp"
#include "units/effects/EffectJinPuppetPaoDan.hpp"
#include "units/effects/EffectLiuXing.hpp"
#include "units/skills/Skill.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::EffectFeiLongHuoQiu;
using GameLogic::Map::Unit::EffectFeiTingPaoDan;
using GameLogic::Map::Unit::EffectJinPuppetPaoDan;
using GameLogic::Map::Unit::EffectLiuXing;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::Skill;

// Each path is the key its kind is taken and pooled under, and is also written to the effect's
// path before Play.
const std::string kFireball = "assets/gamelogic/res/prefab/effect/feilonghuoqiu.json";
const std::string kBomb = "assets/gamelogic/res/prefab/effect/feitingpaodan.json";
const std::string kPuppetShell = "assets/gamelogic/res/prefab/effect/jinPuppetPaoDan.json";
const std::string kMeteor = "assets/gamelogic/res/prefab/effect/liuxing.json";

// The id of the skill row added in Tables and of every CountingSkill built here; the two have to
// agree.
constexpr std::int32_t kPuppetSkill = 7;

// The puppet's skill as its shell sees it: something released when the shell lands.
class CountingSkill final : public Skill {
public:
    using Skill::Skill;
    // Raised only by ReleaseSkill, which does nothing else, so a test sees how often the shell
    // asked without any skill effect taking place.
    int releases = 0;
    bool ReleaseSkill() override {
        ++releases;
        return true;
    }
};

// Adds to the shared effect fixture a skill row for the puppet and a helper that throws its shell.
// The other projectiles are filled by hand in their tests, since each has its own fields.
class SpecialProjectileTest : public EffectFixture {
protected:
    GameLib::Data::Configs Tables() const override {
        // Starts from the monster tables, because the tests also create monsters, and adds the
        // puppet's single row to them. With MaxLv 1, the level 1 that the tests pass is the
        // highest.
        GameLib::Data::Configs configs = MonsterTables();
        GameLib::Data::SkillConfig row;
        row.set_Id(kPuppetSkill);
        row.set_FindTargetType(Skill::kTargetMonsters);
        row.set_FindTargetCount(1);
        row.set_MaxLv(1);
        configs.SkillConfigs().Set(kPuppetSkill, row);
        return configs;
    }

    // Fills, plays and registers a shell. Here line sets the arc: 10 throws it upwards, 0 keeps it
    // flat. The caller keeps its own shared_ptr to the skill, and one test drops it during the
    // flight.
    EffectJinPuppetPaoDan& Throw(ProbeUnit& puppet, GameEntity& at, std::int32_t line,
                                 const std::shared_ptr<Skill>& skill) {
        EffectJinPuppetPaoDan& shell = Take<EffectJinPuppetPaoDan>(kPuppetShell);
        shell.transform().SetPosition(puppet.transform().position());
        shell.line = line;
        shell.enemy = &at;
        shell.self = &puppet;
        shell.path = kPuppetShell;
        shell.releaseSkill = skill;
        shell.Play();
        EffectManager::addEffect(shell);
        return shell;
    }
};

TEST_F(SpecialProjectileTest, AFireballChasesItsTargetBurnsItAndShowsItsBlastForThirtySteps) {
    ProbeUnit& dragon = Tower();
    Enemy& target = MonsterAt(0, 5);
    EffectFeiLongHuoQiu& fireball = Take<EffectFeiLongHuoQiu>(kFireball);
    fireball.transform().SetPosition({0, 0, 0});
    fireball.target = &target;
    fireball.self = &dragon;
    fireball.path = kFireball;
    fireball.damage = 40.0;
    fireball.damageType = GameEntity::kDamageTrue;
    fireball.Play();
    EffectManager::addEffect(fireball);
    // Moved after launch, from 5 to 8 units away. A fireball aimed at the old place would burst
    // three steps too early.
    target.transform().SetPosition({0, 0, 8});  // it runs; the fireball follows
    int steps = 0;
    while (!fireball.exploding() && steps < 100) {
        EffectManager::OnFrameUpdate();
        ++steps;
    }
    EXPECT_EQ(steps, 9);  // 8 moves of 1, then nearer than a step
    // The damage is there as soon as the blast begins, before its 30 steps are shown.
    EXPECT_EQ(hits[&target], std::vector<double>{40.0});
    EXPECT_EQ(StepsUntilReleased(fireball), 30);

    // A target gone before the hit ends it with nothing.
    EffectFeiLongHuoQiu& again = Take<EffectFeiLongHuoQiu>(kFireball);
    EXPECT_EQ(&again, &fireball);
    again.transform().SetPosition({0, 0, 0});
    again.target = &target;
    again.path = kFireball;
    again.Play();
    EffectManager::addEffect(again);
    EffectManager::OnFrameUpdate();
    target.SetDead();
    // With the target dead, one step ends it, without the 30 steps of blast that follow a hit.
    EXPECT_EQ(StepsUntilReleased(again), 1);
    EXPECT_EQ(hits[&target].size(), 1u);
}

TEST_F(SpecialProjectileTest, ABombFallsToTheGroundBelowItsDropExplodesAndEnds) {
    EffectFeiTingPaoDan& bomb = Take<EffectFeiTingPaoDan>(kBomb);
    engine::GameObject& shell = world.CreateGameObject("shell");
    // False keeps the shell's local placement, so it sits on the bomb and travels with it.
    shell.transform().SetParent(&bomb.transform(), false);
    bomb.paodan = &shell;
    // The bomb is given no target: it falls straight down from height 6, and x = 2 and z = 3 must
    // be unchanged where it lands.
    bomb.transform().SetPosition({2, 6, 3});
    bomb.path = kBomb;
    bomb.damage = 30.0;
    bomb.Play();
    EffectManager::addEffect(bomb);
    int steps = 0;
    while (!bomb.exploding() && steps < 100) {
        EffectManager::OnFrameUpdate();
        ++steps;
    }
    EXPECT_EQ(steps, 7);  // six falls of 1; it bursts once nearer than a step
    EXPECT_EQ(bomb.transform().position(), engine::Vector3(2, 0, 3));
    // The shell is hidden when the bomb bursts, while the bomb itself stays registered for another
    // 20 steps.
    EXPECT_FALSE(shell.activeSelf());
    EXPECT_EQ(StepsUntilReleased(bomb), 20);
    EXPECT_EQ(EffectPool::PooledCount(kBomb), 1u);
}

TEST_F(SpecialProjectileTest, APuppetShellArcsToTheLaunchPointAndReleasesItsSkillOnce) {
    ProbeUnit& puppet = Tower();
    Enemy& target = MonsterAt(6);
    auto skill = std::make_shared<CountingSkill>(kPuppetSkill, 1, &puppet);
    EffectJinPuppetPaoDan& shell = Throw(puppet, target, 10, skill);
    // 6 / 0.33 is about 18.2, rounded up to 19 steps in the air; the other 20 follow the landing.
    EXPECT_EQ(shell.lifeFrameTime, 19 + 20);  // ceil(6 / 0.33) steps of flight
    EXPECT_GT(shell.velocity().y, 0.0f);      // thrown upwards
    float highest = 0.0f;
    // Runs the flight alone, so the position checked afterwards is the landing point.
    for (int i = 0; i < 19; ++i) {
        EffectManager::OnFrameUpdate();
        highest = std::max(highest, shell.transform().position().y);
        const engine::Vector3 angles = shell.transform().eulerAngles();
        // The shell turns as it flies, and a bad angle would spread into its transform; the step
        // number tells where it first appeared.
        ASSERT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y)) << "step " << i;
    }
    EXPECT_GT(highest, 0.3f);
    EXPECT_LT((shell.transform().position() - engine::Vector3(6, 0, 0)).magnitude(), 1e-3f);
    // The flight alone releases nothing; the single release comes within the 20 steps after it.
    EXPECT_EQ(skill->releases, 0);
    EXPECT_EQ(StepsUntilReleased(shell), 20);
    EXPECT_EQ(skill->releases, 1);
    EXPECT_TRUE(hits[&target].empty());  // the skill deals the damage, not the shell
}

TEST_F(SpecialProjectileTest, APuppetShellWithoutArcFliesFlatAndReleasesNothingForAGoneTargetOrSkill) {
    ProbeUnit& puppet = Tower();
    Enemy& target = MonsterAt(4);
    auto skill = std::make_shared<CountingSkill>(kPuppetSkill, 1, &puppet);
    EffectJinPuppetPaoDan& flat = Throw(puppet, target, 0, skill);
    // The flight over 4 units takes 13 steps (4 / 0.33 rounded up), so after five the shell is
    // still in the air when its target dies.
    for (int i = 0; i < 5; ++i) {
        EffectManager::OnFrameUpdate();
        EXPECT_NEAR(flat.transform().position().y, 0.0f, 1e-6f);
        EXPECT_NEAR(flat.transform().forward().y, 0.0f, 1e-5f);  // pitch 0
    }
    target.SetDead();
    EXPECT_EQ(StepsUntilReleased(flat), 1);

    // The first target is dead, so the second throw needs a living one; that leaves the missing
    // skill as the only reason to release nothing.
    Enemy& other = MonsterAt(0, 4);
    auto freed = std::make_shared<CountingSkill>(kPuppetSkill, 1, &puppet);
    EffectJinPuppetPaoDan& late = Throw(puppet, other, 5, freed);
    EffectManager::OnFrameUpdate();
    // Drops the test's only pointer to the skill while the shell is in flight, and the shell must
    // still finish its life.
    freed.reset();
    EXPECT_LT(StepsUntilReleased(late, 200), 200);
    EXPECT_EQ(skill->releases, 0);
}

TEST_F(SpecialProjectileTest, AMeteorStrikesOnceInStepThirtyOneAndIsReleasedTwentyStepsLater) {
    int strikes = 0;
    int strikeStep = 0;
    int step = 0;
    EffectLiuXing& meteor = Take<EffectLiuXing>(kMeteor);
    meteor.endPos = {3, 0, 4};
    meteor.startPos = meteor.endPos + engine::Vector3(0, 10, 0);
    meteor.path = kMeteor;
    // The lambda reads step by reference, so strikeStep gets the number of the step that is
    // running when the meteor strikes.
    meteor.callBack = [&] {
        ++strikes;
        strikeStep = step;
    };
    meteor.Play();
    EffectManager::addEffect(meteor);
    // The strike in step 31 plus the 20 steps until the release.
    EXPECT_EQ(meteor.lifeFrameTime, 51);
    while (EffectManager::isRegistered(meteor) && step < 200) {
        // Counted up before the update, so the first step is number 1 and a strike inside the
        // update sees its own number.
        ++step;
        EffectManager::OnFrameUpdate();
    }
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(strikeStep, 31);
    EXPECT_EQ(step, 51);
    EXPECT_EQ(meteor.transform().position(), engine::Vector3(3, 0, 4));
    // The callback refers to this test's local variables, so the released meteor must not keep it.
    EXPECT_FALSE(meteor.callBack);
}

TEST_F(SpecialProjectileTest, EveryKindEndsEvenWithoutSpeed) {
    ProbeUnit& from = Tower();
    Enemy& target = MonsterAt(5);
    // All four kinds are registered together and run by one manager. None of them can rely on its
    // own movement to arrive, so each needs another way to end.
    EffectFeiLongHuoQiu& fireball = Take<EffectFeiLongHuoQiu>(kFireball);
    fireball.target = &target;
    fireball.path = kFireball;
    fireball.speed = 0.0f;
    fireball.Play();
    EffectManager::addEffect(fireball);
    EffectFeiTingPaoDan& bomb = Take<EffectFeiTingPaoDan>(kBomb);
    bomb.transform().SetPosition({0, 5, 0});
    bomb.path = kBomb;
    // A negative speed would lift the bomb away from the ground if it were applied as it stands.
    bomb.speed = -1.0f;
    bomb.Play();
    EffectManager::addEffect(bomb);
    EffectJinPuppetPaoDan& shell = Take<EffectJinPuppetPaoDan>(kPuppetShell);
    // No skill is given to this shell and no callback to the meteor below, so both must also end
    // without them.
    shell.enemy = &target;
    shell.self = &from;
    shell.path = kPuppetShell;
    shell.speed = 0.0f;
    shell.Play();
    EffectManager::addEffect(shell);
    EffectLiuXing& meteor = Take<EffectLiuXing>(kMeteor);
    meteor.startPos = {0, 10, 0};
    meteor.path = kMeteor;
    meteor.speed = 0.0f;
    meteor.Play();
    EffectManager::addEffect(meteor);
    // The bound of 100 lies well above the 51 steps of a normal meteor, so a kind that never ends
    // shows up as a count above 0.
    for (int i = 0; i < 100 && EffectManager::effectCount() > 0; ++i)
        EffectManager::OnFrameUpdate();
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    // Every object made has to be back under its own path, which also shows that ending without
    // speed goes through the normal release.
    for (const auto& [path, count] : made)
        EXPECT_EQ(EffectPool::PooledCount(path), static_cast<std::size_t>(count)) << path;
}

}  // namespace
}  // namespace UnitTest
