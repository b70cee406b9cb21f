/*
 * Steps buffs in a unit's slot frame by frame and checks when they tick, how they replace one
 * another and what they leave behind. A buff gets its target, duration and period first, then
 * AddBuff starts it at once, and each OnFrameUpdate of the slot moves it on by one frame. The
 * recurring rule is that an ending buff, whether expired, replaced, cleared or cut off by death,
 * returns exactly what it changed. CountingBuff records ticks and order where attributes would not
 * show them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/GameConst.hpp"
#include "tests/units/base/UnitProbe.hpp"
#include "units/buffs/BuffSlot.hpp"
#include "units/buffs/CommonBuffs.hpp"

namespace UnitTest {
namespace {

using GameLogic::Data::GameConst;
using namespace GameLogic::Map::Unit;

// A buff that records its ticks and start, with an attack-interval change and an optional
// action at its tick.
class CountingBuff final : public Buff {
public:
    // The log is optional and borrowed; several buffs share one to record the order of their
    // ticks, so it must outlive them.
    explicit CountingBuff(std::int32_t id, std::vector<std::string>* log = nullptr, std::string name = "")
        : id_(id), log_(log), name_(std::move(name)) {}
    std::int32_t GetId() const override { return id_; }
    void run() override {
        // The base start has to run as well, since it does the real work of starting the buff; the
        // count only shows how often that happened.
        Buff::run();
        ++runs;
    }
    void UpdateEffect() override {
        // The counter has not yet moved on when the tick arrives, so the tick of the 100th frame
        // sees 99 and is recorded as 100.
        ticks.push_back(durationCounter + 1);
        if (log_ != nullptr)
            log_->push_back(name_);
        // Runs after the log entry, so a buff whose action kills its unit is still recorded as
        // having ticked.
        if (onTick)
            onTick();
    }
    std::function<void()> onTick;
    std::vector<std::int32_t> ticks;  // the frame of each tick
    int runs = 0;

private:
    std::int32_t id_;
    std::vector<std::string>* log_;
    std::string name_;
};

template <class T>
std::shared_ptr<T> Make(GameEntity& target, std::int32_t duration, std::int32_t period = 1000,
                        std::int32_t level = 1) {
    auto b = std::make_shared<T>();
    // Sets what AddBuff relies on, so a caller only adds the fields of its own buff type. The
    // default period is longer than the durations used with it here, so no periodic tick falls
    // unless a test asks for one.
    b->target = &target;
    b->duration = duration;
    b->attackIntervalFrame = period;
    b->level = level;
    return b;
}

using BuffTest = UnitWorld;

TEST_F(BuffTest, ABuffTicksOncePerPeriodAndTheLastTickComesBeforeItsEnd) {
    ProbeUnit& unit = MakeUnit("unit");
    auto b = std::make_shared<CountingBuff>(7);
    b->target = &unit;
    b->duration = 300;
    b->attackIntervalFrame = 100;
    unit.buffs.AddBuff(b);
    for (int frame = 0; frame < 300; ++frame) {
        // Checked before every step, so the buff must still be running going into the 300th, which
        // both ticks and ends it.
        EXPECT_TRUE(b->isRunning) << frame;
        unit.buffs.OnFrameUpdate();
    }
    EXPECT_EQ(b->ticks, (std::vector<std::int32_t>{100, 200, 300}));
    EXPECT_TRUE(b->isFinish);
    EXPECT_FALSE(b->isRunning);
    EXPECT_EQ(b->target, nullptr);
    // Expiry only marks the buff and clears its target; the slot keeps it until its next walk.
    // Code that looks at the list in between must expect finished entries.
    EXPECT_TRUE(unit.buffs.hasBuff(7));  // dropped at the next step
    unit.buffs.OnFrameUpdate();
    EXPECT_FALSE(unit.buffs.hasBuff(7));
}

TEST_F(BuffTest, TheSameIdReplacesAtAnEqualOrHigherLevelAndIsRefusedBelowIt) {
    struct Case {
        std::int32_t newLevel;
        bool replaces;
    };
    // The running buff has level 2, so the three new levels lie below, at and above it.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.newLevel);
        ProbeUnit& unit = MakeUnit("unit");
        unit.attackInterval = 30;
        auto first = Make<AddAttackSpeedDebuff>(unit, 100, 1000, 2);
        first->addSpeed = 10;
        unit.buffs.AddBuff(first);
        for (int i = 0; i < 5; ++i)
            unit.buffs.OnFrameUpdate();
        auto second = Make<AddAttackSpeedDebuff>(unit, 100, 1000, c.newLevel);
        second->addSpeed = 4;
        unit.buffs.AddBuff(second);
        ASSERT_EQ(unit.buffs.list.size(), 1u);
        EXPECT_EQ(unit.buffs.list[0] == second, c.replaces);
        EXPECT_EQ(first->isFinish, c.replaces);
        // A replacement first undoes the old slow and then applies its own: 30 + 4 = 34, not 44. A
        // refusal leaves the first in force: 30 + 10 = 40.
        EXPECT_EQ(unit.attackInterval, c.replaces ? 34 : 40);
        // The replacement starts its time from 0; a refused buff must not touch the five frames
        // already counted.
        EXPECT_EQ(c.replaces ? second->durationCounter : first->durationCounter, c.replaces ? 0 : 5);
        EXPECT_FALSE(!c.replaces && second->isRunning);
    }
}

TEST_F(BuffTest, ASilencedOrClearedSlotIgnoresNewBuffsAndAClearedOneUndoesItsBuffs) {
    ProbeUnit& unit = MakeUnit("unit");
    unit.defense = 50;
    // Silence refuses new buffs and can be lifted again, whereas the slot stays closed after
    // Clear.
    unit.buffs.silence = true;
    auto ignored = Make<SubDefenseDebuff>(unit, 100);
    ignored->subNum = 20;
    unit.buffs.AddBuff(ignored);
    EXPECT_FALSE(ignored->isRunning);
    EXPECT_TRUE(unit.buffs.list.empty());

    unit.buffs.silence = false;
    auto held = Make<SubDefenseDebuff>(unit, 100);
    held->subNum = 20;
    unit.buffs.AddBuff(held);
    EXPECT_EQ(unit.defense, 30);
    unit.buffs.Clear();
    // Clear ends the held buff properly, so the 20 points come back: 50 - 20 = 30, then 50 again.
    EXPECT_EQ(unit.defense, 50);
    EXPECT_TRUE(held->isFinish);
    auto late = Make<SubDefenseDebuff>(unit, 100);
    late->subNum = 20;
    unit.buffs.AddBuff(late);
    // Silence is off here, so it is the earlier Clear that refuses this buff.
    EXPECT_FALSE(late->isRunning);
    EXPECT_EQ(unit.defense, 50);
}

TEST_F(BuffTest, RemoveAllBuffEndsEveryOtherBuffAndKeepsTheGivenOne) {
    ProbeUnit& unit = MakeUnit("unit");
    auto a = std::make_shared<CountingBuff>(1);
    auto keep = std::make_shared<CountingBuff>(2);
    auto c = std::make_shared<CountingBuff>(3);
    for (const auto& b : {a, keep, c}) {
        b->target = &unit;
        b->duration = 10;
        unit.buffs.AddBuff(b);
    }
    unit.buffs.RemoveAllBuff(keep.get());
    EXPECT_TRUE(a->isFinish);
    EXPECT_TRUE(c->isFinish);
    EXPECT_FALSE(keep->isFinish);
    // Buffs ended this way leave the list at once, unlike expired ones, which wait for the next
    // step.
    ASSERT_EQ(unit.buffs.list.size(), 1u);
    EXPECT_EQ(unit.buffs.list[0], keep);
}

// What each attribute buff does while it runs and what is left when it ends.
TEST_F(BuffTest, CommonBuffsChangeTheirAttributeAndTheEndReturnsItExactly) {
    // Each row makes a buff for the given unit, reads one attribute, and states its value while
    // the buff runs; the value from before must return at the end.
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Buff>(GameEntity&)> make;
        std::function<double(const GameEntity&)> read;
        double during;
    };
    const std::vector<Case> cases{
        {"shield 30 on defence 80",
         [](GameEntity& u) {
             auto b = Make<AddShieldBuff>(u, 10);
             // 80 + 30 would be 110 and is held at 100, so the end may take back only 20. The next
             // row stays below the cap: 20 + 30 = 50.
             b->addDefense = 30;
             return b;
         },
         [](const GameEntity& u) { return u.defense; }, 100},
        {"shield 30 on magic defence 20",
         [](GameEntity& u) {
             auto b = Make<AddShieldBuff>(u, 10);
             b->addDefense = 30;
             return b;
         },
         [](const GameEntity& u) { return u.magicDefense; }, 50},
        {"defence cut 20 on defence 10",
         [](GameEntity& u) {
             auto b = Make<SubDefenseDebuff>(u, 10);
             // 10 - 20 stops at 0, so only 10 was taken and only 10 may be given back.
             b->subNum = 20;
             return b;
         },
         [](const GameEntity& u) { return u.magicDefense; }, 0},
        {"haste as long as the interval",
         [](GameEntity& u) {
             auto b = Make<AddAttackSpeedBuff>(u, 10);
             b->addSpeed = 30;
             return b;
         },
         [](const GameEntity& u) { return u.attackInterval; }, 1},
        {"haste beyond the interval",
         [](GameEntity& u) {
             auto b = Make<AddAttackSpeedBuff>(u, 10);
             // 30 - 45 would be negative; the interval stops at 1, as it also does for 30 - 30.
             // Giving back the full 45 at the end would leave 46 instead of 30.
             b->addSpeed = 45;
             return b;
         },
         [](const GameEntity& u) { return u.attackInterval; }, 1},
        {"slow of 12",
         [](GameEntity& u) {
             auto b = Make<AddAttackSpeedDebuff>(u, 10);
             b->addSpeed = 12;
             return b;
         },
         [](const GameEntity& u) { return u.attackInterval; }, 42},
        {"shaman haste", [](GameEntity& u) { return Make<SamanAddSpeedBuff>(u, 10); },
         [](const GameEntity& u) { return u.speed(); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeUnit& unit = MakeUnit("unit");
        unit.defense = 80;
        unit.magicDefense = 20;
        unit.attackInterval = 30;
        unit.set_speed(0.25f);
        // Picked by the row's name, so renaming the row would drop this setup. At the usual 20 the
        // cut would reach 0 exactly and never test the floor.
        if (c.name.starts_with("defence cut")) {
            unit.magicDefense = 10;
        }
        const double before = c.read(unit);
        unit.buffs.AddBuff(c.make(unit));
        EXPECT_DOUBLE_EQ(c.read(unit), c.during);
        for (int i = 0; i < 10; ++i)
            unit.buffs.OnFrameUpdate();
        // Ten steps equal the duration of every row, so the buff has just ended.
        EXPECT_DOUBLE_EQ(c.read(unit), before);
    }
}

TEST_F(BuffTest, TwoShamanCastsDoubleTheSpeedOnce) {
    ProbeUnit& unit = MakeUnit("unit");
    unit.set_speed(0.1f);
    unit.buffs.AddBuff(Make<SamanAddSpeedBuff>(unit, 150, 150));
    unit.buffs.AddBuff(Make<SamanAddSpeedBuff>(unit, 150, 150));
    // The second cast has the same id and level and replaces the first, whose doubling is undone
    // before the speed doubles again: 0.1 to 0.2, not 0.4.
    EXPECT_FLOAT_EQ(unit.speed(), 0.2f);
    for (int i = 0; i < 150; ++i)
        unit.buffs.OnFrameUpdate();
    EXPECT_FLOAT_EQ(unit.speed(), 0.1f);
}

TEST_F(BuffTest, HealsTickUpToTheirMaximum) {
    ProbeUnit& unit = MakeUnit("unit", 100);
    unit.set_hp(50);
    unit.maxMp = 10;
    auto hp = Make<AddHealthOverTimeBuff>(unit, 60, 20);
    hp->addHp = 20;
    auto mp = Make<AddManaOverTimeBuff>(unit, 60, 20);
    mp->addMp = 4;
    unit.buffs.AddBuff(hp);
    unit.buffs.AddBuff(mp);
    for (int i = 0; i < 40; ++i)
        unit.buffs.OnFrameUpdate();
    // Forty steps are two ticks of period 20: 50 + 20 + 20 = 90 health and 4 + 4 = 8 mana. The
    // third tick would give 110 and 12, and both stop at their maximum.
    EXPECT_DOUBLE_EQ(unit.hp(), 90);
    EXPECT_DOUBLE_EQ(unit.mp(), 8);
    for (int i = 0; i < 20; ++i)
        unit.buffs.OnFrameUpdate();
    EXPECT_DOUBLE_EQ(unit.hp(), 100);
    EXPECT_DOUBLE_EQ(unit.mp(), 10);

    auto once = Make<AddHealthOnceBuff>(unit, 10);
    unit.set_hp(30);
    once->addHp = 25;
    unit.buffs.AddBuff(once);
    // Read without a single step: with no sparkle seeded in this test, the 25 points land inside
    // AddBuff.
    EXPECT_DOUBLE_EQ(unit.hp(), 55);
}

// A recomputation of the attributes (a tower's after every build and sale) writes the unit's
// base values anew while buffs run.
TEST_F(BuffTest, ARecomputationWhileBuffsRunKeepsTheirChangesAndTheirEndsReturnExactlyToTheBase) {
    ProbeUnit& unit = MakeUnit("unit");
    std::int32_t baseDefense = 80;
    std::int32_t baseInterval = 30;
    const auto recompute = [&] {
        // The base values are written inside the slot's Recompute, which lets it put the running
        // buffs back on top of them. The variables are captured by reference, so changing them
        // below takes effect at the next call.
        unit.buffs.Recompute([&] {
            unit.defense = baseDefense;
            unit.magicDefense = baseDefense;
            unit.attackInterval = baseInterval;
        });
    };
    recompute();
    auto shield = Make<AddShieldBuff>(unit, 100);
    shield->addDefense = 30;
    auto cut = Make<SubDefenseDebuff>(unit, 50);
    cut->subNum = 25;
    auto haste = Make<AddAttackSpeedBuff>(unit, 80);
    haste->addSpeed = 12;
    unit.buffs.AddBuff(shield);
    unit.buffs.AddBuff(cut);
    unit.buffs.AddBuff(haste);
    EXPECT_EQ(unit.defense, 75);  // 80 + 30 kept at 100, then 25 off
    EXPECT_EQ(unit.attackInterval, 18);

    // Twice in a row, because a change applied once too often would show as drift, such as an
    // interval of 6 instead of 18.
    recompute();
    recompute();
    // The order of the buffs matters at the cap: the shield first gives 100 - 25 = 75, while the
    // cut first would give 55 + 30 = 85. Reapplying must therefore keep the order in which they
    // were added.
    EXPECT_EQ(unit.defense, 75);
    EXPECT_EQ(unit.magicDefense, 75);
    EXPECT_EQ(unit.attackInterval, 18);

    // A new base under running buffs: they change the new base.
    baseDefense = 60;
    baseInterval = 40;
    recompute();
    // From the new base the cap is not reached: 60 + 30 - 25 = 65, and the interval is 40 - 12 =
    // 28.
    EXPECT_EQ(unit.defense, 65);
    EXPECT_EQ(unit.attackInterval, 28);

    for (int i = 0; i < 50; ++i)
        unit.buffs.OnFrameUpdate();
    EXPECT_TRUE(cut->isFinish);
    // Only the shield is left on defence: 60 + 30 = 90. The cut gives back 25, the amount it took
    // from the new base.
    EXPECT_EQ(unit.defense, 90);
    recompute();
    EXPECT_EQ(unit.defense, 90);
    for (int i = 0; i < 30; ++i)
        unit.buffs.OnFrameUpdate();
    // Eighty steps in all, so the haste is over and the interval is back at the new base of 40,
    // not the 30 it started from.
    EXPECT_EQ(unit.attackInterval, baseInterval);
    for (int i = 0; i < 20; ++i)
        unit.buffs.OnFrameUpdate();
    EXPECT_TRUE(shield->isFinish);
    EXPECT_EQ(unit.defense, baseDefense);
    EXPECT_EQ(unit.magicDefense, baseDefense);
    EXPECT_EQ(unit.attackInterval, baseInterval);
}

TEST_F(BuffTest, AUnitKilledByItsOwnBuffEndsEveryBuffOnceWithoutSkippingOrRepeatingOne) {
    ProbeUnit& unit = MakeUnit("unit", 10);
    unit.attackInterval = 30;
    std::vector<std::string> order;
    auto first = std::make_shared<CountingBuff>(1, &order, "first");
    auto killer = std::make_shared<CountingBuff>(2, &order, "killer");
    auto last = std::make_shared<CountingBuff>(3, &order, "last");
    // Ticks every frame like the others but writes no log; it is here to show whether its 5 frames
    // are given back exactly once.
    auto slow = Make<AddAttackSpeedDebuff>(unit, 100, 1);
    slow->addSpeed = 5;
    for (const auto& b : {first, killer, last}) {
        b->target = &unit;
        b->duration = 100;
        b->attackIntervalFrame = 1;
        unit.buffs.AddBuff(b);
    }
    unit.buffs.AddBuff(slow);
    std::shared_ptr<CountingBuff> appended;
    last->onTick = [&] {
        // Added during the walk: first stepped on the next one.
        appended = std::make_shared<CountingBuff>(4, &order, "appended");
        appended->target = &unit;
        appended->duration = 100;
        appended->attackIntervalFrame = 1;
        unit.buffs.AddBuff(appended);
    };
    unit.buffs.OnFrameUpdate();
    // The slot walks from the last entry to the first, so a buff appended during the walk lies
    // behind the current position and has to wait.
    EXPECT_EQ(order, (std::vector<std::string>{"last", "killer", "first"}));

    order.clear();
    // Otherwise this buff would append another one with id 4 at every tick.
    last->onTick = nullptr;
    // Kills a unit of 10 health in the middle of the walk, so the list is emptied while it is
    // being stepped, and the walk must not go on to entries that are gone.
    killer->onTick = [&] { unit.SetDamage(100, GameEntity::kDamageTrue, 0); };
    unit.OnFrameUpdate();
    EXPECT_TRUE(unit.isDead);
    // Stepped last first: the appended buff, the last, then the killer; the first never.
    EXPECT_EQ(order, (std::vector<std::string>{"appended", "last", "killer"}));
    for (const auto& b : {first, killer, last, appended})
        EXPECT_TRUE(b->isFinish);
    // 30 + 5 while the slow ran, 30 after it; ending it twice would leave 25.
    EXPECT_EQ(unit.attackInterval, 30);
    EXPECT_TRUE(unit.buffs.list.empty());
    EXPECT_EQ(killer->runs, 1);
}

TEST_F(BuffTest, CorrosionStrikesALiveTargetWithMagicAtEachTick) {
    ProbeUnit& unit = MakeUnit("unit", 100);
    unit.magicDefense = 50;
    auto poison = Make<CorrosionDebuff>(unit, 300, 100);
    poison->damage = 40;
    unit.buffs.AddBuff(poison);
    for (int i = 0; i < 300; ++i)
        unit.buffs.OnFrameUpdate();
    // Magic defence 50 halves each strike of 40 to 20. The third falls on frame 300, the buff's
    // last, and still lands: 100 - 3 x 20 = 40.
    EXPECT_EQ(unit.hits, (std::vector<double>{20, 20, 20}));
    EXPECT_DOUBLE_EQ(unit.hp(), 40);
}

TEST(BuffRegistryTest, EachRegisteredIdMakesANewBuffOfItsOwnId) {
    const auto& registry = GameConst::Buffs();
    for (const std::int32_t id : {1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(registry.Contains(id));
        const auto a = registry.Create(id);
        const auto b = registry.Create(id);
        EXPECT_EQ(a->GetId(), id);
        // Two calls must give separate objects, since a buff carries its own target and counter
        // and cannot be shared between units.
        EXPECT_NE(a.get(), b.get());
    }
    EXPECT_NE(dynamic_cast<CorrosionDebuff*>(registry.Create(1008).get()), nullptr);
    // The registry's ids follow its fixed order.
    std::vector<std::int32_t> expected;
    for (const std::int32_t id : GameConst::BuffRegistryOrder) {
        // The fixed order may name ids that are not registered, so those are filtered out before
        // the comparison.
        if (registry.Contains(id))
            expected.push_back(id);
    }
    EXPECT_EQ(registry.Ids(), expected);
    EXPECT_FALSE(registry.Contains(30001));
}

}  // namespace
}  // namespace UnitTest
