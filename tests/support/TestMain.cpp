// The main of every test executable: GoogleTest with the static resets after each test.

#include <gtest/gtest.h>

#include "tests/support/StaticResetListener.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto* resets = new wx_test::StaticResetListener;  // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(resets);
    const int result = RUN_ALL_TESTS();
    return result != 0 ? result : (resets->failures().empty() ? 0 : 1);
}
