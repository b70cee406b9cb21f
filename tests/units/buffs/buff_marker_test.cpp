// The markers the common buffs show on their unit: taken from the effect pool at the start,
// kept on the unit, and given back when the buff ends or the unit leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/units/effects/EffectFixture.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectAddHp.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using namespace GameLogic::Map::Unit;

// Seed and PooledCount key on the full path, so the rows below must spell it just as the buffs do.
const std::string kPrefab = "assets/gamelogic/res/prefab/effect/";

// One row per buff with a marker: a label for failure messages, the marker's pool path and a
// factory.
struct Marked {
    const char* name;
    std::string path;
    std::function<std::shared_ptr<Buff>()> make;
};

template <class T>
std::function<std::shared_ptr<Buff>()> Makes() {
    // Hands back a factory, not a buff, so that one row can make several separate buffs, as the
    // replacement test needs.
    return [] { return std::make_shared<T>(); };
}

std::vector<Marked> MarkedBuffs() {
    return {
        {"heal over time", kPrefab + "huixue.json", Makes<AddHealthOverTimeBuff>()},
        {"mana over time", kPrefab + "huilan.json", Makes<AddManaOverTimeBuff>()},
        {"attack speed", kPrefab + "jiagongsu.json", Makes<AddAttackSpeedBuff>()},
        {"shield", kPrefab + "dun.json", Makes<AddShieldBuff>()},
        {"attack slow", kPrefab + "jiangongsu.json", Makes<AddAttackSpeedDebuff>()},
        {"defence down", kPrefab + "jianfangyu.json", Makes<SubDefenseDebuff>()},
        {"corrosion", kPrefab + "fushi.json", Makes<CorrosionDebuff>()},
        {"shaman haste", kPrefab + "jiansudu.json", Makes<SamanAddSpeedBuff>()},
    };
}

class BuffMarkerTest : public EffectFixture {
protected:
    std::shared_ptr<Buff> Apply(const Marked& kind, GameEntity& on, int duration) {
        auto buff = kind.make();
        // The target must be set before AddBuff, since the buff starts inside that call and places
        // its marker on the unit.
        buff->target = &on;
        buff->duration = duration;
        // Longer than the durations passed here (60 and 300), so no periodic tick interferes with
        // the marker checks.
        buff->attackIntervalFrame = 1000;
        buff->level = 1;
        on.buffs.AddBuff(buff);
        return buff;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(1.0f / 30.0f);
    }
};

TEST_F(BuffMarkerTest, EachBuffShowsItsMarkerOnItsUnitUntilItEnds) {
    for (const Marked& kind : MarkedBuffs()) {
        SCOPED_TRACE(kind.name);
        // Seeding puts the marker within the pool's reach; without it the buff would run with no
        // marker, as a later test shows.
        Seed(kind.path);
        ProbeUnit& unit = Tower({1, 0, 2});
        const auto buff = Apply(kind, unit, 60);
        engine::GameObject* marker = buff->markerObject();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(marker->transform().position(), engine::Vector3(1, 0, 2));
        // The count goes from 0 while the marker is out to 1 once it is back, which shows that the
        // object is reused and not copied.
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 0u);

        unit.transform().SetPosition({4, 0, 2});
        Frames(1);
        EXPECT_EQ(marker->transform().position(), engine::Vector3(4, 0, 2)) << "it follows the unit";

        // Sixty steps match the duration of 60, so the buff ends on the last of them.
        for (int i = 0; i < 60; ++i)
            unit.buffs.OnFrameUpdate();
        EXPECT_TRUE(buff->isFinish);
        // The buff forgets the marker, but the object lives on in the pool, so the raw pointer
        // held here can still be read.
        EXPECT_EQ(buff->markerObject(), nullptr);
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 1u);
        unit.transform().SetPosition({9, 0, 9});
        Frames(1);
        // The unit is at (9, 0, 9) by now; a marker still attached to it would have followed.
        EXPECT_EQ(marker->transform().position(), engine::Vector3(4, 0, 2)) << "a pooled marker stays put";
    }
}

TEST_F(BuffMarkerTest, TheMarkerGoesBackWhenTheUnitLeavesOrTheBuffIsReplaced) {
    for (const Marked& kind : MarkedBuffs()) {
        SCOPED_TRACE(kind.name);
        Seed(kind.path);
        ProbeUnit& unit = Tower();
        const auto first = Apply(kind, unit, 300);
        engine::GameObject* marker = first->markerObject();
        ASSERT_NE(marker, nullptr);

        // The same id again: one marker, the new buff's.
        const auto second = Apply(kind, unit, 300);
        EXPECT_EQ(first->markerObject(), nullptr);
        // Getting the very same object means the old buff returned its marker before the new one
        // asked for one. In the other order the pool would have been empty.
        EXPECT_EQ(second->markerObject(), marker);
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 0u);

        // Death has to end the buffs and return their markers without a further step of the slot.
        unit.SetDead();
        EXPECT_EQ(second->markerObject(), nullptr);
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 1u);
    }
}

TEST_F(BuffMarkerTest, ABuffGoneWithItsUnitsSceneGivesItsMarkerBackAndAGoneMarkerIsForgotten) {
    const Marked kind = MarkedBuffs().front();
    Seed(kind.path);
    {
        ProbeUnit& unit = Tower();
        // Only a weak pointer is kept, so the unit's slot is the sole owner. Expiry after the unit
        // is destroyed therefore proves that the buff itself was destroyed, and the marker's
        // return has to happen on that path too.
        std::weak_ptr<Buff> held = Apply(kind, unit, 300);
        ASSERT_FALSE(held.expired());
        world.DestroyImmediate(unit.gameObject());  // no DestroySelf: a scene change
        EXPECT_TRUE(held.expired());
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 1u);
    }
    ProbeUnit& unit = Tower();
    const auto buff = Apply(kind, unit, 300);
    ASSERT_NE(buff->markerObject(), nullptr);
    // The marker dies while the buff still refers to it. Ending the buff must then put nothing
    // into the pool, or a later taker would receive a destroyed object.
    world.DestroyImmediate(*buff->markerObject());
    unit.SetDead();
    EXPECT_EQ(EffectPool::PooledCount(kind.path), 0u);
}

TEST_F(BuffMarkerTest, WithoutAMarkerInTheContentTheBuffStillWorks) {
    ProbeUnit& unit = Tower();
    unit.defense = 80;
    auto shield = std::make_shared<AddShieldBuff>();
    shield->target = &unit;
    shield->duration = 10;
    shield->addDefense = 30;
    unit.buffs.AddBuff(shield);
    EXPECT_EQ(shield->markerObject(), nullptr);
    // 80 + 30 is capped at 100, so only 20 was really added. The end must take off those 20 and
    // return to 80, not subtract 30 and leave 70.
    EXPECT_EQ(unit.defense, 100);
    for (int i = 0; i < 10; ++i)
        unit.buffs.OnFrameUpdate();
    EXPECT_EQ(unit.defense, 80);
}

TEST_F(BuffMarkerTest, TheOnceHealSendsItsSparkleWhichHealsWhenItEnds) {
    const std::string path = kPrefab + "huixue.json";
    // Seed returns the component on the pooled object, so the checks below look at the very effect
    // that the buff launches.
    EffectAddHp& sparkle = Seed<EffectAddHp>(path);
    ProbeUnit& healer = Tower({5, 0, 0});
    ProbeUnit& unit = Tower({1, 0, 0}, 500);
    unit.set_hp(300);
    auto heal = std::make_shared<AddHealthOnceBuff>();
    heal->target = &unit;
    heal->self = &healer;
    heal->duration = 10;
    heal->addHp = 50;
    unit.buffs.AddBuff(heal);
    ASSERT_TRUE(EffectManager::isRegistered(sparkle));
    EXPECT_EQ(sparkle.enemy, &unit);
    EXPECT_EQ(sparkle.self, &healer);
    EXPECT_DOUBLE_EQ(sparkle.damage, 50);
    EXPECT_EQ(sparkle.damageType, 0);
    // Adding the buff only launches the sparkle; the 50 points arrive when it ends, after kLife
    // steps, giving 300 + 50 = 350, well under the maximum of 500.
    EXPECT_DOUBLE_EQ(unit.hp(), 300);
    EXPECT_EQ(StepsUntilReleased(sparkle), EffectAddHp::kLife);
    EXPECT_DOUBLE_EQ(unit.hp(), 350);
    EXPECT_EQ(EffectPool::PooledCount(path), 1u);
}

}  // namespace
}  // namespace UnitTest
