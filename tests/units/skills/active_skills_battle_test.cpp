// The player's active skills in a battle of the packed content: cast at a point among monsters,
// struck when their effect arrives, cooled down in logic steps, in a battle or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/ActiveSkillItem.hpp"
#include "tests/units/items/ItemBattle.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/active/ActiveSkill.hpp"
#include "units/skills/active/ActiveSkillBuffs.hpp"
#include "units/skills/active/SummonGuardActiveSkill.hpp"
#include "units/soldiers/Soldier.hpp"

namespace LevelTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::ActiveSkill;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::Enemy;

// Casts the player's skills in a running battle and measures what they do to monsters, guards,
// cooldowns and buffs. A cast through ActiveReleaseSkill may put an effect in flight, and the
// strike with its cooldown comes steps later; ReleaseSkill strikes within the call at the position
// already set. The skill objects come from the global data and are shared by id, so a level or
// position set on one stays with it. Time passes only through Step, which is why the tests count
// logic steps.
class ActiveSkills : public ItemBattle {
protected:
    // Steps until the skill strikes (it starts cooling); the steps taken.
    int StepsUntilStrike(ActiveSkill& skill, int limit = 200) {
        // Returns 0 for a skill that already cools, and the limit itself if no strike came, so
        // callers check that the result is below the limit.
        int steps = 0;
        while (!skill.cooling() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }
    // Counts living soldiers in a square reaching 1 to each side of the point, edges included and
    // height ignored. A guard off by 1 in both x and z still counts, though it stands about 1.41
    // away.
    static std::int32_t GuardsNear(const GameLogic::Game::Level& level, const engine::Vector3& at) {
        std::int32_t n = 0;
        for (const auto& ref : level.Soldiers)
            if (const auto* s = ref.Get(); s != nullptr && !s->isDead) {
                const engine::Vector3 p = s->transform().position();
                if (std::abs(p.x - at.x) <= 1.0f && std::abs(p.z - at.z) <= 1.0f)
                    ++n;
            }
        return n;
    }
};

struct StrikeCase {
    std::int32_t skill;
    std::string_view effect;
    // Distances from the cast point of the monsters, and which of them the strike reaches.
    std::vector<float> distances;
    // Runs parallel to distances: entry i tells whether the monster at distance i loses health, so
    // both lists need the same length.
    std::vector<bool> hit;
};

TEST_F(ActiveSkills, AStrikeDamagesTheNearestMonstersInItsAreaOnlyOnceItsEffectArrives) {
    // Monsters are spared for two different reasons. Those at 5 and 7 lie outside the meteor's
    // area, while the one at 2 lies inside the lightning's 2.5 but finds the three places taken by
    // 0.5, 1 and 1.5.
    const std::vector<StrikeCase> cases{
        // Meteor: area 4, eight targets at most.
        {ActiveSkill::kMeteor, EffectPath::liuxing, {1, 2, 3.5f, 5, 7}, {true, true, true, false, false}},
        // Lightning: area 2.5, the three nearest only.
        {ActiveSkill::kLightning, EffectPath::shandian, {0.5f, 1, 1.5f, 2, 6}, {true, true, true, false, false}},
    };
    GameLogic::Game::Level& level = Start();
    float x = -20.0f;
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.skill);
        const engine::Vector3 point(x, 0.0f, 0.0f);
        // The second cast point is 40 away from the first, at x = 20, so the first case's ogres,
        // at most 7 from theirs, stay far out of its area.
        x += 40.0f;
        std::vector<Enemy*> monsters;
        for (float d : c.distances)
            monsters.push_back(&MonsterAt(kOgre, point + engine::Vector3(d, 0.0f, 0.0f)));
        std::vector<double> before;
        for (Enemy* e : monsters)
            before.push_back(e->hp());

        ActiveSkill& skill = GameGlobalData::getActiveSkill(c.skill);
        // Cast 3 above the ground on purpose, to show that the height is dropped from the stored
        // point.
        skill.ActiveReleaseSkill(point + engine::Vector3(0.0f, 3.0f, 0.0f));
        EXPECT_EQ(skill.pos.y, 0.0f) << "the cast point lies on the ground";
        EXPECT_TRUE(skill.inFlight());
        Step();
        for (std::size_t i = 0; i < monsters.size(); ++i)
            EXPECT_EQ(monsters[i]->hp(), before[i]) << "nothing is struck while the effect is on its way";
        // A second cast during the flight is refused: no second effect, and the first still strikes.
        skill.ActiveReleaseSkill(point);
        EXPECT_EQ(EffectPool::LentCount(c.effect), 1u);

        const int steps = StepsUntilStrike(skill);
        // More than one step proves a real flight, and fewer than 200 proves the wait ended by the
        // strike and not by the limit.
        EXPECT_GT(steps, 1);
        EXPECT_LT(steps, 200);
        EXPECT_FALSE(skill.inFlight());
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            SCOPED_TRACE(c.distances[i]);
            if (c.hit[i]) {
                const double lost = before[i] - monsters[i]->hp();
                // The roll is random within the row's range, so the loss is held between two
                // bounds. A row minimum of 100, for example, demands a loss of at least 110.
                const auto& row = skill.getInfo();
                // Level 1 adds 10 % to the row's roll; true damage ignores the ogre's defence.
                EXPECT_GE(lost, 1.1 * row.MinAttack() - 1e-6);
                EXPECT_LE(lost, 1.1 * row.MaxAttack() + 1e-6);
            } else {
                EXPECT_EQ(monsters[i]->hp(), before[i]);
            }
        }
    }
    (void)level;
}

TEST_F(ActiveSkills, DeadMonstersTakeNoTargetPlace) {
    GameLogic::Game::Level& level = Start();
    const engine::Vector3 point(0.0f, 0.0f, 30.0f);
    // At 0.2 this is the nearest of the five, so it would take the first of the lightning's three
    // places if the dead were counted.
    Enemy& dead = MonsterAt(kOgre, point + engine::Vector3(0.2f, 0, 0));
    std::vector<Enemy*> live;
    for (float d : {0.6f, 1.0f, 1.4f, 1.8f})
        live.push_back(&MonsterAt(kOgre, point + engine::Vector3(d, 0, 0)));
    dead.isDead = true;  // still listed by the level until its next pass
    std::vector<double> before;
    for (Enemy* e : live)
        before.push_back(e->hp());

    ActiveSkill& lightning = GameGlobalData::getActiveSkill(ActiveSkill::kLightning);
    // Setting the point and calling ReleaseSkill skips the effect's flight, so the losses can be
    // read without a step in between, before the level drops the dead ogre.
    lightning.pos = point;
    ASSERT_TRUE(lightning.ReleaseSkill());
    EXPECT_LT(live[0]->hp(), before[0]);
    EXPECT_LT(live[1]->hp(), before[1]);
    EXPECT_LT(live[2]->hp(), before[2]) << "the third place goes to a live monster, not the dead one";
    // At 1.8 it is still within the area, so its full health shows that the limit of three holds.
    EXPECT_EQ(live[3]->hp(), before[3]);
    (void)level;
}

TEST_F(ActiveSkills, TheCooldownRunsInLogicStepsAlsoOutsideABattleAndShowsItsWholeSeconds) {
    Start();
    ActiveSkill& meteor = GameGlobalData::getActiveSkill(ActiveSkill::kMeteor);
    const std::int32_t cd = meteor.getCD();
    ASSERT_EQ(cd, GameGlobalData::getSkillCD(meteor.getInfo(), 1));
    meteor.pos = engine::Vector3(0, 0, 0);
    ASSERT_TRUE(meteor.ReleaseSkill());
    EXPECT_TRUE(meteor.cooling());
    // 30 logic steps make a second, and the integer division drops the rest.
    EXPECT_EQ(meteor.getCDSecond(), cd / 30);
    EXPECT_FLOAT_EQ(meteor.getCDPercentage(), 1.0f);
    // A strike while cooling is refused, and so is a cast.
    EXPECT_FALSE(meteor.ReleaseSkill());

    GameControl::BackMainScenen();
    ASSERT_EQ(GameControl::currentLevel(), nullptr);
    // Leaves exactly 139 steps: 139 / 30 is 4.63, shown as 4 because the label rounds down.
    Step(cd - 139);
    EXPECT_EQ(ActiveSkillItem::TimeLabel(meteor), "4s") << "139 steps left are 4 whole seconds";
    EXPECT_FLOAT_EQ(meteor.getCDPercentage(), 139.0f / static_cast<float>(cd));
    // One step remains after these 138, so the pair of checks pins the end of the cooldown to the
    // exact step.
    Step(138);
    EXPECT_TRUE(meteor.cooling());
    Step();
    EXPECT_FALSE(meteor.cooling());
    EXPECT_EQ(meteor.getCDSecond(), 0);
}

TEST_F(ActiveSkills, ACooldownOfZeroOrLessIsReadyAtOnce) {
    Start();
    ActiveSkill& lightning = GameGlobalData::getActiveSkill(ActiveSkill::kLightning);
    for (const std::int32_t lv : {10, 12}) {
        SCOPED_TRACE(lv);
        lightning.level = lv;
        // The premise of the test: at both levels the cooldown has shrunk to nothing or below.
        ASSERT_LE(lightning.getCD(), 0);
        lightning.pos = engine::Vector3(0, 0, 0);
        ASSERT_TRUE(lightning.ReleaseSkill());
        EXPECT_FALSE(lightning.cooling());
        EXPECT_EQ(lightning.getCDSecond(), 0);
        // Dividing the time left by a cooldown of zero would give no usable number, so a full
        // share is expected here.
        EXPECT_FLOAT_EQ(lightning.getCDPercentage(), 1.0f);
        EXPECT_TRUE(lightning.ReleaseSkill()) << "ready again at once";
    }
}

TEST_F(ActiveSkills, SummonedGuardsStandAroundThePointAndLeaveAfterTheirTime) {
    GameLogic::Game::Level& level = Start();
    const engine::Vector3 point(4.0f, 0.0f, 12.0f);
    ActiveSkill& summon = GameGlobalData::getActiveSkill(ActiveSkill::kSummonGuards);
    ASSERT_NE(dynamic_cast<GameLogic::Map::Unit::SummonGuardActiveSkill*>(&summon), nullptr);
    summon.ActiveReleaseSkill(point);
    EXPECT_EQ(GuardsNear(level, point), 3) << "the guards come at once, without an effect";
    EXPECT_TRUE(summon.cooling());
    // The two waits bracket the guards' stay: all three stand after 590 steps and none after 610,
    // which is around 20 seconds.
    Step(590);
    EXPECT_EQ(GuardsNear(level, point) + 0, 3);
    Step(20);
    EXPECT_EQ(GuardsNear(level, point), 0);
}

TEST_F(ActiveSkills, TwoCastsOfGuardsStandTogetherAndALevelBoughtReachesTheCachedSkill) {
    GameLogic::Game::Level& level = Start();
    const engine::Vector3 point(4.0f, 0.0f, 12.0f);
    ActiveSkill& summon = GameGlobalData::getActiveSkill(ActiveSkill::kSummonGuards);
    summon.ActiveReleaseSkill(point);
    summon.level = 12;  // no cooldown, so the second cast is taken at once
    // The first cast began a cooldown at the old level, so taking this one means readiness follows
    // the skill's current level.
    summon.ActiveReleaseSkill(point);
    // Three from each cast: the second group neither replaces the first nor is pushed out of the
    // square around the point.
    EXPECT_EQ(GuardsNear(level, point), 6);

    const std::int32_t before = GameGlobalData::getActiveSkill(ActiveSkill::kMeteor).level;
    // The upgrade goes through the global data and not the skill object, so the raised level below
    // shows that the cached skill was updated too.
    GameGlobalData::upgradeSkillLvOne(ActiveSkill::kMeteor);
    EXPECT_EQ(GameGlobalData::getActiveSkill(ActiveSkill::kMeteor).level, before + 1);
    // Compares addresses, not values: both lookups must give the same object.
    EXPECT_EQ(&GameGlobalData::getActiveSkill(ActiveSkill::kMeteor), &GameGlobalData::getActiveSkill(10000));
}

TEST_F(ActiveSkills, TheRegistryMakesTheActiveSkillsBuffsAndTheirChangesEndWithThem) {
    Start();
    const auto& registry = GameLogic::Data::GameConst::Buffs();
    for (const std::int32_t id : {10000, 10001, 10002}) {
        ASSERT_TRUE(registry.Contains(id)) << id;
        EXPECT_EQ(registry.Create(id)->GetId(), id);
    }
    Enemy& ogre = MonsterAt(kOgre, {0, 0, 20}, false);
    // Speed and health are noted before any buff is added, as the values to return to and to fall
    // from.
    const float speed = ogre.speed();
    const double hp = ogre.hp();
    // release gives up the registry result's ownership, so the shared pointer alone now decides
    // when the buff is freed.
    std::shared_ptr<GameLogic::Map::Unit::Buff> stun(registry.Create(10001).release());
    stun->duration = 30;
    stun->attackIntervalFrame = 30;
    stun->target = &ogre;
    ogre.buffs.AddBuff(stun);
    // No step has run yet, so the stun has to act as soon as it is added.
    EXPECT_EQ(ogre.speed(), 0.0f);
    auto fire = std::make_shared<GameLogic::Map::Unit::FireDebuff>();
    fire->damage = 40;
    fire->duration = 10;
    // An interval of 5 inside a duration of 10 leaves the burn time to tick before it ends.
    fire->attackIntervalFrame = 5;
    fire->target = &ogre;
    ogre.buffs.AddBuff(fire);
    // One step more than the stun's 30, and well past the burn's 10, so both have run out when the
    // speed is compared.
    Step(31);
    EXPECT_FLOAT_EQ(ogre.speed(), speed);
    EXPECT_LT(ogre.hp(), hp) << "the burn ticks magic damage";
}

}  // namespace
}  // namespace LevelTest
