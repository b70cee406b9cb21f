// The insertion-ordered map container behind every map field.
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/wire/MapField.hpp"

namespace {

using GameLib::Data::MapData;
using GameLib::Data::UIPathConfig;
using GameLib::Wire::MapField;

// Fills the Id alone, so a test can tell which row a key leads to.
MapData Map(int id) {
    MapData map;
    map.set_Id(id);
    return map;
}

// Collects the keys in iteration order, so one comparison with a literal list checks membership
// and order together.
template <class K, class V>
std::vector<K> Keys(const MapField<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(MapField, NewKeysAppendAndPresentKeysKeepTheirPlace) {
    MapField<std::int32_t, MapData> maps;
    maps.Add(5, Map(5));
    maps.Add(2, Map(2));
    maps.Set(9, Map(9));
    // Set on a present key replaces the row and keeps its slot: 5 stays first while its Id turns
    // to 50.
    maps.Set(5, Map(50));
    maps[2].set_Life(20);
    // The bare subscript inserts a default row for a missing key, so 7 lands last with Id 0.
    maps[7];
    EXPECT_EQ(Keys(maps), (std::vector<std::int32_t>{5, 2, 9, 7}));
    EXPECT_EQ(maps.at(5).Id(), 50);
    EXPECT_EQ(maps.at(2).Life(), 20);
    EXPECT_EQ(maps.at(7).Id(), 0);
}

TEST(MapField, RemovingAKeyClosesTheGapAndKeepsTheOrder) {
    MapField<std::int32_t, MapData> maps;
    for (const int id : {1, 2, 3, 4}) {
        maps.Add(id, Map(id));
    }
    EXPECT_TRUE(maps.Remove(2));
    EXPECT_FALSE(maps.Remove(2));
    EXPECT_EQ(Keys(maps), (std::vector<std::int32_t>{1, 3, 4}));
    // Key 4 now sits one place earlier, and the lookup by key must follow it there.
    EXPECT_EQ(maps.at(4).Id(), 4);
    maps.Add(2, Map(2));  // a key added again goes to the end
    EXPECT_EQ(Keys(maps), (std::vector<std::int32_t>{1, 3, 4, 2}));
}

TEST(MapField, AddingAPresentKeyAndReadingAMissingOneAreErrors) {
    MapField<std::string, UIPathConfig> screens;
    screens.Add("mainui", UIPathConfig());
    // EXPECT_THROW would check the type alone; the try block lets the text of the error be
    // compared too.
    try {
        screens.Add("mainui", UIPathConfig());
        FAIL() << "a second row under one key was added";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Key already exists in map");
    }
    EXPECT_THROW(screens.at("shopui"), std::out_of_range);
    EXPECT_EQ(screens.find("shopui"), nullptr);
    EXPECT_TRUE(screens.contains("mainui"));
    // Neither the refused Add nor the failed lookups leave a row behind.
    EXPECT_EQ(screens.size(), 1u);
}

TEST(MapField, ValuesChangeInPlaceWhileIterating) {
    MapField<std::string, UIPathConfig> screens;
    screens.Add("a", UIPathConfig());
    screens.Add("b", UIPathConfig());
    // The binding must reach the stored row; a loop over copies would leave both Keys empty.
    for (auto&& [key, row] : screens) {
        row.set_Key(key);
    }
    EXPECT_EQ(screens.at("a").Key(), "a");
    EXPECT_EQ(screens.at("b").Key(), "b");
}

TEST(MapField, CopiesAreIndependentAndKeepTheOrder) {
    MapField<std::int32_t, MapData> maps;
    maps.Add(3, Map(3));
    maps.Add(1, Map(1));
    MapField<std::int32_t, MapData> copy = maps;
    copy.at(3).set_Gold(10);
    copy.Remove(1);
    copy.Add(8, Map(8));
    EXPECT_EQ(maps.at(3).Gold(), 0);
    EXPECT_EQ(Keys(maps), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(Keys(copy), (std::vector<std::int32_t>{3, 8}));
}

// The index must stay in step with the list through growth and removals.
TEST(MapField, ManyKeysStayFindableThroughGrowthAndRemoval) {
    const unsigned seed = std::random_device{}();
    // The seed differs from run to run, so a failure message has to carry it for the sequence to
    // be repeated.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    MapField<std::int32_t, MapData> maps;
    std::vector<std::int32_t> order;
    for (int i = 0; i < 5000; ++i) {
        const auto key = static_cast<std::int32_t>(random());
        // A drawn key may repeat. Set then keeps its first place, so the expected order records
        // just the first appearance.
        if (!maps.contains(key)) {
            order.push_back(key);
        }
        maps.Set(key, Map(key));
    }
    // Takes out places 0, 7, 14 and so on; the recorded keys are distinct, so each removal must
    // find its key.
    for (std::size_t i = 0; i < order.size(); i += 7) {
        ASSERT_TRUE(maps.Remove(order[i]));
    }
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i % 7 != 0) {
            kept.push_back(order[i]);
        }
    }
    EXPECT_EQ(Keys(maps), kept);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MapData* map = maps.find(order[i]);
        if (i % 7 == 0) {
            EXPECT_EQ(map, nullptr);
        } else {
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->Id(), order[i]);
        }
    }
}

TEST(MapField, ManyStringKeysStayFindableAfterGrowth) {
    MapField<std::string, UIPathConfig> rows;
    rows.reserve(3000);
    for (int i = 0; i < 3000; ++i) {
        rows.Add("key" + std::to_string(i), UIPathConfig());
    }
    // The empty text is a key like any other and becomes the 3001st entry, one more than was
    // reserved.
    rows.Add("", UIPathConfig());
    for (int i = 0; i < 3000; ++i) {
        ASSERT_TRUE(rows.contains("key" + std::to_string(i)));
    }
    EXPECT_TRUE(rows.contains(""));
    EXPECT_FALSE(rows.contains("key3000"));
    // Places count from 0, so 2999 holds the last numbered key and the empty key follows at 3000.
    EXPECT_EQ(rows.EntryAt(2999).first, "key2999");
}

}  // namespace
