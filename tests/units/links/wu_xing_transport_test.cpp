/*
 * Checks the manager that holds the unlock flags of the three kinds of element link, without a
 * battle. A table describes each kind by its member functions, so the tests of prices, unlocking
 * and refused numbers run the same way over all three. The remaining tests pass flags through the
 * save record in both directions. Callers count elements and levels from 1, while the flag lists
 * start at index 0, so an entry n is found at n - 1.
 */
#include "units/links/WuXingTransport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "engine/core/Log.hpp"

namespace WuXingTransportTest {
namespace {

using GameLogic::Data::WuXingSD;
using GameLogic::Map::Unit::WuXingTransport;
using Flags = GameLib::Wire::RepeatedField<std::int32_t>;

// One kind of link as the element-link screens see it.
struct LinkKind {
    const char* name;
    int count;  // elements 1 to 5, or tower levels 1 to 3
    // The functions take the manager as their first argument, then the element or level, counted
    // from 1.
    std::function<int(const WuXingTransport&, int)> price;
    std::function<bool(const WuXingTransport&, int)> unlocked;
    std::function<void(WuXingTransport&, int)> unlock;
    // What each entry should cost, with the price of entry n at index n - 1.
    std::vector<int> prices;
};

std::vector<LinkKind> Kinds() {
    return {
        {"same element",
         5,
         &WuXingTransport::getUnlockDiamondSameAttr,
         &WuXingTransport::getSameAttrUnlockState,
         &WuXingTransport::unlockSameAttr,
         {10, 10, 10, 10, 10}},
        {"generating pair",
         5,
         &WuXingTransport::getUnlockDiamondAToB,
         &WuXingTransport::getAToBAttrUnlockState,
         &WuXingTransport::unlockAToB,
         {10, 10, 10, 10, 10}},
        {"five-element ring",
         3,
         &WuXingTransport::getUnlockDiamondWuXingLevel,
         &WuXingTransport::getWuXingLevelUnlockState,
         &WuXingTransport::unlockWuXingLevel,
         {10, 20, 30}},
    };
}

TEST(WuXingTransportTest, AFreshManagerHasEverythingLockedAtItsPrices) {
    // Const, so reading prices and states must not need a manager that can be changed.
    const WuXingTransport manager;
    for (const LinkKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (int n = 1; n <= kind.count; ++n) {
            EXPECT_EQ(kind.price(manager, n), kind.prices[static_cast<std::size_t>(n - 1)]);
            EXPECT_FALSE(kind.unlocked(manager, n));
        }
    }
}

TEST(WuXingTransportTest, AnUnlockOpensExactlyItsOwnEntry) {
    for (const LinkKind& kind : Kinds()) {
        for (int chosen = 1; chosen <= kind.count; ++chosen) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(chosen));
            WuXingTransport manager;
            kind.unlock(manager, chosen);
            // Choosing 3 of 5 must read false, false, true, false, false.
            for (int n = 1; n <= kind.count; ++n)
                EXPECT_EQ(kind.unlocked(manager, n), n == chosen);
            // The other kinds stay locked.
            for (const LinkKind& other : Kinds()) {
                if (other.name != kind.name) {
                    EXPECT_FALSE(other.unlocked(manager, 1));
                }
            }
        }
    }
}

TEST(WuXingTransportTest, AnElementOrLevelOutsideItsListIsRefused) {
    WuXingTransport manager;
    for (const LinkKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // The last number is one past the end: 6 for elements, 4 for ring levels. Asking a price
        // or a state is refused as strictly as unlocking.
        for (const int outside : {0, -1, kind.count + 1}) {
            EXPECT_THROW(kind.price(manager, outside), std::out_of_range);
            EXPECT_THROW(kind.unlocked(manager, outside), std::out_of_range);
            EXPECT_THROW(kind.unlock(manager, outside), std::out_of_range);
        }
    }
}

TEST(WuXingTransportTest, SaveWritesEveryFlagInOrderIntoEmptiedLists) {
    WuXingTransport manager;
    manager.unlockAToB(4);  // fire -> earth
    manager.unlockSameAttr(1);
    WuXingSD sd;
    sd.Atob().push_back(7);  // whatever the record held is replaced

    manager.save(sd);

    EXPECT_EQ(sd.Same(), (Flags{1, 0, 0, 0, 0}));
    // Entry 4 lands at index 3. Locked entries are written as 0, so the lists have their full
    // length of 5, 5 and 3.
    EXPECT_EQ(sd.Atob(), (Flags{0, 0, 0, 1, 0}));
    EXPECT_EQ(sd.Wuxing(), (Flags{0, 0, 0}));
}

TEST(WuXingTransportTest, LoadCopiesTheSavedEntriesAndLeavesMissingOnesLocked) {
    WuXingSD sd;
    sd.Wuxing().push_back(1);  // only the level-1 ring
    // Two entries for five flags: the second opens element 2, and the last three keep their 0.
    sd.Same() = Flags{0, 1};

    WuXingTransport manager;
    manager.load(&sd);

    EXPECT_TRUE(manager.getWuXingLevelUnlockState(1));
    EXPECT_FALSE(manager.getWuXingLevelUnlockState(2));
    EXPECT_FALSE(manager.getWuXingLevelUnlockState(3));
    EXPECT_TRUE(manager.getSameAttrUnlockState(2));
    EXPECT_EQ(manager.SameAttributeLock, (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(manager.AToBAttributeLock, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(WuXingTransportTest, LoadingNoRecordLeavesEverythingLocked) {
    WuXingTransport manager;
    // Null stands for a save without this record; loading it must neither fail nor unlock
    // anything.
    manager.load(nullptr);
    EXPECT_EQ(manager.SameAttributeLock, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(manager.WuXingLevelLock, (std::vector<int>{0, 0, 0}));
}

TEST(WuXingTransportTest, ASavedListLongerThanItsFlagsAppliesTheFirstEntriesAndWarns) {
    WuXingSD sd;
    sd.Same() = Flags{1, 0, 1, 0, 1, 1, 1};
    sd.Wuxing() = Flags{0, 0, 1, 1};
    // Has to exist before `load`, or the warnings would not be caught.
    engine::LogCapture log;

    WuXingTransport manager;
    manager.load(&sd);

    EXPECT_EQ(manager.SameAttributeLock, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(manager.WuXingLevelLock, (std::vector<int>{0, 0, 1}));
    // One warning for each list that is too long, not for each entry dropped: three entries are
    // cut off here, two from the first list and one from the second.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    WuXingSD again;
    manager.save(again);
    // The surplus is gone for good: saving writes five entries, not the seven that were read.
    EXPECT_EQ(again.Same().size(), 5u);
}

TEST(WuXingTransportTest, ASavedValueOtherThanOneIsKeptButDoesNotReadAsUnlocked) {
    WuXingSD sd;
    sd.Atob() = Flags{2, 1};

    WuXingTransport manager;
    manager.load(&sd);

    // Only a flag of exactly 1 reads as unlocked. The 2 is still stored and written back
    // unchanged, so loading and saving doesn't alter it.
    EXPECT_FALSE(manager.getAToBAttrUnlockState(1));
    EXPECT_TRUE(manager.getAToBAttrUnlockState(2));
    WuXingSD saved;
    manager.save(saved);
    EXPECT_EQ(saved.Atob(), (Flags{2, 1, 0, 0, 0}));
}

TEST(WuXingTransportTest, SaveThenLoadRestoresEveryUnlockInANewManager) {
    WuXingTransport before;
    before.unlockSameAttr(5);
    before.unlockAToB(2);
    before.unlockWuXingLevel(3);
    WuXingSD sd;
    before.save(sd);
    // Goes through the encoded bytes, not just the record object, so the flags must survive
    // encoding and parsing too. One entry of each kind is set, which would show lists swapped on
    // the way.
    const std::vector<std::uint8_t> bytes = sd.ToByteArray();

    const WuXingSD parsed = WuXingSD::Parser().ParseFrom(bytes);
    WuXingTransport after;
    after.load(&parsed);

    EXPECT_EQ(after.SameAttributeLock, before.SameAttributeLock);
    EXPECT_EQ(after.AToBAttributeLock, before.AToBAttributeLock);
    EXPECT_EQ(after.WuXingLevelLock, before.WuXingLevelLock);
}

}  // namespace
}  // namespace WuXingTransportTest
