/*
 * Checks that registered resets return static state to its starting point between tests, in a
 * fixed order and in spite of a reset that throws. A reset is a named callback in a layer;
 * ResetAll runs the callbacks and returns one text for each that failed. Registrations last beyond
 * the test that made them, so the callbacks reach their state through file statics and tolerate
 * later runs.
 */
#include "engine/core/StaticResets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// A static of this file, registered the way a manager registers its own.
int g_tally = 0;
[[maybe_unused]] const bool kTallyRegistered =
    StaticResets::Register(StaticLayer::Engine, "test::tally", [] { g_tally = 0; });

// The two tests below run in either order; each finds the other's change undone by the runner.
TEST(StaticResetsTest, ARegisteredStaticStartsEachTestFreshWhateverTheTestBeforeLeft) {
    EXPECT_EQ(g_tally, 0);
    g_tally = 42;
}

TEST(StaticResetsTest, ARegisteredStaticStartsEachTestFreshAlsoTheOtherWayRound) {
    EXPECT_EQ(g_tally, 0);
    g_tally = 7;
}

std::vector<std::string>* g_order = nullptr;

TEST(StaticResetsTest, HigherLayersResetFirstAndANameWithinALayer) {
    std::vector<std::string> order;
    g_order = &order;
    const auto record = [](const char* name) {
        return [name] {
            // The callback stays registered after the test, so a later reset finds g_order null
            // and writes nothing. Without this check and the clearing below it would reach a
            // vector that is gone.
            if (g_order)
                g_order->push_back(name);
        };
    };
    // The registration order differs from the expected one: of the two Game names a-map comes out
    // before control, although control registers first.
    StaticResets::Register(StaticLayer::Framework, "test::order.events", record("framework events"));
    StaticResets::Register(StaticLayer::Game, "test::order.control", record("game control"));
    StaticResets::Register(StaticLayer::Engine, "test::order.input", record("engine input"));
    StaticResets::Register(StaticLayer::Game, "test::order.a-map", record("game map"));
    StaticResets::Register(StaticLayer::Startup, "test::order.framework", record("startup"));
    EXPECT_TRUE(StaticResets::ResetAll().empty());
    g_order = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"startup", "game map", "game control", "framework events",
                                               "engine input"}));

    const std::vector<std::string> names = StaticResets::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test::order.input"), 1);
    StaticResets::Register(StaticLayer::Engine, "test::order.input", [] {});
    const std::vector<std::string> again = StaticResets::Names();
    EXPECT_EQ(std::count(again.begin(), again.end(), "test::order.input"), 1) << "a name registers once";
}

bool g_failNextReset = false;
int g_afterFailure = 0;

TEST(StaticResetsTest, AResetThatThrowsIsNamedAndTheOthersStillRun) {
    StaticResets::Register(StaticLayer::Game, "test::throws", [] {
        if (g_failNextReset) {
            // Cleared before the throw, so the failure happens once and resets between later tests
            // pass.
            g_failNextReset = false;
            throw std::runtime_error("cannot forget");
        }
    });
    // The Engine layer resets after Game, so a count of 1 shows that ResetAll went on past the
    // throw.
    StaticResets::Register(StaticLayer::Engine, "test::after-failure", [] { ++g_afterFailure; });
    g_failNextReset = true;
    g_afterFailure = 0;
    const std::vector<std::string> failed = StaticResets::ResetAll();
    EXPECT_EQ(failed, std::vector<std::string>{"test::throws: cannot forget"});
    EXPECT_EQ(g_afterFailure, 1);
}

}  // namespace
}  // namespace engine
