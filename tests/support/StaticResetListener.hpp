#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wx_test {

// Runs every registered static reset after each test, once the fixture is gone, so each test
// starts from the statics of a fresh process. A reset that throws is reported and fails the run.
class StaticResetListener final : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;

    // The resets that threw so far, each with the test after which it ran.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    std::vector<std::string> failures_;
};

}  // namespace wx_test
