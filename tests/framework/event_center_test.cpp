#include "framework/events/EventCenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace GameLib::Event {
namespace {

std::string g_calls;  // one letter per listener call, in call order

// A plain listener owner: every probe calls the same member, so two registrations are
// equal exactly when they name the same probe.
struct Probe {
    char letter;
    std::function<void()> action;  // runs inside the call, after the letter is recorded

    void onEvent(std::string_view, const EventData&) {
        g_calls += letter;
        if (auto run = action)
            run();
    }
};

// A scene-object owner.
class ListeningComponent final : public engine::Behaviour {
public:
    char letter = '?';
    void onEvent(std::string_view, const EventData&) { g_calls += letter; }
};

void FreeListener(std::string_view, const EventData&) {
    g_calls += 'F';
}

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::clearup();
        g_calls.clear();
    }
    void TearDown() override { EventCenter::clearup(); }

    Probe& probe(char letter) {
        auto [it, added] = probes.try_emplace(letter, Probe{letter, {}});
        return it->second;
    }
    void add(std::string_view name, char letter) {
        EventCenter::addListener(name, probe(letter), &Probe::onEvent);
    }
    void remove(std::string_view name, char letter) {
        EventCenter::removeListener(name, probe(letter), &Probe::onEvent);
    }
    std::string dispatch(std::string_view name, const EventData& data = {}) {
        g_calls.clear();
        EventCenter::dispatchEvent(name, data);
        return g_calls;
    }

    std::map<char, Probe> probes;
};

// Operations are "+X" (add probe X) and "-X" (remove probe X) on one event name.
struct ListCase {
    const char* description;
    std::vector<std::string> operations;
    std::string calledInOrder;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.description;
}

class EventListTableTest : public EventCenterTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(EventListTableTest, DispatchCallsTheRegistrationsLeftInOrder) {
    const ListCase& c = GetParam();
    for (const std::string& op : c.operations) {
        if (op[0] == '+')
            add("waveChange", op[1]);
        else
            remove("waveChange", op[1]);
    }
    EXPECT_EQ(dispatch("waveChange"), c.calledInOrder) << c.description;
    EXPECT_EQ(EventCenter::hasListeners("waveChange"), !c.calledInOrder.empty()) << c.description;
    EXPECT_EQ(EventCenter::listenerCount("waveChange"), c.calledInOrder.size()) << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    AddAndRemove, EventListTableTest,
    ::testing::Values(
        ListCase{"a listener added twice is called twice", {"+X", "+X"}, "XX"},
        ListCase{"one removal of a doubled listener leaves one", {"+X", "+X", "-X"}, "X"},
        ListCase{"the last removal drops the name's entry", {"+X", "+X", "-X", "-X"}, ""},
        ListCase{"a listener added again goes to the end", {"+X", "+Y", "+Z", "-Y", "+Y"}, "XZY"},
        ListCase{"removal takes the later of two equal listeners", {"+X", "+Y", "+Y", "+Z", "-Y"}, "XYZ"},
        ListCase{"removal takes the most recent one, not the first", {"+X", "+Y", "+Z", "+Y", "-Y"}, "XYZ"},
        ListCase{"removing a listener never added changes nothing", {"+X", "+Y", "-Q"}, "XY"},
        ListCase{"removing from a name without listeners is no error", {"-X"}, ""}));

TEST_F(EventCenterTest, DispatchingANameNobodyRegisteredDoesNothingAndLogsNothing) {
    engine::LogCapture log;
    add("goldChange", 'X');
    EXPECT_EQ(dispatch("life_change"), "");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(EventCenter::hasListeners("life_change"));
}

TEST_F(EventCenterTest, NamesAreCaseSensitive) {
    add("goldChange", 'X');
    EXPECT_EQ(dispatch("GoldChange"), "");
    EXPECT_EQ(dispatch("goldchange"), "");
    EXPECT_EQ(dispatch(std::string("gold") + "Change"), "X");
}

TEST_F(EventCenterTest, ListenerMadeAnewFromTheSameFunctionAndObjectIsEqual) {
    Probe other{'X', {}};  // same letter and member, but another object
    add("e", 'X');
    EventCenter::removeListener("e", other, &Probe::onEvent);
    EXPECT_EQ(dispatch("e"), "X");
    EXPECT_TRUE(EventListener(probe('X'), &Probe::onEvent) == EventListener(probe('X'), &Probe::onEvent));
    EXPECT_FALSE(EventListener(probe('X'), &Probe::onEvent) == EventListener(other, &Probe::onEvent));
    EXPECT_FALSE(EventListener(&FreeListener) == EventListener(probe('X'), &Probe::onEvent));
    remove("e", 'X');
    EXPECT_FALSE(EventCenter::hasListeners("e"));
}

TEST_F(EventCenterTest, OwnerReachedThroughItsBaseClassIsTheSameOwner) {
    struct Screen {
        void langChangeFun(std::string_view, const EventData&) { g_calls += 'S'; }
    };
    struct ShopScreen final : Screen {};
    ShopScreen shop;
    EventCenter::addListener("languageChangeEvent", shop, &Screen::langChangeFun);
    EXPECT_EQ(dispatch("languageChangeEvent"), "S");
    Screen& asScreen = shop;
    EventCenter::removeListener("languageChangeEvent", asScreen, &Screen::langChangeFun);
    EXPECT_FALSE(EventCenter::hasListeners("languageChangeEvent"));
}

TEST_F(EventCenterTest, FreeFunctionListenersServeStaticClassesAndAreRemovedByFunction) {
    EventCenter::addListener("e", &FreeListener);
    add("e", 'X');
    EventCenter::addListener("e", &FreeListener);
    EXPECT_EQ(dispatch("e"), "FXF");
    EventCenter::removeListener("e", &FreeListener);
    EXPECT_EQ(dispatch("e"), "FX");
}

TEST_F(EventCenterTest, ListenerRemovedDuringADispatchIsStillCalledByThatDispatchOnly) {
    add("e", 'X');
    add("e", 'Y');
    probe('X').action = [this] { remove("e", 'Y'); };
    EXPECT_EQ(dispatch("e"), "XY");
    EXPECT_EQ(dispatch("e"), "X");
}

TEST_F(EventCenterTest, ListenerAddedDuringADispatchIsFirstCalledByTheNext) {
    add("e", 'X');
    probe('X').action = [this] {
        add("e", 'Z');
        probe('X').action = nullptr;
    };
    EXPECT_EQ(dispatch("e"), "X");
    EXPECT_EQ(dispatch("e"), "XZ");
}

TEST_F(EventCenterTest, ClearingTheTableDuringADispatchLetsThatDispatchFinish) {
    add("e", 'X');
    add("e", 'Y');
    add("e", 'Z');
    probe('X').action = [] { EventCenter::clearup(); };
    EXPECT_EQ(dispatch("e"), "XYZ");
    EXPECT_EQ(dispatch("e"), "");
}

TEST_F(EventCenterTest, NestedDispatchRunsToItsEndBeforeTheOuterOneGoesOn) {
    add("outer", 'X');
    add("outer", 'Y');
    add("inner", 'I');
    add("inner", 'J');
    probe('X').action = [] { EventCenter::dispatchEvent("inner"); };
    EXPECT_EQ(dispatch("outer"), "XIJY");
}

TEST_F(EventCenterTest, ThrowingListenerEndsTheDispatchAndTheFailureReachesTheDispatcher) {
    add("e", 'X');
    add("e", 'T');
    add("e", 'Z');
    probe('T').action = [this] {
        probe('T').action = nullptr;
        throw std::runtime_error("listener failed");
    };
    g_calls.clear();
    EXPECT_THROW(EventCenter::dispatchEvent("e"), std::runtime_error);
    EXPECT_EQ(g_calls, "XT");
    EXPECT_EQ(EventCenter::listenerCount("e"), 3u);
    EXPECT_EQ(dispatch("e"), "XTZ");
}

TEST_F(EventCenterTest, DataReachesEveryListenerAsItWasPassed) {
    struct Tower {};
    Tower tower;
    std::vector<std::string> seen;
    auto record = [&](const EventData& data) {
        if (!data.has_value())
            seen.push_back("null");
        else if (const int* i = std::any_cast<int>(&data))
            seen.push_back("int " + std::to_string(*i));
        else if (const bool* b = std::any_cast<bool>(&data))
            seen.push_back(*b ? "true" : "false");
        else if (const std::string* s = std::any_cast<std::string>(&data))
            seen.push_back("string " + *s);
        else if (Tower* const* t = std::any_cast<Tower*>(&data))
            seen.push_back(*t == &tower ? "the tower" : "another tower");
        else
            seen.push_back("unexpected type");
    };
    struct Recorder {
        std::function<void(const EventData&)> record;
        void onEvent(std::string_view, const EventData& data) { record(data); }
    } first{record}, second{record};
    EventCenter::addListener("e", first, &Recorder::onEvent);
    EventCenter::addListener("e", second, &Recorder::onEvent);

    EventCenter::dispatchEvent("e");
    EventCenter::dispatchEvent("e", 3);
    EventCenter::dispatchEvent("e", false);
    EventCenter::dispatchEvent("e", std::string("mainui"));
    EventCenter::dispatchEvent("e", &tower);
    EXPECT_EQ(seen, (std::vector<std::string>{"null", "null", "int 3", "int 3", "false", "false",
                                              "string mainui", "string mainui", "the tower", "the tower"}));
}

TEST_F(EventCenterTest, NullNameIsAnArgumentErrorInEveryOperationAndChangesNothing) {
    const char* none = nullptr;
    add("e", 'X');
    EXPECT_THROW(EventCenter::addListener(none, probe('Y'), &Probe::onEvent), std::invalid_argument);
    EXPECT_THROW(EventCenter::removeListener(none, probe('X'), &Probe::onEvent), std::invalid_argument);
    EXPECT_THROW(EventCenter::dispatchEvent(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(EventCenter::addListener(none, &FreeListener), std::invalid_argument);
    EXPECT_EQ(dispatch("e"), "X");
    EXPECT_EQ(EventCenter::listenerCount("e"), 1u);
}

TEST_F(EventCenterTest, NullHandlerIsAnArgumentError) {
    EventListener::Function none = nullptr;
    EventListener::Member<Probe> noMember = nullptr;
    EXPECT_THROW(EventCenter::addListener("e", none), std::invalid_argument);
    EXPECT_THROW(EventCenter::addListener("e", probe('X'), noMember), std::invalid_argument);
    EXPECT_FALSE(EventCenter::hasListeners("e"));
}

TEST_F(EventCenterTest, ClearupForgetsEveryName) {
    add("a", 'X');
    add("b", 'Y');
    EventCenter::clearup();
    EXPECT_EQ(dispatch("a") + dispatch("b"), "");
    EXPECT_FALSE(EventCenter::hasListeners("a"));
}

class SceneOwnerTest : public EventCenterTest {
protected:
    engine::ManualClock clock;
    engine::World world{clock};

    ListeningComponent& listener(char letter) {
        auto& component = world.CreateGameObject(std::string(1, letter)).AddComponent<ListeningComponent>();
        component.letter = letter;
        return component;
    }
};

TEST_F(SceneOwnerTest, ListenerOfADestroyedSceneObjectIsSkippedNotCalled) {
    ListeningComponent& a = listener('A');
    ListeningComponent& b = listener('B');
    EventCenter::addListener("e", a, &ListeningComponent::onEvent);
    EventCenter::addListener("e", b, &ListeningComponent::onEvent);
    world.DestroyImmediate(a.gameObject());
    EXPECT_EQ(dispatch("e"), "B");
}

TEST_F(SceneOwnerTest, ListenerDestroyedByAnEarlierListenerOfTheSameDispatchIsSkipped) {
    ListeningComponent& b = listener('B');
    ListeningComponent& c = listener('C');
    add("e", 'X');
    EventCenter::addListener("e", b, &ListeningComponent::onEvent);
    EventCenter::addListener("e", c, &ListeningComponent::onEvent);
    probe('X').action = [&] { world.DestroyImmediate(b.gameObject()); };
    EXPECT_EQ(dispatch("e"), "XC");
}

TEST_F(SceneOwnerTest, RegistrationsOfDestroyedObjectsAreDroppedWhenTheListIsRebuilt) {
    ListeningComponent& a = listener('A');
    EventCenter::addListener("e", a, &ListeningComponent::onEvent);
    EventCenter::addListener("e", listener('B'), &ListeningComponent::onEvent);
    world.DestroyImmediate(a.gameObject());
    add("e", 'X');
    EXPECT_EQ(EventCenter::listenerCount("e"), 2u);
    EXPECT_EQ(dispatch("e"), "BX");
}

TEST_F(SceneOwnerTest, RemovalFindsTheSameComponentAndMemberAndNoOtherObject) {
    ListeningComponent& a = listener('A');
    ListeningComponent& b = listener('B');
    EventCenter::addListener("e", a, &ListeningComponent::onEvent);
    EventCenter::addListener("e", b, &ListeningComponent::onEvent);
    EventCenter::removeListener("e", a, &ListeningComponent::onEvent);
    EXPECT_EQ(dispatch("e"), "B");
    EventCenter::removeListener("e", b, &ListeningComponent::onEvent);
    EXPECT_FALSE(EventCenter::hasListeners("e"));
}

}  // namespace
}  // namespace GameLib::Event
