/*
 * Binds lists of strings to a UIPage, turns its pages through the buttons or their handlers, and
 * reads back the slots, the label and the buttons' state. The fixture wires two buttons, a label
 * and eight slots by hand and steps the scene once before a test binds data. Entries are named
 * after their index, so a slot's value tells which entry it was given.
 */
#include "framework/widgets/UIPage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace GameLib::UI {
namespace {

using engine::Vector2;

class RecordingSlot final : public UIPageItem {
public:
    // The cast throws std::bad_any_cast unless the entry holds exactly a std::string, which is
    // what Bind supplies.
    void SetData(const std::any& entry) override { value = std::any_cast<std::string>(entry); }
    std::string value;
};

// A page view of 8 slots with its buttons and label.
class UIPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = &ui.Add<UIPage>("Page", Vector2::zero, Vector2(400.0f, 300.0f));
        page->leftBtn = &ui.Add<engine::Button>("Left", Vector2(-250.0f, 0.0f), Vector2(40.0f, 40.0f));
        page->rightBtn = &ui.Add<engine::Button>("Right", Vector2(250.0f, 0.0f), Vector2(40.0f, 40.0f));
        page->leftBtn->gameObject().AddComponent<engine::Image>();
        page->rightBtn->gameObject().AddComponent<engine::Image>();
        page->pageNumText = &ui.Add<engine::Text>("Label", Vector2(0.0f, -200.0f), Vector2(100.0f, 30.0f));
        for (int i = 0; i < 8; ++i) {
            slots.push_back(&ui.Add<RecordingSlot>("Slot" + std::to_string(i), Vector2::zero,
                                                   Vector2(40.0f, 40.0f), &page->transform()));
            // Filled in step with slots, so slots[i] and itemList[i] are the same object.
            page->itemList.emplace_back(slots.back());
        }
        page->currentPageChange = [this] { ++pageChanges; };
        ui.Step();
    }

    // A count of 0 binds an empty list, which is a different case from a null one.
    void Bind(int count) {
        auto entries = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < count; ++i)
            entries->push_back("e" + std::to_string(i));
        page->SetData(entries);
    }
    std::string label() const { return page->pageNumText->text(); }

    engine::test::UiTestScene ui;
    UIPage* page = nullptr;
    std::vector<RecordingSlot*> slots;
    int pageChanges = 0;
};

TEST_F(UIPageTest, TwelveEntriesInEightSlotsMakeTwoPages) {
    engine::LogCapture log;
    Bind(12);
    // 12 entries over 8 slots give 1.5, which is rounded up to 2 pages.
    EXPECT_TRUE(log.Contains("page:1.5"));
    EXPECT_EQ(page->totalPage(), 2);
    EXPECT_EQ(label(), "1/2");
    EXPECT_FALSE(page->leftBtn->interactable());
    EXPECT_TRUE(page->rightBtn->interactable());
    EXPECT_EQ(page->GetCurrentData().size(), 8u);
    EXPECT_EQ(slots[7]->value, "e7");

    page->rightClickFun();
    EXPECT_EQ(label(), "2/2");
    EXPECT_TRUE(page->leftBtn->interactable());
    EXPECT_FALSE(page->rightBtn->interactable());
    // Page 2 begins at entry 8, so 12 - 8 = 4 entries remain: slots 0 to 3 show e8 to e11 and the
    // other four are hidden.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(slots[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 4) << i;
    EXPECT_EQ(slots[0]->value, "e8");
    EXPECT_EQ(slots[3]->value, "e11");
    ASSERT_EQ(page->GetCurrentData().size(), 4u);
    EXPECT_EQ(std::any_cast<std::string>(page->GetCurrentData()[3]), "e11");
    // One change comes from binding the data and one from turning the page.
    EXPECT_EQ(pageChanges, 2);
}

TEST_F(UIPageTest, ButtonClicksTurnPagesWithinRange) {
    Bind(12);
    ui.Click(Vector2(250.0f, 0.0f));
    EXPECT_EQ(page->currentPage(), 2);
    page->rightClickFun();  // already the last page
    EXPECT_EQ(page->currentPage(), 2);
    ui.Click(Vector2(-250.0f, 0.0f));
    EXPECT_EQ(page->currentPage(), 1);
    page->leftClickFun();
    EXPECT_EQ(page->currentPage(), 1);
}

TEST_F(UIPageTest, EmptyListHasNoPagesAndStaysOnPageOne) {
    Bind(0);
    EXPECT_EQ(label(), "1/0");
    EXPECT_FALSE(page->leftBtn->interactable());
    EXPECT_TRUE(page->rightBtn->interactable());
    for (RecordingSlot* slot : slots)
        EXPECT_FALSE(slot->gameObject().activeSelf());
    // The right button is still enabled here, so the handler itself has to hold the page at 1.
    page->rightClickFun();
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_TRUE(page->GetCurrentData().empty());
}

TEST_F(UIPageTest, PageBeyondAShrunkenListIsBroughtBackIntoRange) {
    Bind(20);
    page->rightClickFun();
    page->rightClickFun();
    EXPECT_EQ(label(), "3/3");
    // 20 entries make 3 pages and 12 make only 2, so page 3 falls back to page 2, which starts at
    // e8.
    Bind(12);
    EXPECT_EQ(page->currentPage(), 2);
    EXPECT_EQ(label(), "2/2");
    EXPECT_EQ(slots[0]->value, "e8");
    EXPECT_TRUE(slots[0]->gameObject().activeSelf());
}

TEST_F(UIPageTest, CurrentPageIsClampedAndIsOneWithoutData) {
    page->SetCurrentPage(5);
    EXPECT_EQ(page->currentPage(), 1);
    Bind(30);
    // 30 / 8 = 3.75 gives 4 pages: requests below 1 become 1, and 9 becomes 4.
    for (auto [asked, expected] : {std::pair{0, 1}, {-3, 1}, {3, 3}, {4, 4}, {9, 4}}) {
        page->SetCurrentPage(asked);
        EXPECT_EQ(page->currentPage(), expected) << asked;
    }
    // A null list is refused with an exception, while an empty one is accepted.
    EXPECT_THROW(page->SetData(std::shared_ptr<IDataList>()), std::logic_error);
}

}  // namespace
}  // namespace GameLib::UI
