// Element links in a battle of the shipped content: the chains, pairs and rings that unlocked
// links form between built towers, the bonuses they give (and only to the towers they name),
// their lines and rings, and the pool getting every line and ring back.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/assets/EffectPool.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectGuangQuan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectWuXingLine.hpp"
#include "units/links/CheckWuXing.hpp"
#include "units/links/WuXingTransport.hpp"

namespace ElementLinksBattleTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Game::Level;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::Tower;
using GameLogic::Map::Unit::WuXingTransport;

// The sixth map: ten bases and every tower level allowed.
constexpr std::int32_t kMap = 6;

// A tower's numbers as its row gives them, before any link.
struct Plain {
    // The range of damage; its width, not its size, is what the attack bonus is reckoned from.
    double minAttack;
    double maxAttack;
    // Steps between attacks, so a smaller number means a faster tower.
    std::int32_t attackInterval;
    float attackRange;
};

// Works from the row of the tower's id and takes nothing but that id from the tower, so bonuses
// the tower carries don't enter. The same getters that apply global statuses are used, which keeps
// those out of the comparison.
Plain PlainOf(const Tower& tower) {
    const GameLib::Data::TowerConfig& row = GameControl::pb()->GetTowerConfig(tower.id);
    return {GameGlobalData::GetTowerMinAttack(row, false), GameGlobalData::GetTowerMaxAttack(row, false),
            GameGlobalData::GetTowerAttackSpeed(row), GameGlobalData::GetTowerAttackRange(row)};
}

// Which of the three bonuses a tower shows in its attributes.
struct Bonus {
    bool attack = false;
    bool interval = false;
    bool range = false;
    // Comparing all three flags at once makes a test fail on a bonus too many as well as on one
    // missing.
    bool operator==(const Bonus&) const = default;
};

// Lets a failed comparison print the flags by name; gtest finds it because it stands in the
// namespace of `Bonus`.
std::ostream& operator<<(std::ostream& out, const Bonus& b) {
    return out << "{attack " << b.attack << ", interval " << b.interval << ", range " << b.range << "}";
}

// A value that differs from the plain one sets its flag, and the size of the change is checked on
// the spot. Those checks are not fatal, so the flags are returned even when an amount is wrong.
Bonus BonusOf(const Tower& tower) {
    const Plain plain = PlainOf(tower);
    Bonus bonus;
    // A fifth of the gap between the attack values: 10 to 20 gives 2, so 12 to 22. The factor is a
    // float on purpose of the comparison: 0.2f widened to double is not 0.2, and the difference is
    // more than EXPECT_DOUBLE_EQ lets pass.
    const double raise = (plain.maxAttack - plain.minAttack) * 0.2f;
    if (tower.minAttack != plain.minAttack) {
        EXPECT_DOUBLE_EQ(tower.minAttack, plain.minAttack + raise) << tower.id;
        EXPECT_DOUBLE_EQ(tower.maxAttack, plain.maxAttack + raise) << tower.id;
        bonus.attack = true;
    }
    if (tower.attackInterval != plain.attackInterval) {
        // A tenth, rounded down, comes off: 45 steps lose 4 and become 41. An interval below 10
        // would lose nothing and so would not show as a bonus.
        EXPECT_EQ(tower.attackInterval,
                  plain.attackInterval -
                      static_cast<std::int32_t>(std::floor(static_cast<float>(plain.attackInterval) * 0.1f)))
            << tower.id;
        bonus.interval = true;
    }
    if (tower.attackRange != plain.attackRange) {
        // A tenth more reach: 5 becomes 5.5.
        EXPECT_FLOAT_EQ(tower.attackRange, plain.attackRange + plain.attackRange * 0.1f) << tower.id;
        bonus.range = true;
    }
    return bonus;
}

class ElementLinksBattle : public LevelTest::PackedBattle {
protected:
    void SetUp() override {
        PackedBattle::SetUp();
        // A skip in the base `SetUp` returns only from there, so without this check the rest would
        // run with no content loaded.
        if (IsSkipped())
            return;
        links = GameControl::wxT();
        ASSERT_NE(links, nullptr);
        level = &Battle(kMap);
        level->gold = 1000000;
        // The list is made once per battle, and `next` walks through it.
        bases = BasesNear(*level, engine::Vector3::zero);
    }

    // Builds the towers in order on the free bases, nearest the centre first.
    std::vector<Tower*> BuildAll(const std::vector<std::int32_t>& ids) {
        // `next` carries on from call to call, so a second call builds on the bases after those of
        // the first. Too few bases, or a refused tower, throws: a function that returns a value
        // can't use a fatal ASSERT.
        std::vector<Tower*> built;
        for (const std::int32_t id : ids) {
            if (next >= bases.size())
                throw std::runtime_error("the map has no base left for tower " + std::to_string(id));
            Tower* tower = Build(*level, *bases[next++], id);
            if (tower == nullptr)
                throw std::runtime_error("tower " + std::to_string(id) + " was not built");
            built.push_back(tower);
        }
        // The links are checked only after this step, when all towers of the call stand.
        Step();
        return built;
    }

    // Sells a tower as the sell button does: it dies and the level takes it off at its step.
    void Sell(Tower& tower) {
        // The death is only marked here; the steps that follow let the level remove the tower and
        // the links be worked out again.
        tower.SetDead();
        Step(2);
    }

    // Lines and rings out of the pool, added up: a single chain has one of each and counts 2.
    static std::size_t Lent() {
        return EffectPool::LentCount(EffectPath::wuxingLine) + EffectPool::LentCount(EffectPath::guangquan);
    }

    // Borrowed from `GameControl`. The test doesn't own it, and its unlocks outlast a battle.
    WuXingTransport* links = nullptr;
    Level* level = nullptr;
    std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
    // Index of the next unused base. Selling a tower doesn't move it back, and a new battle needs
    // it set to 0 again.
    std::size_t next = 0;
};

// The tower levels: 100E1 level 1, 100E2 level 2, 100E3 to 100E5 level 3, E the element.
constexpr std::int32_t Id(int element, int kind) {
    // Elements run 1 metal, 2 wood, 3 water, 4 fire, 5 earth. Id(3, 2) is 10000 + 30 + 2 = 10032,
    // a level-2 water tower.
    return 10000 + element * 10 + kind;
}

TEST_F(ElementLinksBattle, AMetalChainTakesTheFirstFiledTowerOfEachLevelAndStrengthensOnlyItsLevel3Tower) {
    links->unlockSameAttr(1);
    // Two level-1, one level-2 and three level-3 metal towers.
    const std::vector<Tower*> t = BuildAll({Id(1, 1), Id(1, 1), Id(1, 2), Id(1, 3), Id(1, 4), Id(1, 5)});

    ASSERT_EQ(links->lines().size(), 1u);
    const std::vector<engine::Vector3>& points = links->lines()[0]->posArr;
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The chain runs through t[0], t[2] and t[3], one tower for each level. t[1] is a second
        // level-1 tower, and t[4] and t[5] are level 3 but were built after t[3]. The line lies
        // 0.1 above the towers' positions.
        const Tower& member = *t[std::vector<std::size_t>{0, 2, 3}[i]];
        EXPECT_EQ(points[i], member.transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f)) << i;
    }
    ASSERT_EQ(links->rings().size(), 1u);
    EXPECT_EQ(links->rings()[0]->transform().position(), t[3]->transform().position());
    EXPECT_EQ(links->rings()[0]->color, engine::Color(1.0f, 0.24f, 0.0f, 1.0f));

    // The lower two towers of the chain are needed for it but gain nothing, and neither do the
    // spare ones.
    const std::vector<Bonus> expected{{}, {}, {}, {.attack = true}, {}, {}};
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(BonusOf(*t[i]), expected[i]) << "tower " << i << " (" << t[i]->id << ")";
}

TEST_F(ElementLinksBattle, LockedLinksFormNothingWhateverTowersStand) {
    // Unlocked, these towers could make a metal chain, metal-water pairs on levels 1 and 2, and
    // the level-1 ring of five, so the empty lists come from the locks alone.
    const std::vector<Tower*> t =
        BuildAll({Id(1, 1), Id(1, 2), Id(1, 3), Id(3, 2), Id(2, 1), Id(3, 1), Id(4, 1), Id(5, 1)});
    EXPECT_TRUE(links->lines().empty());
    EXPECT_TRUE(links->rings().empty());
    EXPECT_EQ(Lent(), 0u);
    for (const Tower* tower : t)
        EXPECT_EQ(BonusOf(*tower), Bonus{}) << tower->id;
}

TEST_F(ElementLinksBattle, MetalGeneratesWaterOnlyBetweenTowersOfOneLevelAndOnlyTheWaterTowerAttacksFaster) {
    links->unlockAToB(1);
    // A level-2 metal and water pair; a level-1 metal tower beside them has no water partner of
    // its own level; a wood tower is of no pair metal starts.
    const std::vector<Tower*> t = BuildAll({Id(1, 2), Id(3, 2), Id(1, 1), Id(2, 2)});

    ASSERT_EQ(links->lines().size(), 1u);
    // The line runs from the metal tower to the water tower, the one that gains.
    EXPECT_EQ(
        links->lines()[0]->posArr,
        (std::vector<engine::Vector3>{t[0]->transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f),
                                      t[1]->transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f)}));
    ASSERT_EQ(links->rings().size(), 1u);
    // The ring of a pair floats 0.5 above its tower, while a chain's lies at the tower's position
    // and those of the five-element ring are 1.0 up.
    EXPECT_EQ(links->rings()[0]->transform().position(),
              t[1]->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(BonusOf(*t[0]), Bonus{});
    EXPECT_EQ(BonusOf(*t[1]), Bonus{.interval = true});
    EXPECT_EQ(BonusOf(*t[2]), Bonus{});
    EXPECT_EQ(BonusOf(*t[3]), Bonus{});
}

TEST_F(ElementLinksBattle, ALinkFormingUnderARunningHasteKeepsTheHasteAndItsEndLeavesTheLinkBonus) {
    links->unlockAToB(1);
    // With no metal tower yet there is no pair, so the haste starts on the plain interval.
    Tower& water = *BuildAll({Id(3, 2)})[0];
    const std::int32_t plain = PlainOf(water).attackInterval;
    auto haste = std::make_shared<GameLogic::Map::Unit::AddAttackSpeedBuff>();
    haste->target = &water;
    haste->duration = 60;
    // Longer than the buff's whole duration of 60.
    haste->attackIntervalFrame = 1000;
    haste->level = 1;
    haste->addSpeed = 3;
    water.buffs.AddBuff(haste);
    ASSERT_EQ(water.attackInterval, plain - 3);

    // The pair forms while the haste runs. With a plain interval of 50 the haste makes 47, the
    // link lowers the base to 45 and the tower shows 42; once the haste is over it shows 45, not
    // 50.
    BuildAll({Id(1, 2)});
    const std::int32_t linked =
        plain - static_cast<std::int32_t>(std::floor(static_cast<float>(plain) * 0.1f));
    EXPECT_EQ(water.attackInterval, linked - 3) << "the haste goes on over the linked interval";

    // Well past the 60 steps the haste lasts.
    Step(90);
    EXPECT_EQ(water.attackInterval, linked) << "the haste's end takes back only its own change";
}

TEST_F(ElementLinksBattle, TheLevel1RingNeedsAllFiveElementsAndThenReachesFartherWithAllFive) {
    links->unlockWuXingLevel(1);
    std::vector<Tower*> t = BuildAll({Id(1, 1), Id(2, 1), Id(3, 1), Id(4, 1)});
    EXPECT_TRUE(links->lines().empty());
    for (const Tower* tower : t)
        EXPECT_EQ(BonusOf(*tower), Bonus{}) << tower->id;

    // Built on the fifth base, after the four of the first call, so t[i] is the tower of element i
    // + 1.
    t.push_back(BuildAll({Id(5, 1)})[0]);
    ASSERT_EQ(links->lines().size(), 1u);
    const std::vector<engine::Vector3>& ring = links->lines()[0]->posArr;
    // Five towers and the first one again, which closes the line.
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring.front(), ring.back());
    ASSERT_EQ(links->rings().size(), 5u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Line points and rings follow the order of the element numbers, which is also the build
        // order here.
        EXPECT_EQ(ring[i], t[i]->transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f)) << i;
        EXPECT_EQ(links->rings()[i]->transform().position(),
                  t[i]->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f))
            << i;
        EXPECT_EQ(BonusOf(*t[i]), Bonus{.range = true}) << t[i]->id;
    }
}

TEST_F(ElementLinksBattle, SellingATowerOfALinkTakesItsBonusLineAndRingAwayAndTheNextTowerStepsIn) {
    links->unlockSameAttr(2);
    const std::vector<Tower*> t = BuildAll({Id(2, 1), Id(2, 2), Id(2, 3), Id(2, 4)});
    ASSERT_EQ(BonusOf(*t[2]), Bonus{.attack = true});
    // One line and one ring.
    ASSERT_EQ(Lent(), 2u);

    // This was the only level-2 tower, so no chain is left, though levels 1 and 3 still stand.
    Sell(*t[1]);
    EXPECT_TRUE(links->lines().empty());
    EXPECT_EQ(Lent(), 0u) << "the old line and ring went back to the pool";
    EXPECT_EQ(BonusOf(*t[2]), Bonus{});

    // A new level-2 tower makes the chain again, with the first-filed level-3 tower.
    const Tower* second = BuildAll({Id(2, 2)})[0];
    ASSERT_EQ(links->lines().size(), 1u);
    EXPECT_EQ(links->lines()[0]->posArr[1],
              second->transform().position() + engine::Vector3(0.0f, 0.1f, 0.0f));
    // The level-3 tower built first gets the bonus again, and t[3] stays the spare one.
    EXPECT_EQ(BonusOf(*t[2]), Bonus{.attack = true});
    EXPECT_EQ(BonusOf(*t[3]), Bonus{});
}

TEST_F(ElementLinksBattle, EveryLineAndRingIsBackInThePoolOnceAfterTheBattleAndALaterLayoutReusesThem) {
    links->unlockSameAttr(1);
    links->unlockAToB(1);
    links->unlockWuXingLevel(1);
    BuildAll({Id(1, 1), Id(1, 2), Id(1, 3), Id(3, 1), Id(2, 1), Id(4, 1), Id(5, 1)});
    // The chain, the level-1 metal-water pair and the ring: 3 lines, 1 + 1 + 5 rings.
    ASSERT_EQ(links->lines().size(), 3u);
    ASSERT_EQ(links->rings().size(), 7u);
    for (int i = 0; i < 90; ++i)
        Step();
    EXPECT_EQ(links->lines().size(), 3u) << "links last as long as their towers";
    EXPECT_EQ(Lent(), 10u);

    GameControl::BackMainScenen();
    EXPECT_EQ(Lent(), 0u);
    // Each object must come back exactly once: a double return would push the count above 3, a
    // lost one would leave it below.
    EXPECT_EQ(EffectPool::PooledCount(EffectPath::wuxingLine), 3u);
    EXPECT_EQ(EffectPool::PooledCount(EffectPath::guangquan), 7u);
    EXPECT_TRUE(links->lines().empty());

    // A second battle lays its links out with the pooled objects, making none.
    level = &Battle(kMap);
    level->gold = 1000000;
    bases = BasesNear(*level, engine::Vector3::zero);
    // `bases` now holds the new level's bases, so the count starts over with it.
    next = 0;
    BuildAll({Id(1, 1), Id(1, 2), Id(1, 3)});
    // Only the chain: without water there is no pair, and without the other elements no ring. It
    // takes one line of the 3 and one ring of the 7, leaving 2 and 6.
    EXPECT_EQ(links->lines().size(), 1u);
    EXPECT_EQ(EffectPool::PooledCount(EffectPath::wuxingLine), 2u);
    EXPECT_EQ(EffectPool::PooledCount(EffectPath::guangquan), 6u);
    GameControl::BackMainScenen();
    EXPECT_EQ(Lent(), 0u);
}

TEST_F(ElementLinksBattle, TheSpawnMarkersShowTheElementOfTheMonsterCreatedLast) {
    std::vector<GameLogic::Map::Unit::CheckWuXing*> markers;
    for (engine::Transform* child : level->transform().children())
        if (auto* marker = child->gameObject().GetComponent<GameLogic::Map::Unit::CheckWuXing>())
            markers.push_back(marker);
    // With no marker found, the loops below would pass without checking anything.
    ASSERT_FALSE(markers.empty());
    auto shown = [](const GameLogic::Map::Unit::CheckWuXing& marker) {
        std::vector<bool> on;
        // A place counts as shown only if both its left and its right picture are on, so a marker
        // with one side lit doesn't pass.
        for (std::size_t k = 0; k < marker.left.size(); ++k)
            on.push_back(marker.left[k]->activeSelf() && marker.right[k]->activeSelf());
        return on;
    };
    struct Case {
        std::int32_t monster;
        // One flag per element in the order of the element numbers; the third, water, stays false
        // in all cases.
        std::vector<bool> shown;
    };
    const std::vector<Case> cases{
        {1004, {true, false, false, false, false}},     // metal
        {1002, {false, true, false, false, false}},     // wood
        {1003, {false, false, false, true, false}},     // fire
        {1001, {false, false, false, false, true}},     // earth
        {999999, {false, false, false, false, false}},  // no row: nothing shown
    };
    for (const Case& c : cases) {
        // The event carries just the id, and no monster is made. As the cases run one after
        // another, each event must also put out the picture of the one before, and the last must
        // clear the earth one.
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::monster_create,
                                                   std::int32_t{c.monster});
        for (const auto* marker : markers)
            EXPECT_EQ(shown(*marker), c.shown) << c.monster;
    }
}

}  // namespace
}  // namespace ElementLinksBattleTest
