/*
 * Checks the helpers that recycle objects and lists, a map from keys to lists, and a capped
 * counter. ObjectPools keeps its idle objects in static stacks, one per type, so its fixture
 * clears them around each test; ObjectPool is an ordinary object with callbacks and counts, and
 * its fixture builds a new one per test. Reuse is proved by comparing handles: a pool that
 * recycles must return the very object released to it. The accumulator tests follow one value
 * through a sequence of calls, so their steps depend on the ones before.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/utils/Accumulator.hpp"
#include "framework/utils/ListPool.hpp"
#include "framework/utils/MultimapList.hpp"
#include "framework/utils/ObjectPool.hpp"
#include "framework/utils/ObjectPools.hpp"

namespace GameLib::Utils {
namespace {

// Compared with the logged line as a whole, so one changed character in the pool's message fails
// the test.
constexpr const char* kDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

struct Shell {
    int damage = 0;
};
struct Spark {};
struct Bolt {
    virtual ~Bolt() = default;
};
struct FireBolt final : Bolt {};

// Pooled types may hide their constructor from everyone but the pool.
class Sealed final {
    friend class GameLib::Utils::ObjectPools;
    Sealed() = default;
};

// The pools are one table for the whole run: every test starts and ends without stacks.
class ObjectPoolsTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveAll(); }
    void TearDown() override { RemoveAll(); }
    // A type whose objects a test releases has to be listed here, or its stack reaches the next
    // test. Sealed can be left out, since it is only fetched and a Get adds no stack.
    static void RemoveAll() {
        ObjectPools::removeAll<Shell>();
        ObjectPools::removeAll<Spark>();
        ObjectPools::removeAll<Bolt>();
        ObjectPools::removeAll<FireBolt>();
    }
};

TEST_F(ObjectPoolsTest, ReleasingTheSameObjectTwiceKeepsItOnce) {
    auto shell = ObjectPools::Get<Shell>();
    ObjectPools::Release(shell);
    ObjectPools::Release(shell);
    EXPECT_EQ(ObjectPools::IdleCount<Shell>(), 1u);
    EXPECT_EQ(ObjectPools::Get<Shell>(), shell);
    // The shell is out again, so a second entry for it would hand one object to two users. The
    // handle still held here also keeps a new object from getting the same address.
    EXPECT_NE(ObjectPools::Get<Shell>(), shell);
}

TEST_F(ObjectPoolsTest, StackIsChosenByTheTypeNamedAtReleaseNotTheObjectsOwnType) {
    std::shared_ptr<Bolt> bolt = std::make_shared<FireBolt>();
    ObjectPools::Release<Bolt>(bolt);
    EXPECT_FALSE(ObjectPools::HasStack<FireBolt>());
    auto fire = ObjectPools::Get<FireBolt>();
    EXPECT_NE(static_cast<Bolt*>(fire.get()), bolt.get());
    EXPECT_EQ(ObjectPools::Get<Bolt>(), bolt);
}

TEST_F(ObjectPoolsTest, GetByNameLogsTheNameAndReusesOrCreatesWithoutAddingAStack) {
    ObjectPools::RegisterType<Spark>("GameLib.Utils.Spark");
    engine::LogCapture log;
    // The Get by name cannot know the type at compile time, so this cast is right only while name
    // and type belong together.
    auto first = std::static_pointer_cast<Spark>(ObjectPools::Get("GameLib.Utils.Spark"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(log.Messages(engine::LogLevel::Debug), std::vector<std::string>{"GameLib.Utils.Spark"});
    EXPECT_FALSE(ObjectPools::HasStack<Spark>());

    ObjectPools::Release(first);
    EXPECT_EQ(ObjectPools::Get("GameLib.Utils.Spark"), first);
    // An empty stack stays; the next object is new.
    EXPECT_TRUE(ObjectPools::HasStack<Spark>());
    EXPECT_NE(ObjectPools::Get("GameLib.Utils.Spark"), first);
    EXPECT_EQ(ObjectPools::IdleCount<Spark>(), 0u);
}

TEST_F(ObjectPoolsTest, GetByAnUnknownNameIsAnArgumentErrorAfterLoggingTheName) {
    engine::LogCapture log;
    EXPECT_THROW(ObjectPools::Get("GameLib.Utils.NoSuchType"), std::invalid_argument);
    EXPECT_EQ(log.Messages(engine::LogLevel::Debug), std::vector<std::string>{"GameLib.Utils.NoSuchType"});
}

TEST_F(ObjectPoolsTest, RemoveAllDropsTheStackAndTheNextReleaseMakesANewOne) {
    ObjectPools::removeAll<Shell>();  // without a stack: nothing happens
    EXPECT_FALSE(ObjectPools::HasStack<Shell>());
    auto kept = ObjectPools::Get<Shell>();
    ObjectPools::Release(kept);
    ObjectPools::removeAll<Shell>();
    EXPECT_FALSE(ObjectPools::HasStack<Shell>());
    EXPECT_NE(ObjectPools::Get<Shell>(), kept);

    ObjectPools::Release(kept);
    EXPECT_TRUE(ObjectPools::HasStack<Shell>());
    EXPECT_EQ(ObjectPools::IdleCount<Shell>(), 1u);
}

TEST_F(ObjectPoolsTest, EmptyHandleReleaseChangesNothingAndPrivateConstructorsWork) {
    // A stored empty handle would come out of a later Get as null.
    ObjectPools::Release(std::shared_ptr<Shell>());
    EXPECT_FALSE(ObjectPools::HasStack<Shell>());
    // Friendship covers ObjectPools alone, so the pool has to run the constructor itself;
    // std::make_shared would call it from library code and fail to compile.
    EXPECT_NE(ObjectPools::Get<Sealed>(), nullptr);
}

class ObjectPoolTest : public ::testing::Test {
protected:
    void ExpectCounts(int all, int inactive, int active) {
        EXPECT_EQ(pool.countAll(), all);
        EXPECT_EQ(pool.countInactive(), inactive);
        EXPECT_EQ(pool.countActive(), active);
    }

    int gets = 0;
    int releases = 0;
    ObjectPool<Shell> pool{[this](Shell&) { ++gets; },
                           [this](Shell& s) {
                               ++releases;
                               s.damage = 0;
                           }};
};

TEST_F(ObjectPoolTest, CountsFollowGetAndReleaseAndADoubleReleaseIsReportedOnly) {
    engine::LogCapture log;
    auto shell = pool.Get();
    ExpectCounts(1, 0, 1);
    pool.Release(shell);
    ExpectCounts(1, 1, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The object is the last one released, the position in which a repeat is reported; the next
    // test covers a lower one.
    pool.Release(shell);
    ExpectCounts(1, 1, 0);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{kDoubleRelease});
    EXPECT_EQ(releases, 1);
}

TEST_F(ObjectPoolTest, ReleasingAgainAnObjectBelowTheTopChangesNothingAndLogsNothing) {
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    engine::LogCapture log;
    // Here a lies under b in the stack: the repeat is ignored without an error, and the release
    // callback does not run again.
    pool.Release(a);
    EXPECT_TRUE(log.Entries().empty());
    ExpectCounts(2, 2, 0);
    EXPECT_EQ(releases, 2);
}

TEST_F(ObjectPoolTest, LastReleasedIsHandedOutFirstAndCallbacksSeeEveryObject) {
    auto a = pool.Get();
    auto b = pool.Get();
    b->damage = 7;
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(b->damage, 0);  // the release callback ran on it
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // Two of the gets created objects and two reused them; the callback ran for all four.
    EXPECT_EQ(gets, 4);
    EXPECT_EQ(releases, 2);
    ExpectCounts(2, 0, 2);
}

TEST_F(ObjectPoolTest, ClearDropsIdleObjectsAndCallbacksButKeepsCountAll) {
    auto a = pool.Get();
    pool.Release(a);
    // Takes the same object out and puts it back, so countAll stays 1.
    pool.Release(pool.Get());
    pool.clear();
    // Active is countAll minus the idle ones, so after clear it reads 1 - 0 = 1 although the
    // object had been returned.
    ExpectCounts(1, 0, 1);
    auto b = pool.Get();
    pool.Release(b);
    // The callbacks went with clear, so the later Get and Release leave both counters at 2. That
    // Get made a second object, hence 2 in all, 1 idle and still 1 active.
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 2);
    ExpectCounts(2, 1, 1);
}

TEST_F(ObjectPoolTest, ReleasingAnEmptyHandleKeepsItOutOfThePool) {
    pool.Release(nullptr);
    ExpectCounts(0, 0, 0);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(ListPoolTest, ReleasedListComesBackEmpty) {
    auto list = ListPool<int>::Get();
    *list = {1, 2, 3};
    ListPool<int>::Release(list);
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_TRUE(ListPool<int>::Get()->empty());
}

TEST(MultimapListTest, QueriesGoThroughGetListAndAddAbsentKeys) {
    MultimapList<std::string, int> map;
    // Merely asking for the count puts an empty list under the key, which the next line sees.
    // CountAll adds up values and not keys, so two empty lists still give 0.
    EXPECT_EQ(map.Count("towers"), 0);
    EXPECT_TRUE(map.ContainsKey("towers"));
    EXPECT_FALSE(map.Remove("monsters", 5));
    EXPECT_TRUE(map.ContainsKey("monsters"));
    EXPECT_EQ(map.CountAll(), 0);

    EXPECT_EQ(map.Add("towers", 101), 101);
    map.Add("towers", 102);
    map.Add("towers", 101);
    map.Add("heroes", 1);
    EXPECT_EQ(map.CountAll(), 4);
    // Duplicates are kept, and a removal takes the first match only: 101, 102, 101 becomes 102,
    // 101.
    EXPECT_TRUE(map.Remove("towers", 101));
    EXPECT_EQ(map.getList("towers"), (std::vector<int>{102, 101}));
    EXPECT_EQ(map.Count("heroes"), 1);
}

TEST(AccumulatorTest, FillsKeepsTheOvershootAndRestartsFromIt) {
    Accumulator a;
    a.total = 10.0f;
    a.Increase(4.0f);
    EXPECT_EQ(a.current, 4.0f);
    // 4 + 8 = 12 passes the capacity of 10 by 2, so current stops at 10 and the 2 is kept as the
    // remnant.
    a.Increase(8.0f);
    EXPECT_EQ(a.current, 10.0f);
    EXPECT_EQ(a.Remnant(), 2.0f);
    EXPECT_TRUE(a.IsFull());
    a.Increase(3.0f);  // already full: only pinned
    EXPECT_EQ(a.current, 10.0f);
    EXPECT_EQ(a.Remnant(), 2.0f);
    a.Reset();
    EXPECT_EQ(a.current, 2.0f);
    // IsEmpty holds at 2 of 10, so it does not mean a current of zero.
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetPercentage(), 20);
    // 2 - 5 would be negative; current stops at 0.
    a.Decrease(5.0f);
    EXPECT_EQ(a.current, 0.0f);
    EXPECT_EQ(a.Remnant(), 0.0f);
}

TEST(AccumulatorTest, WithoutCapacityItReadsFullAndNeverEmpty) {
    Accumulator a;
    EXPECT_EQ(a.GetAlpha(), 1.0f);
    EXPECT_EQ(a.GetPercentage(), 100);
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_TRUE(a.IsFull());
    // With a capacity of 0, a current of 0 counts as full; -1 lies below it and does not.
    a.Reset(-1.0f);
    EXPECT_FALSE(a.IsFull());
}

TEST(AccumulatorTest, ResetKeepsTheRemnantWithinTheCapacityAndFillDepleteLeaveIt) {
    Accumulator a;
    a.total = 10.0f;
    a.Increase(25.0f);  // remnant 15, more than the capacity
    // 25 - 10 leaves a remnant of 15, of which Reset can use only 10. The remnant is not used up
    // by this: it still reads 15 further down.
    a.Reset();
    EXPECT_EQ(a.current, 10.0f);
    a.Deplete();
    EXPECT_EQ(a.current, 0.0f);
    EXPECT_EQ(a.Remnant(), 15.0f);
    a.Fill();
    EXPECT_EQ(a.current, 10.0f);
    // A value passed in is taken as it is, even above the capacity, so alpha can exceed 1: 42 / 10
    // = 4.2.
    a.Reset(42.0f);
    EXPECT_EQ(a.current, 42.0f);
    EXPECT_EQ(a.GetAlpha(), 4.2f);
}

struct PercentCase {
    float current;
    float total;
    int percent;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << "{"
        << "current: " << ::testing::PrintToString(c.current) << ", "
        << "total: " << ::testing::PrintToString(c.total) << ", "
        << "percent: " << ::testing::PrintToString(c.percent) << "}";
}

class AccumulatorPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(AccumulatorPercentTest, RoundsHalfToEvenAndSaturates) {
    Accumulator a;
    a.total = GetParam().total;
    a.Reset(GetParam().current);
    EXPECT_EQ(a.GetPercentage(), GetParam().percent) << GetParam().current << " / " << GetParam().total;
}

// Halves go to the even neighbour: 1 / 8 is 12.5 percent and gives 12, 3 / 8 is 37.5 and gives 38.
// Results too large for an int stop at its limits and NaN gives 0; these need handling before the
// conversion, because C++ leaves converting such a float to int undefined.
INSTANTIATE_TEST_SUITE_P(Table, AccumulatorPercentTest,
                         ::testing::Values(PercentCase{101.0f, 200.0f, 50}, PercentCase{103.0f, 200.0f, 52},
                                           PercentCase{1.0f, 8.0f, 12}, PercentCase{3.0f, 8.0f, 38},
                                           PercentCase{7.0f, 10.0f, 70}, PercentCase{-1.0f, 200.0f, 0},
                                           PercentCase{1e30f, 1.0f, std::numeric_limits<int>::max()},
                                           PercentCase{-1e30f, 1.0f, std::numeric_limits<int>::min()},
                                           PercentCase{std::numeric_limits<float>::quiet_NaN(), 1.0f, 0}));

}  // namespace
}  // namespace GameLib::Utils
