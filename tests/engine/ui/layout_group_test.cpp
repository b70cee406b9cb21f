/*
 * Checks where row, column and grid layout groups place their children, and how content fitting,
 * sprite sizes and forced rebuilds feed into that. A test calls Group to make the 400 x 300 parent
 * with its layout component, adds items with Child, then compares Boxes with rectangles worked out
 * by hand. Boxes runs a frame before measuring, so settings changed since the last call are laid
 * out by then. The helpers share the scene, the current group and the list of items, which is why
 * Group has to come before Child.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// Rectangles relative to the group's top-left corner, y downwards, as layouts are described.
struct Box {
    float x, y, w, h;
    friend bool operator==(const Box&, const Box&) = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it must stay in Box's namespace;
// a failed comparison then prints coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

class LayoutGroupTest : public ::testing::Test {
protected:
    // A 400 x 300 group at the screen's centre.
    template <class G>
    G& Group() {
        // A second call in one test would send later Child calls to the new group while the list
        // still held the old group's items.
        group = &ui.Widget("Group", Vector2::zero, Vector2(400.0f, 300.0f));
        return group->AddComponent<G>();
    }
    // Needs a group already set, because the parent is reached through a pointer that starts null.
    // Items are recorded in creation order, which gives the indices that tests use on Boxes.
    RectTransform& Child(Vector2 size) {
        RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject("Item", &group->transform()));
        rt.SetSizeDelta(size);
        children.push_back(&rt);
        return rt;
    }
    std::vector<Box> Boxes() {
        ui.Step();
        const Rect g = group->GetComponent<RectTransform>()->WorldRect();
        std::vector<Box> out;
        for (RectTransform* rt : children) {
            // Hidden items are left out, so later indices move down: with the middle of three
            // hidden, index 1 is the third child.
            if (!rt->gameObject().activeSelf())
                continue;
            const Rect r = rt->WorldRect();
            // World y grows upwards, so the distance from the top is the difference of the two
            // yMax values: a group ending at 450 and a child ending at 430 give y 20.
            out.push_back({r.x - g.x, g.yMax() - r.yMax(), r.width, r.height});
        }
        return out;
    }

    UiTestScene ui;
    GameObject* group = nullptr;
    // Non-owning pointers to items created in the scene's world. Boxes dereferences every entry,
    // so an item must not be destroyed while it is listed.
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, ARowKeepsChildSizesAndAlignsTheBlock) {
    HorizontalLayoutGroup& row = Group<HorizontalLayoutGroup>();
    row.SetSpacing(10.0f);
    row.SetPadding(RectOffset{5, 5, 20, 0});
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    Child(Vector2(100.0f, 50.0f));
    Child(Vector2(60.0f, 80.0f));
    // The second item starts after the left padding, the first item and the gap: 5 + 100 + 10 =
    // 115.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{5, 20, 100, 50}, {115, 20, 60, 80}}));

    row.SetChildAlignment(TextAnchor::MiddleRight);
    // Block 170 wide ends 5 from the right; each child is centred in the 280 high inner column.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{225, 135, 100, 50}, {335, 120, 60, 80}}));
}

TEST_F(LayoutGroupTest, ARowThatControlsSizesSharesTheSpareRoomByFlexibility) {
    HorizontalLayoutGroup& row = Group<HorizontalLayoutGroup>();
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    RectTransform& fixed = Child(Vector2(0.0f, 0.0f));
    LayoutElement& fixedSize = fixed.gameObject().AddComponent<LayoutElement>();
    fixedSize.SetPreferredWidth(100.0f);
    RectTransform& grow = Child(Vector2(0.0f, 0.0f));
    LayoutElement& growSize = grow.gameObject().AddComponent<LayoutElement>();
    growSize.SetPreferredWidth(50.0f);
    growSize.SetFlexibleWidth(1.0f);
    // The preferred widths take 150 of the 400; the 250 left over goes to the one flexible item,
    // making it 50 + 250 = 300 wide.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, 0, 100, 300}, {100, 0, 300, 300}}));

    // Too small for the preferred sizes: each shrinks towards its minimum.
    fixedSize.SetMinWidth(50.0f);
    growSize.SetMinWidth(50.0f);
    // A width of 125 lies halfway between the minimum total of 100 and the preferred total of 150,
    // so the first item gets 50 + 0.5 * 50 = 75. The second has equal minimum and preferred widths
    // and cannot shrink.
    group->GetComponent<RectTransform>()->SetSizeDelta(Vector2(125.0f, 300.0f));
    const std::vector<Box> boxes = Boxes();
    EXPECT_FLOAT_EQ(boxes[0].w, 75.0f);
    EXPECT_FLOAT_EQ(boxes[1].w, 50.0f);
}

TEST_F(LayoutGroupTest, AColumnStacksFromTheTopAndFollowsChangesOfItsChildren) {
    VerticalLayoutGroup& column = Group<VerticalLayoutGroup>();
    column.SetSpacing(5.0f);
    column.SetChildForceExpandHeight(false);
    column.SetChildControlWidth(true);
    Child(Vector2(100.0f, 40.0f));
    RectTransform& middle = Child(Vector2(100.0f, 60.0f));
    Child(Vector2(100.0f, 40.0f));
    // Tops add up heights and gaps: 40 + 5 = 45, then 45 + 60 + 5 = 110. The 400 width comes from
    // the column, not from the items' own 100.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, 0, 400, 40}, {0, 45, 400, 60}, {0, 110, 400, 40}}));

    // Hiding a child closes the gap; growing one pushes the next down.
    middle.gameObject().SetActive(false);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, 0, 400, 40}, {0, 45, 400, 40}}));
    middle.gameObject().SetActive(true);
    middle.SetSizeDelta(Vector2(100.0f, 100.0f));
    // The last item now starts at 45 + 100 + 5 = 150.
    EXPECT_EQ(Boxes()[2], (Box{0, 150, 400, 40}));
    // A child that ignores layout is left where it is.
    LayoutElement& loose = children[0]->gameObject().AddComponent<LayoutElement>();
    loose.SetIgnoreLayout(true);
    // The ignored item is still active, so it keeps index 0 in Boxes; index 1 is the middle item,
    // which moves up to y 0 as the first one laid out.
    EXPECT_EQ(Boxes()[1], (Box{0, 0, 400, 100}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsStartCorner) {
    GridLayoutGroup& grid = Group<GridLayoutGroup>();
    grid.SetCellSize(Vector2(100.0f, 50.0f));
    grid.SetSpacing(Vector2(10.0f, 10.0f));
    for (int i = 0; i < 5; ++i)
        Child(Vector2(1.0f, 1.0f));
    // Three 100-wide cells fit in 400 with spacing 10.
    EXPECT_EQ(
        Boxes(),
        (std::vector<Box>{
            {0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}}));
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    // Two columns, 210 wide, centred: from x 95; filled right to left.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{205, 0, 100, 50},
                                         {95, 0, 100, 50},
                                         {205, 60, 100, 50},
                                         {95, 60, 100, 50},
                                         {205, 120, 100, 50}}));
    // Five items in two columns need three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 170.0f);
}

TEST_F(LayoutGroupTest, AContentSizeFitterSizesScrollContentToItsColumn) {
    VerticalLayoutGroup& column = Group<VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    column.SetChildControlHeight(true);
    column.SetPadding(RectOffset{0, 0, 10, 10});
    ContentSizeFitter& fitter = group->AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        Child(Vector2(100.0f, 0.0f)).gameObject().AddComponent<LayoutElement>().SetPreferredHeight(30.0f);
    // Called for the frame it runs; the returned boxes are not needed.
    Boxes();
    // Four preferred heights of 30 plus 10 of padding at top and bottom make 140; the item added
    // next brings it to 200.
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->rect().height, 140.0f);
    Child(Vector2(100.0f, 0.0f)).gameObject().AddComponent<LayoutElement>().SetPreferredHeight(60.0f);
    Boxes();
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->rect().height, 200.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*group, RectAxis::Vertical), 200.0f);
}

TEST_F(LayoutGroupTest, AnImagesPreferredSizeIsItsSpritesNativeSize) {
    HorizontalLayoutGroup& row = Group<HorizontalLayoutGroup>();
    row.SetChildControlWidth(true);
    row.SetChildForceExpandWidth(false);
    RectTransform& icon = Child(Vector2::zero);
    Image& image = icon.gameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 32)));
    EXPECT_FLOAT_EQ(Boxes()[0].w, 64.0f);
    // The row controls the width alone, so the sprite's height of 32 reaches the size delta
    // through this call.
    image.SetNativeSize();
    EXPECT_EQ(icon.sizeDelta(), Vector2(64.0f, 32.0f));
}

TEST_F(LayoutGroupTest, LayoutCanBeForcedWithoutWaitingForAFrame) {
    HorizontalLayoutGroup& row = Group<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    Child(Vector2(50.0f, 50.0f));
    RectTransform& second = Child(Vector2(50.0f, 50.0f));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>());
    // The second item spans 50 to 100 from the group's left edge, and its anchored position is
    // that of its centre, 75. No frame has run in this test.
    EXPECT_FLOAT_EQ(second.anchoredPosition().x, 75.0f);
    EXPECT_FALSE(row.layoutDirty());
}

}  // namespace
}  // namespace engine
