// The buffs the tower skills hand out: each change lasts exactly its duration and is taken back
// exactly at its end, whatever other buffs start or end meanwhile; the ticking ones hit or heal
// on their ticks; the fields hurt what stands in them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameConst.hpp"
#include "tests/units/effects/EffectFixture.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/buffs/tower/BlackWaterTowerSkillABuff.hpp"
#include "units/buffs/tower/FieldBuffs.hpp"
#include "units/buffs/tower/ReflectionDamageBuffs.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/buffs/tower/ThornsTowerBuffs.hpp"
#include "units/skills/Skill.hpp"

namespace UnitTest {
namespace {

using namespace GameLogic::Map::Unit;

// Fills a buff and hands it to `on`. All fields are set before AddBuff, because the change, and
// for some buffs a first hit or heal, happens inside that call. The returned pointer keeps the
// buff readable after the unit is done with it.
template <class B>
std::shared_ptr<B> Give(GameEntity& on, std::int32_t duration, std::int32_t tick, std::int32_t rank = 1) {
    auto buff = std::make_shared<B>();
    buff->duration = duration;
    buff->attackIntervalFrame = tick;
    buff->level = rank;
    buff->target = &on;
    on.buffs.AddBuff(buff);
    return buff;
}

// Adds a skill row for the field buffs to the monster tables, and a way to step buffs alone.
class TowerBuffsTest : public EffectFixture {
protected:
    // Starts from the monster tables, which MonsterAt needs to spawn from, and adds skill 1029 for
    // the two field tests.
    GameLib::Data::Configs Tables() const override {
        GameLib::Data::Configs configs = MonsterTables();
        GameLib::Data::SkillConfig field;
        field.set_Id(1029);
        field.set_MaxLv(3);
        // The fields' reach: a monster within 2 units of the field's position is hurt.
        field.set_AttackArea(2.0f);
        // Equal minimum and maximum leave no spread, so the tests can expect exact damage.
        field.set_MinAttack(10);
        field.set_MaxAttack(10);
        field.set_AttackInterval(300);
        configs.SkillConfigs().Set(1029, field);
        return configs;
    }

    // Steps the unit's buffs without the unit itself: a monster does not walk meanwhile, so its
    // distance to a field or a carrier stays as placed.
    static void Steps(GameEntity& unit, int n) {
        for (int i = 0; i < n; ++i)
            unit.buffs.OnFrameUpdate();
    }
};

TEST_F(TowerBuffsTest, EachSlowTakesItsShareForExactlyItsDurationAndGivesItBack) {
    struct Case {
        std::string name;
        // Hides the buff's type behind the common base, so one body can check all three kinds.
        std::function<std::shared_ptr<Buff>(GameEntity&)> give;
        float during;
    };
    const std::vector<Case> cases{
        {"ice 1024", [](GameEntity& e) { return Give<IceTowerSkillABuff>(e, 300, 300); }, 1.0f},
        {"vines 1021", [](GameEntity& e) { return Give<VineTowerSkillASpeedDebuf>(e, 300, 300); }, 0.0f},
        {"puppet 1018", [](GameEntity& e) { return Give<JinPuppetBuff>(e, 300, 300); }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new monster for each case, so no buff of the case before is still on it.
        Enemy& monster = MonsterAt(1);
        monster.set_speed(2.0f);
        const auto buff = c.give(monster);
        EXPECT_FLOAT_EQ(monster.speed(), c.during);
        // Step 299 is the last with the slow on and step 300 gives the speed back; checking both
        // sides catches an end that is one step early or late.
        Steps(monster, 299);
        EXPECT_FLOAT_EQ(monster.speed(), c.during) << "still on at step 299";
        Steps(monster, 1);
        EXPECT_TRUE(buff->isFinish);
        EXPECT_FLOAT_EQ(monster.speed(), 2.0f) << "given back at step 300";
    }
}

// Slows, a haste and a stop overlapping and ending out of order: the speed never goes below 0
// and every end returns it to what the remaining buffs make of the unit's own speed.
TEST_F(TowerBuffsTest, OverlappingSpeedChangesEndInAnyOrderAndNeverGoBelowZero) {
    Enemy& monster = MonsterAt(1);
    monster.set_speed(2.0f);
    // The speed goes 2 to 1 under the ice, back to 2 with the haste, then to 0 under the vines.
    // They end in the order they came, at steps 100, 200 and 300.
    const auto ice = Give<IceTowerSkillABuff>(monster, 100, 100);
    EXPECT_FLOAT_EQ(monster.speed(), 1.0f);
    const auto haste = Give<SamanAddSpeedBuff>(monster, 200, 200);
    EXPECT_FLOAT_EQ(monster.speed(), 2.0f);
    const auto vines = Give<VineTowerSkillASpeedDebuf>(monster, 300, 300);
    EXPECT_FLOAT_EQ(monster.speed(), 0.0f);
    float slowest = monster.speed();
    for (int step = 1; step <= 300; ++step) {
        Steps(monster, 1);
        slowest = std::min(slowest, monster.speed());
        // Step 300 is left out because the vines end on it and the speed is back at 2.
        if (step < 300) {
            EXPECT_FLOAT_EQ(monster.speed(), 0.0f) << "the vines hold the monster still at step " << step;
        }
        // The ice ends under the stop: its half must not come back as speed while the vines still
        // hold.
        if (step == 100) {
            EXPECT_TRUE(ice->isFinish);
        }
        if (step == 200) {
            EXPECT_TRUE(haste->isFinish);
        }
    }
    EXPECT_TRUE(vines->isFinish);
    EXPECT_GE(slowest, 0.0f);
    EXPECT_FLOAT_EQ(monster.speed(), 2.0f);
}

TEST_F(TowerBuffsTest, TheStopReplacedByItselfRestoresTheSpeedBeforeStoppingAgain) {
    Enemy& monster = MonsterAt(1);
    monster.set_speed(2.0f);
    Give<VineTowerSkillASpeedDebuf>(monster, 300, 300);
    Steps(monster, 10);
    // The first stop has 290 steps left when the second replaces it. Its change must be undone
    // before the second reads the speed; otherwise the second would note 0 as the original.
    const auto second = Give<VineTowerSkillASpeedDebuf>(monster, 300, 300);
    EXPECT_FLOAT_EQ(monster.speed(), 0.0f);
    EXPECT_FLOAT_EQ(second->originalSpeed, 2.0f) << "the second took the whole speed, not 0";
    // Counted from the second stop's start; the ten steps of the first do not shorten it.
    Steps(monster, 300);
    EXPECT_FLOAT_EQ(monster.speed(), 2.0f);
}

TEST_F(TowerBuffsTest, BlackWaterTakesHalfTheDefenceRoundedDownAndNothingFromNone) {
    // Pairs of defence before and during the buff. Half of 7 rounded down is 3, which leaves 4.
    for (const auto& [before, during] : std::vector<std::pair<int, int>>{{7, 4}, {30, 15}, {0, 0}}) {
        SCOPED_TRACE(before);
        Enemy& monster = MonsterAt(1);
        monster.defense = before;
        Give<BlackWaterTowerSkillABuff>(monster, 300, 300);
        EXPECT_EQ(monster.defense, during);
        Steps(monster, 299);
        EXPECT_EQ(monster.defense, during);
        Steps(monster, 1);
        EXPECT_EQ(monster.defense, before);
    }
}

// A change survives a recomputation of the unit's values, and its end returns the unit to the
// recomputed base, not to the old one.
TEST_F(TowerBuffsTest, ACutSurvivesARecomputationAndEndsOnTheNewBase) {
    Enemy& monster = MonsterAt(1);
    monster.defense = 10;
    Give<BlackWaterTowerSkillABuff>(monster, 300, 300);
    EXPECT_EQ(monster.defense, 5);
    // The callback sets the bare base and the cut is then worked out afresh: half of 20, not the 5
    // taken from the old base, which would leave 15.
    monster.buffs.Recompute([&] { monster.defense = 20; });
    EXPECT_EQ(monster.defense, 10);
    Steps(monster, 300);
    EXPECT_EQ(monster.defense, 20);
}

TEST_F(TowerBuffsTest, BladeArmourThrowsHalfOfEachLossAtTheMonstersBesideItsCarrier) {
    ProbeUnit& soldier = Tower({0, 0, 0}, 500);
    soldier.defense = 20;
    // The soldier stands at the origin, so x is the distance: 1.5 lies within the armour's 2 units
    // and 3 beyond them.
    Enemy& near = MonsterAt(1.5f);
    Enemy& far = MonsterAt(3.0f);
    const auto armour = Give<ReflectionDamageSkillABuff>(soldier, 299, 299);
    EXPECT_EQ(soldier.defense, 30);

    // True damage keeps the soldier's defence out of the sum: exactly 40 is lost and 20 is thrown.
    soldier.SetDamage(40, GameEntity::kDamageTrue, 0);
    EXPECT_EQ(soldier.hits, (std::vector<double>{40}));
    EXPECT_EQ(hits[&near], (std::vector<double>{20})) << "half of the 40 lost, as true damage";
    // Looking up a unit that was never hit makes an empty list, so this holds without an earlier
    // entry.
    EXPECT_TRUE(hits[&far].empty()) << "beyond 2 units";

    soldier.SetDamage(0, GameEntity::kDamageTrue, 0);
    EXPECT_EQ(hits[&near].size(), 1u) << "a hit of nothing throws nothing back";

    Steps(soldier, 299);
    EXPECT_TRUE(armour->isFinish);
    EXPECT_EQ(soldier.defense, 20);
    soldier.SetDamage(40, GameEntity::kDamageTrue, 0);
    EXPECT_EQ(hits[&near].size(), 1u) << "the armour's end took its handler away";
    // The armour listens through a handler in OnceDamage; one left behind would go on throwing
    // damage after the end.
    EXPECT_EQ(soldier.OnceDamage.size(), 1u) << "only the probe's own recorder is left";
}

TEST_F(TowerBuffsTest, BladeArmourOnAMonsterNeverHitsItsOwnCarrier) {
    // The carrier is itself a monster at distance 0 from the armour, so distance alone would not
    // spare it.
    Enemy& carrier = MonsterAt(1.0f);
    Enemy& beside = MonsterAt(1.5f);
    Give<ReflectionDamageSkillABuff>(carrier, 100, 100);
    carrier.SetDamage(40, GameEntity::kDamageTrue, 0);
    EXPECT_EQ(hits[&carrier], (std::vector<double>{40})) << "the hit itself only";
    EXPECT_EQ(hits[&beside], (std::vector<double>{20}));
}

TEST_F(TowerBuffsTest, BleedingHitsATenthAtOnceAndOnEachTickAndBalmHealsATenthNeverAboveTheTop) {
    ProbeUnit& bleeding = Tower({0, 0, 0}, 200);
    // A tenth of 200 is 20, taken at the start and at steps 150, 300 and 450. The last tick falls
    // on the ending step and still counts: four hits, 200 - 80 = 120.
    const auto thorns = Give<ThornsTowerSkillABuff>(bleeding, 450, 150);
    EXPECT_EQ(bleeding.hits, (std::vector<double>{20}));
    Steps(bleeding, 149);
    EXPECT_EQ(bleeding.hits.size(), 1u);
    Steps(bleeding, 1);
    Steps(bleeding, 150);
    Steps(bleeding, 150);
    EXPECT_EQ(bleeding.hits, (std::vector<double>{20, 20, 20, 20}));
    EXPECT_TRUE(thorns->isFinish);
    EXPECT_DOUBLE_EQ(bleeding.hp(), 120.0);

    ProbeUnit& healed = Tower({5, 0, 0}, 200);
    healed.set_hp(150);
    // Unlike the bleeding, the balm does nothing at the start: 150 becomes 170 only at the first
    // tick. The third would make 210 and is cut to 200.
    const auto balm = Give<ThornsTowerSkillBBuff>(healed, 450, 150);
    Steps(healed, 150);
    EXPECT_DOUBLE_EQ(healed.hp(), 170.0);
    Steps(healed, 150);
    EXPECT_DOUBLE_EQ(healed.hp(), 190.0);
    Steps(healed, 150);
    EXPECT_DOUBLE_EQ(healed.hp(), 200.0) << "never above the maximum";
    EXPECT_TRUE(balm->isFinish);
}

TEST_F(TowerBuffsTest, MetalMendingHealsHalfTheMaximumAtOnceWithoutItsSparkle) {
    ProbeUnit& soldier = Tower({0, 0, 0}, 200);
    soldier.set_hp(50);
    // No step is run, so the whole heal, 50 + 100, must come from AddBuff itself. No effect has
    // been put in the pool, and the heal does not depend on one.
    Give<ReflectionDamageSkillBBuff>(soldier, 10, 10);
    EXPECT_DOUBLE_EQ(soldier.hp(), 150.0);
}

TEST_F(TowerBuffsTest, AFlameFieldHurtsWhatStandsInItElevenTimesOverItsLife) {
    ProbeUnit& tower = Tower({0, 0, 0});
    Skill skill(1029, 0, &tower);
    Enemy& inside = MonsterAt(5.0f);
    Enemy& outside = MonsterAt(8.0f);
    auto field = std::make_shared<FlamesTowerSkillABuff>();
    field->skill = &skill;
    // One unit from the monster at 5 and about 3.2 from the one at 8, against a reach of 2.
    field->position = {5, 0, 1};
    field->duration = 300;
    field->attackIntervalFrame = 30;
    field->level = 1;
    field->self = &tower;
    // The tower carries the field and its buffs step it; what gets hurt depends on the field's
    // position, not on this target.
    field->target = &tower;
    tower.buffs.AddBuff(field);
    // One hit when the field is laid and one every 30 steps up to 300 make the eleven.
    Steps(tower, 300);
    EXPECT_TRUE(field->isFinish);
    // 10 magic damage less 10 % magic defence.
    EXPECT_EQ(hits[&inside], std::vector<double>(11, 9.0));
    EXPECT_TRUE(hits[&outside].empty());
    // One more interval, in which a field still alive would hit a twelfth time.
    Steps(tower, 30);
    EXPECT_EQ(hits[&inside].size(), 11u) << "the field is gone";
}

TEST_F(TowerBuffsTest, AnAcidFieldKeepsAChillOnWhatStaysInIt) {
    ProbeUnit& tower = Tower({0, 0, 0});
    Skill skill(1029, 0, &tower);
    Enemy& inside = MonsterAt(5.0f);
    inside.set_speed(2.0f);
    auto field = std::make_shared<AcidTowerSkillABuff>();
    field->skill = &skill;
    field->position = {5, 0, 0};
    field->duration = 300;
    field->attackIntervalFrame = 30;
    field->level = 2;
    field->self = &tower;
    field->target = &tower;
    tower.buffs.AddBuff(field);
    // The field chills as it is laid, before any step.
    EXPECT_TRUE(inside.buffs.hasBuff(IceTowerSkillABuff::ID));
    int slowSteps = 0;
    for (int step = 1; step <= 300; ++step) {
        // The monster steps before the tower, so a chill given on step 120 is first counted on
        // step 121 and ends on 220. The other way round it would end a step earlier and the count
        // below would change.
        inside.buffs.OnFrameUpdate();
        tower.buffs.OnFrameUpdate();
        slowSteps += inside.speed() < 2.0f ? 1 : 0;
    }
    // Each 100-step chill ends (steps 100 and 220) and the field's next tick (120 and 240, one
    // every 30) gives a new one: 20 steps at full speed after each.
    EXPECT_EQ(slowSteps, 260);
    // The chill given at step 240 outlives the field and ends 40 steps into this loop.
    for (int step = 0; step < 100; ++step)
        inside.buffs.OnFrameUpdate();
    EXPECT_FLOAT_EQ(inside.speed(), 2.0f) << "the last chill ends after the field";
}

TEST_F(TowerBuffsTest, TheRegistryMakesTheVinesAndThePuppetsSlowUnderTheirIds) {
    const auto& registry = GameLogic::Data::GameConst::Buffs();
    for (const std::int32_t id : {VineTowerSkillASpeedDebuf::ID, JinPuppetBuff::ID}) {
        SCOPED_TRACE(id);
        // Leaves the test here if the id is missing, before Create is asked for it.
        ASSERT_TRUE(registry.Contains(id));
        EXPECT_EQ(registry.Create(id)->GetId(), id);
    }
    // The registry's order is the fixed one, with the entries not made yet left out.
    std::vector<std::int32_t> expected;
    // Ids() must equal the fixed order filtered by what is registered, so a wrong order fails, and
    // so does a registered id that the fixed order lacks.
    for (const std::int32_t id : GameLogic::Data::GameConst::BuffRegistryOrder)
        if (registry.Contains(id))
            expected.push_back(id);
    EXPECT_EQ(registry.Ids(), expected);
}

}  // namespace
}  // namespace UnitTest
