// The tower index by element and level, the tower base's tap, and the skill sign.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/physics/PointerEventData.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "tests/units/towers/TowerFixture.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/TowerHolder.hpp"
#include "units/towers/TowerSkillIcon.hpp"
#include "units/towers/TowerTree.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::Tower;
using GameLogic::Map::Unit::TowerHolder;
using GameLogic::Map::Unit::TowerSkillIcon;
using GameLogic::Map::Unit::TowerTree;

using TowerCompanionsTest = TowerFixture;

// Turns handles into plain pointers so that whole lists can be compared. A handle whose tower is
// gone becomes nullptr and makes the comparison fail instead of being skipped.
std::vector<Tower*> Live(const std::vector<engine::Ref<Tower>>& list) {
    std::vector<Tower*> out;
    for (const auto& t : list)
        out.push_back(t.Get());
    return out;
}

// Ids 10013, 10014 and 10015 all count as level 3 of element 1 and share one node. They are filed
// as 10014, 10013, 10015, so a list sorted by id would fail.
TEST_F(TowerCompanionsTest, TheIndexFilesEachLevelThreeTowerOfAnElementInOneNodeInFilingOrder) {
    TowerTree tree;
    Tower& a = Build(10014, {0, 0, 0});
    Tower& b = Build(10013, {3, 0, 0});
    Tower& c = Build(10015, {6, 0, 0});
    Tower& low = Build(10011, {9, 0, 0});
    // The first tower is filed twice: the second call also returns true but adds no second entry.
    for (Tower* t : {&a, &b, &c, &low, &a})
        EXPECT_TRUE(tree.addTower(*t));
    EXPECT_EQ(Live(tree.getTowers(1, 3)), (std::vector<Tower*>{&a, &b, &c}));
    EXPECT_EQ(Live(tree.getTowers(1, 1)), (std::vector<Tower*>{&low}));
    EXPECT_TRUE(tree.getTowers(1, 2).empty());
    EXPECT_TRUE(tree.removeTower(b));
    EXPECT_EQ(Live(tree.getTowers(1, 3)), (std::vector<Tower*>{&a, &c}));
    // Elements run from 1 to 5 and levels from 1 to 3. Beyond them the index throws, while a valid
    // node without towers gives an empty list.
    EXPECT_THROW(tree.getTowers(6, 1), std::out_of_range);
    EXPECT_THROW(tree.getTowers(1, 4), std::out_of_range);
}

// The element is overwritten by hand while the id stays 10022, so acceptance depends on the two
// fitting together. With element 2 the tower lands in level 2.
TEST_F(TowerCompanionsTest, TheIndexRefusesATowerWithoutAnElementOrWithAnIdBelowItsLine) {
    TowerTree tree;
    Tower& wood = Build(10022, {0, 0, 0});
    wood.WuXingID = 0;
    EXPECT_FALSE(tree.addTower(wood));
    wood.WuXingID = 3;  // 10022 lies below the water line's 10031
    EXPECT_FALSE(tree.addTower(wood));
    wood.WuXingID = 2;
    EXPECT_TRUE(tree.addTower(wood));
    EXPECT_EQ(Live(tree.getTowers(2, 2)), (std::vector<Tower*>{&wood}));
    // Each node knows its own level, though the array holding the nodes starts at 0.
    for (int e = 1; e <= 5; ++e)
        for (int lv = 1; lv <= 3; ++lv)
            EXPECT_EQ(tree.data.at(e)[static_cast<std::size_t>(lv - 1)].towerLv, lv);
}

TEST_F(TowerCompanionsTest, ATapOnABaseMovesTheSelectionAndAsksForTheBuildMenu) {
    std::vector<bool> menus;
    // The listener is a plain function pointer, made by the unary plus, so it cannot capture the
    // local list and reaches it through this static.
    static std::vector<bool>* seen = nullptr;
    seen = &menus;
    GameLib::Event::EventCenter::addListener(
        GameLogic::Data::GameLogicEventConst::showTowerMenu,
        +[](std::string_view, const std::any& d) { seen->push_back(std::any_cast<bool>(d)); });
    const auto base = [&](const char* name) -> TowerHolder& {
        TowerHolder& h = world.CreateGameObject(name).AddComponent<TowerHolder>();
        h.currentLevel = level;
        level->TowerHolders.emplace_back(&h);
        return h;
    };
    TowerHolder& first = base("a");
    TowerHolder& second = base("b");
    const engine::PointerEventData pointer;
    first.OnPointerClick(pointer);
    EXPECT_EQ(level->selectTowerHolder, &first);
    second.OnPointerClick(pointer);
    EXPECT_EQ(level->selectTowerHolder, &second);
    // One event for each tap, both carrying true; any_cast would throw if the event held another
    // type.
    EXPECT_EQ(menus, (std::vector<bool>{true, true}));

    // Disposing the selected base clears the selection and takes the base out of the level's list
    // at once, before its object is destroyed.
    second.dispose();
    EXPECT_EQ(level->selectTowerHolder, nullptr);
    ASSERT_EQ(level->TowerHolders.size(), 1u);
    EXPECT_EQ(level->TowerHolders[0], &first);
    world.FlushDestroyed();
    // The later destruction must not remove a second entry: the other base stays.
    EXPECT_EQ(level->TowerHolders[0], &first);
}

TEST_F(TowerCompanionsTest, TheSkillSignHidesWithinATenthOfASecondOfAReleaseAndShowsWhenReady) {
    Tower& tower = Build(10011, {0, 0, 0});
    auto skill = std::make_shared<GameLogic::Map::Unit::Skill>(901, 0, &tower);
    tower.skills.AddSkill(skill);
    engine::GameObject& sign = world.CreateGameObject("sign");
    sign.transform().SetParent(&tower.transform(), false);
    engine::GameObject& body = world.CreateGameObject("body");
    body.transform().SetParent(&sign.transform(), false);
    TowerSkillIcon& icon = sign.AddComponent<TowerSkillIcon>();
    // Tower and body are set before FlushStarts, because the sign looks up its skill when it
    // starts.
    icon.t = &tower;
    icon.body = &body;
    world.FlushStarts();
    EXPECT_EQ(icon.skill(), skill.get());

    // Frames a bit longer than a logic step, so 0.1 s passes within the third.
    const auto framesUntil = [&](bool shown) {
        // The limit of 10 ends the loop if the sign does not change, and 10 then fails the check
        // for at most 3 frames.
        int frames = 0;
        while (body.activeSelf() != shown && frames < 10) {
            // The clock and the frame advance by the same amount; three frames make 0.102 s.
            clock.Advance(0.034);
            world.Frame(0.034f);
            ++frames;
        }
        return frames;
    };
    skill->isCooling = true;
    EXPECT_LE(framesUntil(false), 3);
    skill->isCooling = false;
    EXPECT_LE(framesUntil(true), 3);
    EXPECT_TRUE(body.activeSelf());
}

// With no skill to report on, the sign hides its body as soon as it starts, without waiting for a
// frame.
TEST_F(TowerCompanionsTest, ASignOverATowerWithoutSkillsHidesItsBody) {
    Tower& tower = Build(10011, {0, 0, 0});
    engine::GameObject& sign = world.CreateGameObject("sign");
    engine::GameObject& body = world.CreateGameObject("body");
    body.transform().SetParent(&sign.transform(), false);
    TowerSkillIcon& icon = sign.AddComponent<TowerSkillIcon>();
    icon.t = &tower;
    icon.body = &body;
    world.FlushStarts();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(icon.skill(), nullptr);
}

}  // namespace
}  // namespace UnitTest
