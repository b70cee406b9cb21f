/*
 * Tests a scrolling list that shows a long data set through a small number of reused items. The
 * grid arithmetic is checked first as plain functions; the remaining tests run a real list inside
 * a scroll view and watch it through an item that records its calls and a callback that records
 * selection changes. The test and the list share one data vector, so edits made through the list
 * can be read back directly. Some effects are immediate and others wait for the next step, and
 * several tests depend on that difference.
 */
#include "framework/widgets/UIList.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/widgets/ListMetrics.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace GameLib::UI {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Gaps lie only between cells, so one spacing is added before dividing: (320 + 10) / (100 + 10) =
// 3. A zero or negative pitch gives 1, and an endless length is capped at 32768.
TEST(ListMetricsTest, CellsAcrossCountsWholeCellsAndNeverLessThanOne) {
    struct Case {
        float length, margin, cell, spacing;
        int expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {300.0f, 0.0f, 100.0f, 0.0f, 3},    {500.0f, 0.0f, 100.0f, 0.0f, 5}, {299.0f, 0.0f, 100.0f, 0.0f, 2},
        {320.0f, 0.0f, 100.0f, 10.0f, 3},  // three cells and two gaps fit exactly
        {340.0f, 20.0f, 100.0f, 10.0f, 3},  {50.0f, 0.0f, 100.0f, 0.0f, 1},  // viewport smaller than a cell
        {0.0f, 0.0f, 100.0f, 0.0f, 1},      {300.0f, 0.0f, 0.0f, 0.0f, 1},   // no pitch
        {300.0f, 0.0f, 10.0f, -20.0f, 1},                                    // negative pitch
        {inf, 0.0f, 100.0f, 0.0f, 1 << 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListMetrics::CellsAcross(c.length, c.margin, c.cell, c.spacing), c.expected)
            << c.length << " " << c.margin << " " << c.cell << " " << c.spacing;
}

TEST(ListMetricsTest, NeedCellNumIsAFullViewportPlusOneLineWithoutOverflow) {
    // Three by five cells fill the viewport with 15, and the extra line adds 5.
    EXPECT_EQ(ListMetrics::NeedCellNum(3, 5), 20);
    EXPECT_EQ(ListMetrics::NeedCellNum(1, 1), 2);
    // The product would be at least 2 to the power 32, beyond a 32-bit int, so the result stops at
    // INT_MAX.
    EXPECT_EQ(ListMetrics::NeedCellNum(1 << 15, 1 << 17), INT_MAX);
    EXPECT_EQ(ListMetrics::CeilDiv(50, 3), 17);
    EXPECT_EQ(ListMetrics::CeilDiv(0, 3), 0);
    EXPECT_EQ(ListMetrics::Clamp(5, 1, 0), 1);  // empty list: the range is empty
    EXPECT_EQ(ListMetrics::FirstLine(-250.0f, 100.0f), 2);
    EXPECT_EQ(ListMetrics::FirstLine(250.0f, 0.0f), 0);
}

// Records what the list tells it.
class RecordingItem final : public UIListItem {
public:
    void selected(bool b) override { selections.push_back(b); }
    void SetData(const std::any& entry) override {
        ++binds;
        value = std::any_cast<int>(entry);
    }
    std::vector<bool> selections;
    int binds = 0;
    // Bound values in these tests are never negative, so -1 means that no data has arrived yet.
    int value = -1;
};

// A vertical list in a 300 x 500 viewport, cells 100 x 100, no spacing or margins.
class UIListTest : public ::testing::Test {
protected:
    // Anchors and pivot sit at the content's top-left corner, so entries run downward from y = 0
    // and a positive y position scrolls toward later ones. The template is inactive and lives
    // outside the content, which keeps it from counting as one of the list's children.
    void SetUp() override {
        engine::ComponentRegistry::Register<RecordingItem>("RecordingItem");
        engine::GameObject& view = ui.Widget("View", Vector2::zero, Vector2(300.0f, 500.0f));
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::GameObject& content = ui.world.CreateGameObject("Content", &view.transform());
        RectTransform& rect = engine::RequireRectTransform(content);
        rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        rect.SetPivot(Vector2(0.0f, 1.0f));
        rect.SetSizeDelta(Vector2(300.0f, 500.0f));
        list = &content.AddComponent<UIList>();
        scroll->SetContent(&rect);
        scroll->SetViewport(view.GetComponent<RectTransform>());
        engine::GameObject& itemTemplate = ui.world.CreateGameObject("Item", &ui.root());
        engine::RequireRectTransform(itemTemplate);
        itemTemplate.AddComponent<engine::Image>();
        itemTemplate.AddComponent<RecordingItem>();
        itemTemplate.SetActive(false);
        list->SetItemTemplate(&itemTemplate);
        list->SetScrollRect(scroll);
        list->SelectedIndexChange = [this](int i) { changes.push_back(i); };
        ui.Step();
    }

    // Entry i holds i * 10, so a test that confuses an index with its value fails. The step lets
    // the list lay out its items before they are inspected.
    void Bind(int count) {
        data = std::make_shared<std::vector<int>>();
        for (int i = 0; i < count; ++i)
            data->push_back(i * 10);
        list->SetData(data);
        ui.Step();
    }
    // The cast holds because the list's items come from the template, which carries a
    // RecordingItem. An entry without an item gives null.
    RecordingItem* Item(int index) const { return static_cast<RecordingItem*>(list->ItemAt(index)); }
    RectTransform& listRect() const { return list->rectTransform(); }

    engine::test::UiTestScene ui{800, 800};
    engine::ScrollRect* scroll = nullptr;
    UIList* list = nullptr;
    std::shared_ptr<std::vector<int>> data;
    std::vector<int> changes;
};

TEST_F(UIListTest, VerticalListSizesItselfAndPlacesEntriesInRows) {
    EXPECT_EQ(list->axis(), 1);
    EXPECT_EQ(list->needCellNum(), 20);
    Bind(50);
    // 50 entries in 3 columns need 17 rows, the last one partly filled, and 17 * 100 = 1700.
    EXPECT_FLOAT_EQ(listRect().rect().height, 1700.0f);
    EXPECT_FLOAT_EQ(listRect().rect().width, 300.0f);
    RecordingItem* four = Item(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->value, 40);
    const RectTransform& rect = *four->rect();
    EXPECT_FLOAT_EQ(rect.offsetMin().x, 100.0f);   // column 1
    EXPECT_FLOAT_EQ(rect.offsetMax().y, -100.0f);  // row 1, from the top
    EXPECT_FLOAT_EQ(rect.rect().width, 100.0f);
    EXPECT_FLOAT_EQ(rect.rect().height, 100.0f);
    EXPECT_TRUE(four->gameObject().activeSelf());
}

TEST_F(UIListTest, ScrollingBindsTheVisibleWindowAndPoolsTheRest) {
    Bind(50);
    // 250 units pass two full rows of three, so the window starts at entry 6. It ends at 6 + 20 =
    // 26, which makes 21 items in use.
    listRect().SetAnchoredPosition(Vector2(0.0f, 250.0f));
    list->refreshData(-1);
    ui.Step();
    EXPECT_EQ(list->usedItemCount(), 21);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Item(i) != nullptr, i >= 6 && i <= 26) << i;
    EXPECT_EQ(Item(26)->value, 260);
    // The items of entries 0 to 5 were reused: one item beyond the first window was made.
    EXPECT_EQ(list->usedItemCount() + list->pooledItemCount(), 21);
    EXPECT_EQ(list->transform().childCount(), 21);
    EXPECT_FLOAT_EQ(Item(7)->rect()->offsetMax().y, -200.0f);  // entry 7: row 2
}

TEST_F(UIListTest, ClickingAnItemSelectsItsEntry) {
    Bind(50);
    // The view's top-left corner is (-150, 250), so the click is 150 to the right and 150 down:
    // column 1, row 1, entry 1 * 3 + 1 = 4.
    ui.Click(Vector2(0.0f, 100.0f));  // entry 4: column 1, row 1 from the view's top-left
    EXPECT_EQ(list->getSelectIndex(), 4);
    EXPECT_EQ(changes, std::vector<int>{4});
    EXPECT_EQ(Item(4)->selections.back(), true);
}

TEST_F(UIListTest, NonPositiveCellPitchCountsAsOneCell) {
    // A pitch of zero counts as one cell each way, so the window stays at one cell plus one extra
    // and the number of items made stays bounded.
    list->SetCellSize(Vector2(0.0f, 0.0f));
    EXPECT_EQ(list->needCellNum(), 2);
    Bind(5);
    EXPECT_LE(list->usedItemCount(), 3);
    EXPECT_NE(Item(0), nullptr);
}

TEST_F(UIListTest, SelectingMovesTheMarkAndReportsTheNewIndex) {
    Bind(50);
    list->setSelectIndex(2);
    // Drops what was recorded so far, so the next check sees just the call that takes the mark
    // away.
    Item(2)->selections.clear();
    list->setSelectIndex(5);
    EXPECT_EQ(Item(2)->selections, std::vector<bool>{false});
    EXPECT_EQ(Item(5)->selections.back(), true);
    EXPECT_EQ(changes, (std::vector<int>{2, 5}));
    EXPECT_EQ(list->getData<int>(), 50);
    // An entry without an item (scrolled away) only changes the index.
    list->setSelectIndex(40);
    EXPECT_EQ(list->getSelectIndex(), 40);
    EXPECT_EQ(changes.back(), 40);
}

TEST_F(UIListTest, SelectingTheSameAnOutOfRangeOrNegativeIndexDoesNothing) {
    Bind(10);
    list->setSelectIndex(3);
    changes.clear();
    // The current index, a negative one, the count itself and one beyond it: with 10 entries the
    // last valid index is 9.
    for (int value : {3, -1, 10, 11}) {
        list->setSelectIndex(value);
        EXPECT_EQ(list->getSelectIndex(), 3) << value;
    }
    EXPECT_TRUE(changes.empty());
    // Since -1 is ignored by setSelectIndex, this is the way to drop a selection. It calls no
    // callback, and getData then returns a default value.
    list->clearSelectIndex();
    EXPECT_EQ(list->getSelectIndex(), -1);
    EXPECT_EQ(list->getData<int>(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UIListTest, RemovingTheSelectedEntryClearsTheSelectionSilently) {
    Bind(10);
    list->setSelectIndex(4);
    changes.clear();
    list->removeData(std::any(12345));  // absent: nothing
    EXPECT_EQ(data->size(), 10u);
    // The entries behind move up by one, so index 4 now holds 50. The selection is cleared and
    // does not pass to that neighbour.
    list->removeDataByIndex(4);
    EXPECT_EQ(list->getSelectIndex(), -1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(data->size(), 9u);
    EXPECT_EQ((*data)[4], 50);
    list->removeData(std::any(90));
    EXPECT_EQ(data->size(), 8u);
    ui.Step();
    EXPECT_EQ(Item(4)->value, 50);  // re-bound by the layout pass
}

TEST_F(UIListTest, MovingEntriesSwapsThemAndFollowsWithTheSelection) {
    Bind(10);
    // The first entry cannot go up nor the last one down; both calls leave the data and the
    // selection alone.
    list->upData(0);
    list->downData(9);
    EXPECT_EQ(*data, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_TRUE(changes.empty());
    // Nothing was selected before, yet the moved entry becomes the selection at its new index and
    // is reported. Its item shows the new value at once, without a step.
    list->upData(3);
    EXPECT_EQ((*data)[2], 30);
    EXPECT_EQ((*data)[3], 20);
    EXPECT_EQ(list->getSelectIndex(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(Item(2)->value, 30);
    list->downData(2);
    EXPECT_EQ((*data)[3], 30);
    EXPECT_EQ(changes.back(), 3);
    EXPECT_THROW(list->upData(20), std::out_of_range);
}

TEST_F(UIListTest, OperationsNeedBoundData) {
    // Before any data is bound, the calls that have nothing to do return quietly, while those that
    // need an entry or a data set throw.
    EXPECT_EQ(list->getItemNum(), 0);
    EXPECT_NO_THROW(list->setSelectIndex(-1));
    EXPECT_NO_THROW(list->refreshData(0));
    EXPECT_EQ(list->getData<int>(), 0);
    EXPECT_THROW(list->setSelectIndex(0), std::logic_error);
    EXPECT_THROW(list->addData(std::any(1)), std::logic_error);
    EXPECT_THROW(list->removeDataByIndex(0), std::logic_error);
    EXPECT_THROW(list->SetData(std::shared_ptr<IDataList>()), std::logic_error);
}

TEST_F(UIListTest, AddedEntryCanBeSelectedAndAWrongTypeFailsToCast) {
    Bind(3);
    list->addData(std::any(77));
    // Selected before a step has given the entry an item. The item must therefore receive the mark
    // when it is bound, which the last check confirms.
    list->setSelectIndex(list->getItemNum() - 1);
    EXPECT_EQ(list->getData<int>(), 77);
    // The entry is stored as an int, and std::any_cast does not convert between types.
    EXPECT_THROW(list->getData<float>(), std::bad_any_cast);
    ui.Step();
    ASSERT_NE(Item(3), nullptr);
    EXPECT_EQ(Item(3)->value, 77);
    EXPECT_EQ(Item(3)->selections.back(), true);
}

TEST_F(UIListTest, RecycledItemStaysVisibleUntilTheEndOfTheFrame) {
    Bind(5);
    // This pointer stays usable after the removal because the list pools the item instead of
    // destroying it. The index is reset at once, but the object is switched off only during the
    // next step.
    RecordingItem* item = Item(4);
    ASSERT_NE(item, nullptr);
    list->removeDataByIndex(4);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_EQ(item->index, -1);
    ui.Step();
    EXPECT_FALSE(item->gameObject().activeSelf());
}

}  // namespace
}  // namespace GameLib::UI
