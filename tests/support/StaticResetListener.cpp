/*
 * Keeps each name that ResetAll returns, joined with the test just ended, so that the main can
 * fail the run even when all tests passed.
 */
#include "tests/support/StaticResetListener.hpp"

#include <iostream>

#include "engine/core/StaticResets.hpp"

namespace wx_test {

void StaticResetListener::OnTestEnd(const ::testing::TestInfo& test) {
    for (const std::string& failed : engine::StaticResets::ResetAll()) {
        const std::string line = std::string("the reset of ") + failed + " (after " + test.test_suite_name() +
                                 "." + test.name() + ")";
        std::cerr << line << "\n";
        failures_.push_back(line);
    }
}

}  // namespace wx_test
