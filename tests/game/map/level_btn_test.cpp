#include "game/map/LevelBtn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "tests/game/map/MapFixture.hpp"

namespace MapTest {
namespace {

using GameLogic::Data::GameGlobalData;

class LevelBtnTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        LevelBtn::onPlay = [this](std::int32_t id) { played.push_back(id); };
    }
    // Best stars of maps 1, 2, ... in order; 0 stores nothing.
    static void Earn(const std::vector<std::int32_t>& best) {
        for (std::size_t i = 0; i < best.size(); ++i)
            GameGlobalData::addLevelStar(static_cast<std::int32_t>(i) + 1, best[i]);
    }

    std::vector<std::int32_t> played;
};

struct ButtonLook {
    std::int32_t id;
    int stars;
    bool locked;
};

// Maps 1 to 6 with best stars 3, 1, 0, 0, 0, 0: won maps show their stars and are open, the
// lowest map without stars is open too, every other one is locked.
TEST_F(LevelBtnTest, WonMapsAndTheLowestUnwonMapAreOpenAndTheRestLocked) {
    Earn({3, 1, 0, 0, 0, 0});
    GameMap& map = MakeMap();
    Frame();
    const ButtonLook expected[] = {{1, 3, false}, {2, 1, false}, {3, 0, false},
                                   {4, 0, true},  {5, 0, true},  {6, 0, true}};
    for (const ButtonLook& look : expected) {
        SCOPED_TRACE(look.id);
        LevelBtn* button = Button(map, look.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ShownStars(*button), look.stars);
        EXPECT_EQ(button->isLocked(), look.locked);
        EXPECT_EQ(button->nameText->text(), std::to_string(look.id));
    }
}

// The locks of a long table with gaps in the progress, each button checked against the rule
// itself: won maps are open, of the rest only the lowest id; through the layout, a win announced
// to every button at once and a layout of a shorter table.
TEST_F(LevelBtnTest, EveryButtonOfALongTableIsLockedByTheRuleThroughWinsLayoutsAndResets) {
    std::vector<std::int32_t> best(120, 0);
    for (std::size_t i = 0; i < best.size(); ++i)
        best[i] = i < 40 ? static_cast<std::int32_t>(1 + i % 3) : (i % 7 == 0 ? 2 : 0);
    Earn(best);
    SetMaps(120);
    auto expectRule = [](const GameMap& map, std::int32_t maps, const char* step) {
        SCOPED_TRACE(step);
        std::int32_t lowest = 0;
        for (std::int32_t id = 1; id <= maps && lowest == 0; ++id)
            if (GameGlobalData::getLevelStar(id) == 0)
                lowest = id;
        int open = 0;
        for (std::int32_t id = 1; id <= maps; ++id) {
            const LevelBtn* button = Button(map, id);
            if (button == nullptr) {
                ADD_FAILURE() << "no button for map " << id;
                continue;
            }
            const std::int32_t stars = GameGlobalData::getLevelStar(id);
            EXPECT_EQ(button->isLocked(), stars == 0 && id != lowest) << "map " << id;
            EXPECT_EQ(ShownStars(*button), std::min(stars, 3)) << "map " << id;
            open += button->isLocked() ? 0 : 1;
        }
        return open;
    };

    GameMap& map = MakeMap();
    Frame();
    EXPECT_EQ(expectRule(map, 120, "laid out"), 40 + 12 + 1);
    ASSERT_FALSE(Button(map, 41)->isLocked());

    GameGlobalData::addLevelStar(41, 1);  // one "star_change" for all 120 buttons
    EXPECT_FALSE(Button(map, 42)->isLocked());
    expectRule(map, 120, "after winning the open map");

    SetMaps(50);
    map.updateMapList();
    Frame();
    expectRule(map, 50, "a shorter table laid out");
}

TEST_F(LevelBtnTest, WinningTheOpenMapShowsItsStarsAndOpensTheNextOne) {
    Earn({3, 1});
    GameMap& map = MakeMap();
    Frame();
    ASSERT_TRUE(Button(map, 4)->isLocked());

    GameGlobalData::addLevelStar(3, 2);

    EXPECT_EQ(ShownStars(*Button(map, 3)), 2);
    EXPECT_FALSE(Button(map, 3)->isLocked());
    EXPECT_FALSE(Button(map, 4)->isLocked());
    EXPECT_TRUE(Button(map, 5)->isLocked());
}

TEST_F(LevelBtnTest, WhenEveryMapHasStarsNoButtonIsLocked) {
    Earn({3, 1, 2, 1, 3, 1});
    GameMap& map = MakeMap();
    Frame();
    for (std::int32_t id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Button(map, id)->isLocked());
        EXPECT_GE(ShownStars(*Button(map, id)), 1);
    }
}

// Maps the player made in the editor (ids the shipped table lacks) are open from the start;
// the shipped ones keep their pace.
TEST_F(LevelBtnTest, AMapThePlayerMadeIsOpenWithoutStarsWhileTheShippedOnesKeepTheirLocks) {
    holder->init();  // reads the six shipped maps of the content
    Earn({3});
    GameLib::Data::MapDatas maps = Maps(6);
    GameLib::Data::MapData made;
    made.set_Id(9);
    maps.Data().Set(9, made);
    holder->mapDatas = maps;
    GameMap& map = MakeMap();
    Frame();
    EXPECT_FALSE(Button(map, 9)->isLocked()) << "the player's own map";
    EXPECT_FALSE(Button(map, 2)->isLocked()) << "the lowest shipped map without stars";
    EXPECT_TRUE(Button(map, 3)->isLocked());
}

// The button template has three stars; a best above that shows all three and nothing breaks.
TEST_F(LevelBtnTest, MoreStarsThanPicturesShowEveryPicture) {
    Earn({5});
    GameMap& map = MakeMap();
    EXPECT_EQ(ShownStars(*Button(map, 1)), 3);
}

TEST_F(LevelBtnTest, ATapOnALockedButtonDoesNothingAndOnAnOpenOneStartsItsMap) {
    Earn({3, 1});
    GameMap& map = MakeMap();
    Frame();

    Tap(*Button(map, 4));
    EXPECT_TRUE(played.empty()) << "map 4 is locked";

    Tap(*Button(map, 3));
    Tap(*Button(map, 1));
    EXPECT_EQ(played, (std::vector<std::int32_t>{3, 1}));
}

TEST_F(LevelBtnTest, AButtonThatOpensWhileShownTakesTapsAtOnce) {
    Earn({3, 1});
    GameMap& map = MakeMap();
    Frame();
    GameGlobalData::addLevelStar(3, 1);
    Tap(*Button(map, 4));
    EXPECT_EQ(played, (std::vector<std::int32_t>{4}));
}

TEST_F(LevelBtnTest, ATapWithoutAPlayActionIsLoggedAndIgnored) {
    LevelBtn::onPlay = nullptr;
    GameMap& map = MakeMap();
    Frame();
    engine::LogCapture log;
    Tap(*Button(map, 1));
    EXPECT_TRUE(log.Contains("no play action"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A hidden button hears no "star_change"; it catches up when it is shown again.
TEST_F(LevelBtnTest, AHiddenButtonIgnoresStarChangesAndCatchesUpWhenShown) {
    GameMap& map = MakeMap();
    Frame();
    LevelBtn& first = *Button(map, 1);
    first.gameObject().SetActive(false);
    const std::size_t listeners =
        GameLib::Event::EventCenter::listenerCount(GameLogic::Data::GameLogicEventConst::star_change);

    GameGlobalData::addLevelStar(1, 2);
    EXPECT_EQ(ShownStars(first), 0);

    first.gameObject().SetActive(true);
    EXPECT_EQ(ShownStars(first), 2);
    EXPECT_EQ(GameLib::Event::EventCenter::listenerCount(GameLogic::Data::GameLogicEventConst::star_change),
              listeners + 1);
}

}  // namespace
}  // namespace MapTest
