/*
 * Checks two lazily created singleton bases, a plain one and one whose instance is a component in
 * an engine world. The plain tests race two threads for the first creation, let a constructor
 * throw and let one singleton ask for another while it is being built. The scene tests get a new
 * world from their fixture and use its object count to tell a reused component from a newly made
 * one. Flaky keeps its state in statics, so its test has to be the first user of that type in the
 * process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "framework/utils/SceneSingleton.hpp"
#include "framework/utils/Singleton.hpp"

namespace GameLib::Utils {
namespace {

// Each N is its own singleton type, so the race can be run afresh for several types.
template <int N>
class Raced final : public Singleton<Raced<N>> {
public:
    // Static members of a class template exist once per N, so each type starts its race with both
    // counters at zero.
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> arrived{0};

    Raced() {
        ++constructed;
        // Hold the construction open until both threads have reached Instance(), so the
        // other one is certainly racing for the first creation meanwhile.
        while (arrived.load() < 2)
            std::this_thread::yield();
    }
};

template <int N>
void RaceTwoThreadsForTheFirstInstance() {
    // Releases both threads together, so that neither finishes its call before the other has
    // begun.
    std::latch start(2);
    Raced<N>* seen[2] = {nullptr, nullptr};
    auto ask = [&](int slot) {
        start.arrive_and_wait();
        // Must come before Instance(): the constructor spins until this count is 2, so a thread
        // that counted itself only afterwards would never let the construction end.
        ++Raced<N>::arrived;
        // Each thread writes its own slot and the slots are read after both joins, so the array
        // needs no lock.
        seen[slot] = &Raced<N>::Instance();
    };
    std::thread first(ask, 0);
    std::thread second(ask, 1);
    first.join();
    second.join();
    EXPECT_EQ(Raced<N>::constructed.load(), 1) << "type " << N;
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]) << "type " << N;
    EXPECT_EQ(&Raced<N>::Instance(), seen[0]);
}

template <int... N>
void RaceEach(std::integer_sequence<int, N...>) {
    (RaceTwoThreadsForTheFirstInstance<N>(), ...);
}

TEST(SingletonTest, TwoThreadsAskingFirstAtOnceGetOneObjectMadeOnce) {
    RaceEach(std::make_integer_sequence<int, 8>{});
}

class Flaky final : public Singleton<Flaky> {
public:
    static inline int attempts = 0;
    static inline bool failNext = true;

    Flaky() {
        ++attempts;
        // exchange hands back the old value and stores false, so the first construction throws and
        // the second goes through.
        if (std::exchange(failNext, false))
            throw std::runtime_error("not ready");
    }
};

TEST(SingletonTest, ThrowingConstructorLeavesNoInstanceAndTheNextCallTriesAgain) {
    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
    Flaky& made = Flaky::Instance();
    EXPECT_EQ(&Flaky::Instance(), &made);
    // Two attempts for three calls: one threw, one made the object, and the last call only
    // returned it.
    EXPECT_EQ(Flaky::attempts, 2);
}

class Inner final : public Singleton<Inner> {};
class Outer final : public Singleton<Outer> {
public:
    Outer() : inner(&Inner::Instance()) {}
    Inner* inner;
};

TEST(SingletonTest, ConstructorMayReachAnotherSingletonBecauseEachTypeHasItsOwnLock) {
    EXPECT_EQ(Outer::Instance().inner, &Inner::Instance());
}

class Hud final : public SceneSingleton<Hud> {};

// Its creation hook is switched off, so only the scene search can find it.
class Unhooked final : public SceneSingleton<Unhooked> {
public:
    void Awake() override {}
};

class SceneSingletonTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    // Declared after the clock because members are built in order and the world is built from it.
    engine::World world{clock};
};

TEST_F(SceneSingletonTest, InstanceMakesOneOnADefaultObjectThatSurvivesSceneLoads) {
    Hud& hud = Hud::Instance();
    EXPECT_EQ(hud.gameObject().name(), "GameObject");
    EXPECT_TRUE(hud.gameObject().survivesSceneLoad());
    EXPECT_EQ(&Hud::Instance(), &hud);
    world.UnloadScene();
    EXPECT_EQ(&Hud::Instance(), &hud);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SceneSingletonTest, ComponentAddedFirstIsRecordedByItsCreationHook) {
    Hud& placed = world.CreateGameObject("Canvas").AddComponent<Hud>();
    EXPECT_TRUE(placed.gameObject().survivesSceneLoad());
    EXPECT_EQ(&Hud::Instance(), &placed);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SceneSingletonTest, SecondComponentDestroysItsOwnObjectAndTheRecordedOneStays) {
    Hud& first = Hud::Instance();
    world.CreateGameObject("Second").AddComponent<Hud>();
    world.Frame(1.0f / 30);
    EXPECT_EQ(world.Find("Second"), nullptr);
    EXPECT_EQ(&Hud::Instance(), &first);
}

TEST_F(SceneSingletonTest, DestroyedInstanceIsReplacedAtTheNextUse) {
    // A Ref turns false once its object is destroyed, where a plain reference would dangle.
    engine::Ref<Hud> first = &Hud::Instance();
    world.DestroyImmediate(first->gameObject());
    Hud& second = Hud::Instance();
    EXPECT_FALSE(first);
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_TRUE(second.gameObject().survivesSceneLoad());
}

TEST_F(SceneSingletonTest, SearchFindsAnActiveComponentAndSkipsInactiveOnes) {
    engine::GameObject& hidden = world.CreateGameObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Unhooked>();
    engine::GameObject& shown = world.CreateGameObject("Shown");
    // The component sits on a child, so the search has to look below the root objects.
    engine::GameObject& child = world.CreateGameObject("Child", &shown.transform());
    Unhooked& active = child.AddComponent<Unhooked>();
    EXPECT_EQ(&Unhooked::Instance(), &active);
    EXPECT_EQ(world.ObjectCount(), 3u);

    // Takes Child along and leaves only Hidden, whose component is skipped. Instance() then has to
    // make an object, which gives 3 - 2 + 1 = 2.
    world.DestroyImmediate(shown);
    Unhooked& made = Unhooked::Instance();
    EXPECT_NE(&made.gameObject(), &hidden);
    EXPECT_EQ(world.ObjectCount(), 2u);
}

}  // namespace
}  // namespace GameLib::Utils
