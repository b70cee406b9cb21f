// The tower base: its numbers from the row, its target search, the value of a shot, the shot
// itself, tap and hold on its body, its rally point, and its attributes under a running buff.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/towers/TowerFixture.hpp"
#include "units/buffs/Buff.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/Skill.hpp"

namespace UnitTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::Tower;

using TowerTest = TowerFixture;

TEST_F(TowerTest, StartTakesTheRowsNumbersAndSizesTheHiddenRangeDisc) {
    // Later tests lean on this row's numbers: the 20 to 40 attack span reappears in BaseOf, and
    // the 30-step interval with attack time 2 sets the launch steps of the attack cycle test.
    Tower& tower = Build(10011, {0, 0, 0});
    EXPECT_EQ(tower.getTowerConfig()->Id(), 10011);
    EXPECT_EQ(tower.minAttack, 20.0);
    EXPECT_EQ(tower.maxAttack, 40.0);
    EXPECT_EQ(tower.attackInterval, 30);
    EXPECT_EQ(tower.attackTime, 2);
    EXPECT_EQ(tower.attackDodgeTime, 1);
    EXPECT_EQ(tower.attackRange, 6.0f);
    EXPECT_EQ(tower.findTargetRange, 6.0f);
    EXPECT_EQ(tower.bodySize, 0.5f);
    EXPECT_EQ(tower.transform().eulerAngles().y, 180.0f);
    // The disc is scaled by diameter, so a range of 6 gives 12 on both x and y while z stays 1.
    EXPECT_EQ(tower.FieldOfViewTransform->localScale(), (engine::Vector3{12.0f, 12.0f, 1.0f}));
    EXPECT_FALSE(DiscShown(tower));
    EXPECT_TRUE(tower.skills.list.empty());
}

TEST_F(TowerTest, TheTargetIsTheNearestLiveMonsterInRangeAndTheLaterOneOnATie) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& first = MonsterAt({3, 0, 0});
    Enemy& second = MonsterAt({0, 0, 3});
    EXPECT_EQ(tower.FindTarget(), &second);  // equal distances: the later in the list
    // The tie winner is taken out by its death flag alone; it stays at distance 3, so the other
    // monster wins only because dead ones are passed over.
    second.isDead = true;
    EXPECT_EQ(tower.FindTarget(), &first);
    first.transform().SetPosition({6, 0, 0});  // exactly at the range: in it
    EXPECT_EQ(tower.FindTarget(), &first);
    // The second monster is still dead here, so one step past the range leaves no candidate and
    // the search returns null.
    first.transform().SetPosition({6.01f, 0, 0});
    EXPECT_EQ(tower.FindTarget(), nullptr);
}

// The flyer is the nearer one, 1 against 4. With findFly off the search has to skip it and go on
// to the walker, not give up at the nearest monster.
TEST_F(TowerTest, AFlyingMonsterIsTakenOnlyByATowerThatMayTargetFlyers) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& flyer = MonsterAt({1, 0, 0});
    Enemy& walker = MonsterAt({4, 0, 0});
    flyer.isFlying = true;
    EXPECT_EQ(tower.FindTarget(), &flyer);
    tower.findFly = false;
    EXPECT_EQ(tower.FindTarget(), &walker);
}

// The value of a shot against its terms: the base of one draw, and the draws a crit takes.
class ShotValueTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        tower = &Build(10011, {0, 0, 0});
        target = &MonsterAt({2, 0, 0});
        tower->target = target;
        // Element 1 against this tower has a factor of 1.0 in the relation table below, so tests
        // that leave it alone see no elemental term in the value.
        target->WuXingID = 1;
        // The clock is pinned so that the ends 999, 1000 and 1001 in the double damage test fall
        // just before, on and just after the present.
        GameControl::SetServerTime(1000);
    }
    // The shot's value with the source seeded, and the draws it took.
    double Shot(std::uint32_t seed, int& draws) {
        // Draws are counted from outside: the value that follows the shot is kept, and a replay of
        // the same seed is stepped until it meets that value. If the shot took two draws, the kept
        // value is the third, so the replay misses twice and draws ends at 2. The limit of 10 ends
        // the loop when no match turns up.
        engine::Random::Global().InitState(seed);
        const double value = tower->GetAttack();
        // This has to be read straight after GetAttack, because another draw in between would be
        // counted as part of the shot.
        const float next = engine::Random::Global().value();
        engine::Random replay(seed);
        replay.InitState(seed);
        draws = 0;
        while (replay.value() != next && draws < 10)
            ++draws;
        return value;
    }
    // Expected base of a shot, minimum plus span times the first draw: a draw of 0.5 gives 20 + 20
    // * 0.5 = 30. It must follow the row's attack numbers, since the tests compare for exact
    // equality.
    static double BaseOf(std::uint32_t seed) {
        engine::Random replay(seed);
        replay.InitState(seed);
        return 20.0 + 20.0 * replay.value();
    }
    // The first draw is thrown away because the shot spends it on its base; the second decides the
    // crit.
    static float SecondDraw(std::uint32_t seed) {
        engine::Random replay(seed);
        replay.InitState(seed);
        replay.value();
        return replay.value();
    }
    Tower* tower = nullptr;
    Enemy* target = nullptr;
};

TEST_F(ShotValueTest, WithoutCritStatusOneValueIsDrawnAndTheShotIsItsBase) {
    int draws = 0;
    EXPECT_EQ(Shot(7u, draws), BaseOf(7u));
    EXPECT_EQ(draws, 1);
}

// The status value 0.5 is the size of the bonus, not its chance: a base of 30 becomes 45. The
// chance is the fixed 0.3, compared inclusively.
TEST_F(ShotValueTest, ACritStatusDrawsASecondValueAndAddsItsShareOfTheBaseAtMost0Point3) {
    GameGlobalData::SetStatus(BuffType::CritDamage, 0.5f);
    bool sawCrit = false;
    bool sawMiss = false;
    for (std::uint32_t seed = 1; seed < 40 && !(sawCrit && sawMiss); ++seed) {
        int draws = 0;
        const double value = Shot(seed, draws);
        // The second draw is taken on a miss as well as on a hit, so the random sequence moves on
        // by the same amount either way.
        EXPECT_EQ(draws, 2) << seed;
        const bool crit = SecondDraw(seed) <= 0.3f;
        EXPECT_EQ(value, crit ? BaseOf(seed) * 1.5 : BaseOf(seed)) << seed;
        (crit ? sawCrit : sawMiss) = true;
    }
    // Without this check the loop could pass having met just one of the two outcomes.
    EXPECT_TRUE(sawCrit && sawMiss);
}

// Seed 3 is used throughout, so the base is the same and only the end time varies. An end equal to
// the present counts as over; one unit later a base of 30 becomes 30 + 2 * 30 = 90.
TEST_F(ShotValueTest, DoubleDamageAddsTwiceTheBaseOnlyWhileItsEndLiesAhead) {
    int draws = 0;
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 999);
    EXPECT_EQ(Shot(3u, draws), BaseOf(3u));
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 1000);
    EXPECT_EQ(Shot(3u, draws), BaseOf(3u));
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 1001);
    EXPECT_EQ(Shot(3u, draws), BaseOf(3u) * 3.0);
}

TEST_F(ShotValueTest, TheElementRelationAddsAQuarterOfTheBasePerStepAndTermsShareOneBase) {
    // The factor is 1 plus 0.25 for each relation step: two steps give 1.5 and minus two give 0.5.
    struct Case {
        std::int32_t element;
        double factor;
    };
    // Metal against metal, wood (2), fire (-2), an element the row lacks (none).
    for (const Case c : {Case{1, 1.0}, Case{2, 1.5}, Case{4, 0.5}, Case{0, 1.0}}) {
        SCOPED_TRACE(c.element);
        target->WuXingID = c.element;
        int draws = 0;
        EXPECT_EQ(Shot(11u, draws), BaseOf(11u) * c.factor);
    }
    // Double damage and relation both add to the same base.
    target->WuXingID = 2;
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 2000);
    int draws = 0;
    // The terms add up as 1 + 2 + 0.5 = 3.5. Had they been multiplied, the result would be 3 * 1.5
    // = 4.5.
    EXPECT_EQ(Shot(11u, draws), BaseOf(11u) * 3.5);
}

// Step 2 is the first of the cycle, so an attack time of 2 launches in step 3 and the interval of
// 30 repeats it in step 33. The next launch would come in step 63, just beyond the loop's 62
// steps.
TEST_F(TowerTest, TheAttackCycleShootsAtItsSecondStepAndEveryIntervalThroughThePool) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& monster = MonsterAt({3, 0, 0}, 1003);
    const std::string shot(GameLogic::Map::Unit::EffectPath::guangjian);
    // The pool is reached through static calls, so it is emptied first to keep entries from
    // elsewhere out of the counts.
    GameLib::GameEntity::EffectPool::clear();
    // The pool makes the light arrow from the content; here it is given one to hand out.
    engine::GameObject& made = world.CreateGameObject("shot");
    made.AddComponent<GameLogic::Map::Unit::BaseEffectGuangQiu>();
    made.SetActive(false);
    GameLib::GameEntity::EffectPool::release(shot, made);
    std::vector<int> launches;
    for (int step = 1; step <= 62; ++step) {
        // The count is taken before the update, so a shot handed out during this step shows up as
        // a drop.
        const std::size_t pooled = GameLib::GameEntity::EffectPool::PooledCount(shot);
        tower.OnFrameUpdate();
        if (GameLib::GameEntity::EffectPool::PooledCount(shot) < pooled ||
            GameLib::GameEntity::EffectPool::LentCount(shot) > 0) {
            launches.push_back(step);
            // A shot left on loan would keep LentCount above zero, and the following steps would
            // be recorded as launches too.
            GameLogic::Control::EffectManager::removeAll();  // back to the pool at once
        }
    }
    // Idle finds the monster in step 1; the cycle counts from step 2.
    EXPECT_EQ(launches, (std::vector<int>{3, 33}));
    EXPECT_EQ(tower.target, &monster);
    GameLogic::Control::EffectManager::ResetForTests();
    GameLib::GameEntity::EffectPool::clear();
}

TEST_F(TowerTest, ATapOpensTheMenusAndInfoAndAHoldOnlyShowsTheRange) {
    Tower& tower = Build(10011, {0, 0, 0});
    const engine::PointerEventData pointer;
    // Rendered frames of 0.05 s while the pointer is down.
    const auto press = [&](double seconds) {
        tower.OnPointerDown(pointer);
        for (double t = 0.0; t + 1e-9 < seconds; t += 0.05) {
            // The clock and the frame advance by the same amount, so a hold measured by either one
            // has the same length.
            clock.Advance(0.05);
            world.Frame(0.05f);
        }
    };
    press(0.15);
    EXPECT_FALSE(DiscShown(tower));
    tower.OnPointerUp(pointer);
    // The 0.15 s press counts as a tap: both menus are opened once, on release, for this tower.
    EXPECT_EQ(upgraders, (std::vector<Tower*>{&tower}));
    EXPECT_EQ(infos, (std::vector<Tower*>{&tower}));

    press(0.25);
    EXPECT_TRUE(DiscShown(tower));
    EXPECT_TRUE(tower.isPress);
    tower.OnPointerUp(pointer);
    EXPECT_FALSE(DiscShown(tower));
    EXPECT_FALSE(tower.isPress);
    // Still one entry each, left from the tap, so releasing a hold opened nothing.
    EXPECT_EQ(upgraders.size(), 1u);
    EXPECT_EQ(infos.size(), 1u);
}

// Lane points are flat pairs whose second number becomes z. From (4, 0, 5) the point (4, 0) is 5
// away and (4, 2) is 3 away, so the second lane wins.
TEST_F(TowerTest, ANewTowerRalliesAtTheNearestLanePointAndAnUpgradeKeepsTheOldPoint) {
    level->Ways.resize(1);
    level->Ways[0].wayPoints.resize(2);
    level->Ways[0].wayPoints[0].points = {{0, 0}, {4, 0}, {8, 0}};
    level->Ways[0].wayPoints[1].points = {{4, 2}, {4, 2}};
    Tower& fresh = Build(10011, {4, 0, 5});
    EXPECT_EQ(fresh.rallyPoint, (engine::Vector3{4, 0, 2}));  // the first of two equal points

    engine::GameObject& object = world.CreateGameObject("upgrade");
    Tower& upgrade = object.AddComponent<Tower>();
    upgrade.id = 10022;
    upgrade.currentLevel = level;
    // The preset must be set before FlushStarts, where the rally point is settled. It matches no
    // lane point, so finding it afterwards proves that the lane search did not replace it.
    upgrade.presetRallyPoint = {1, 0, -1};
    object.transform().SetPosition({4, 0, 5});
    world.FlushStarts();
    EXPECT_EQ(upgrade.rallyPoint, (engine::Vector3{1, 0, -1}));

    // With no ways to search, the rally point falls back to the zero vector and does not keep its
    // earlier value.
    level->Ways.clear();
    fresh.findToweRallyPoint();
    EXPECT_EQ(fresh.rallyPoint, engine::Vector3::zero);
}

// A buff that adds to the tower's attack, held as the difference it made.
class AttackBuff final : public GameLogic::Map::Unit::Buff {
public:
    std::int32_t GetId() const override { return 7001; }
    double add = 10.0;
    void run() override {
        Buff::run();
        ApplyChange();
    }

protected:
    // Both ends move by the same amount, so the span between them stays 20. undoChange has to
    // mirror this exactly or the base would drift after the buff ends.
    void applyChange() override {
        target->minAttack += add;
        target->maxAttack += add;
    }
    void undoChange() override {
        target->minAttack -= add;
        target->maxAttack -= add;
    }
};

TEST_F(TowerTest, ARecomputationUnderARunningBuffKeepsItsBonusAndItsEndRestoresTheBaseExactly) {
    Tower& tower = Build(10011, {0, 0, 0});
    auto buff = std::make_shared<AttackBuff>();
    buff->target = &tower;
    buff->duration = 10;
    // The interval is far longer than the duration of 10, so no periodic action falls within the
    // buff's life.
    buff->attackIntervalFrame = 1000;
    tower.buffs.AddBuff(buff);
    // The bonus is there as soon as the buff is added, before any buff update has run.
    EXPECT_EQ(tower.minAttack, 30.0);

    // A build or sale re-lays the links; the build-cost status recomputes too.
    tower.updateWuXingCombination();
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.1f);
    tower.updateWuXingCombination();
    // Three recomputations have run by now, two direct and one through the status. A lost bonus
    // would show 20 here, and one applied again each time would show more than 30.
    EXPECT_EQ(tower.minAttack, 30.0);
    EXPECT_EQ(tower.maxAttack, 50.0);

    // Twelve updates go past the duration of 10, so the buff has certainly ended.
    for (int i = 0; i < 12; ++i)
        tower.buffs.OnFrameUpdate();
    EXPECT_TRUE(buff->isFinish);
    EXPECT_EQ(tower.minAttack, 20.0);
    EXPECT_EQ(tower.maxAttack, 40.0);
}

TEST_F(TowerTest, TheBuildCostStatusRecomputesAndTheListenerGoesWithTheTower) {
    // The test compares against this starting count, so listeners registered by others do not
    // matter.
    const std::size_t before = EventCenter::listenerCount(GameLogicEventConst::status_change);
    Tower& tower = Build(10011, {0, 0, 0});
    EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::status_change), before + 1);
    // A marker the row would never give: it survives until a recomputation puts the row's 20 back.
    tower.minAttack = 1.0;
    GameGlobalData::SetStatus(BuffType::CritDamage, 0.2f);
    EXPECT_EQ(tower.minAttack, 1.0);  // other statuses are ignored
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.1f);
    EXPECT_EQ(tower.minAttack, 20.0);
    tower.SetDead();
    EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::status_change), before);
}

TEST_F(TowerTest, ASkillIsRaisedByItsIdUpToItsMaximumAndAnUnknownIdChangesNothing) {
    Tower& tower = Build(10011, {0, 0, 0});
    auto skill = std::make_shared<GameLogic::Map::Unit::Skill>(901, 1, &tower);
    tower.skills.AddSkill(skill);
    // Four raises are more than the skill can take, so ending at 3 shows that the surplus ones are
    // dropped without an error.
    for (int i = 0; i < 4; ++i)
        tower.UpgradeSkillLevel(901);
    EXPECT_EQ(skill->level, 3);
    tower.UpgradeSkillLevel(902);
    EXPECT_EQ(skill->level, 3);
}

TEST_F(TowerTest, TheHitCallbackDamagesALiveUnitWithTheTowersDamageType) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& monster = MonsterAt({2, 0, 0}, 1003);
    tower.DamageType = Tower::kDamageTrue;
    tower.target = &monster;
    // The neutral element keeps the relation out of the damage, so the loss must lie within the
    // plain attack span of 20 to 40.
    monster.WuXingID = 1;
    tower.damageEnemy(&monster);
    EXPECT_GE(monster.hp(), 1000.0 - 40.0);
    EXPECT_LE(monster.hp(), 1000.0 - 20.0);
    // The health after the first hit is the reference: neither a null unit nor a dead one may
    // change anything.
    const double hp = monster.hp();
    tower.damageEnemy(nullptr);
    monster.isDead = true;
    tower.damageEnemy(&monster);
    EXPECT_EQ(monster.hp(), hp);
}

}  // namespace
}  // namespace UnitTest
