/*
 * Runs a scrolling list from layout text to finished pixels, using an offscreen GL context and a
 * scripted mouse drag. The fixture builds the screen from JSON, binds 50 numbers to its list and
 * advances clock, input and world together, one frame at a time. The test draws once before the
 * drag and once after it, then compares both the list's bindings and the two pictures. Component
 * types have to be registered before the layout is turned into objects, because the layout names
 * them by string.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "framework/widgets/UIList.hpp"
#include "framework/widgets/UIListItem.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace GameLib::UI {
namespace {

// The same size as the canvas's reference resolution, so layout units can be read as screen pixels
// in the drag script and in the pixel comparison.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
// At 40 units a row, 50 entries are 2000 units tall against a view of 200, so five rows show at
// once and there is plenty left to scroll.
constexpr int kEntries = 50;

// Shows the entry number it is bound to in the Text below it.
class NumberedListItem final : public UIListItem {
public:
    // The cast throws std::bad_any_cast unless the entry holds exactly an int, which is what the
    // fixture binds. An item without a Text below it is left alone.
    void SetData(const std::any& entry) override {
        if (engine::Text* label = gameObject().GetComponentInChildren<engine::Text>())
            label->SetText(std::to_string(std::any_cast<int>(entry)));
    }
};

// A list screen as the content would write it: a 200 x 200 masked viewport in the middle of a
// 320 x 240 canvas, scrolling a list of 200 x 40 rows vertically.
constexpr const char* kLayout = R"({
  "name": "ListScreen",
  "children": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Canvas",
     "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [320, 240]}],
     "children": [
       {"name": "Background",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "Image", "color": "#1A1A4D", "raycastTarget": false}]},
       {"name": "View",
        "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                       {"type": "Image", "color": "#333333"},
                       {"type": "RectMask2D"},
                       {"type": "ScrollRect", "content": {"ref": "Canvas/View/Content"},
                        "viewport": {"ref": "Canvas/View"}, "horizontal": false,
                        "movementType": "Clamped", "inertia": false}],
        "children": [
          {"name": "Content",
           "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                           "sizeDelta": [200, 200]},
                          {"type": "UIList", "m_CellSize": [200, 40],
                           "scrollRect": {"ref": "Canvas/View", "component": "ScrollRect"},
                           "template": {"ref": "Canvas/Item"}}]}]},
       {"name": "Item", "active": false,
        "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                       {"type": "Image", "color": "#2E7D32"},
                       {"type": "NumberedListItem"}],
        "children": [
          {"name": "Label",
           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          {"type": "Text", "text": "", "fontSize": 20, "alignment": "MiddleCenter",
                           "color": "#FFFFFF", "raycastTarget": false}]}]}
     ]}
  ]
})";

// Drags from near the view's bottom to near its top (screen pixels, origin bottom-left).
constexpr const char* kDragUp = R"(
frame 5 drag 160 50 160 170 8   # the list follows the pointer upward
)";

// Beside the other tests' pictures in the build tree, wherever the test is started from.
std::string OutputPath() {
    return (std::filesystem::path(WX_TEST_OUTPUT_DIR) / "list_screen_scrolled.png").string();
}

class ListScreenOffscreenTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so the test can
    // rely on a working context, backend and list. TearDown still runs in that case.
    void SetUp() override {
        ASSERT_TRUE(gl_.ok()) << gl_.error();
        backend_ = engine::GlRenderBackend::Create();
        ASSERT_NE(backend_, nullptr);
        // Frames are read back after Render has returned, by ReadFrame in Draw and again when the
        // screenshot is saved.
        backend_->SetPreserveFrames(true);

        engine::RegisterUiComponents();
        RegisterFrameworkComponents();
        engine::ComponentRegistry::Register<NumberedListItem>("NumberedListItem");
        engine::Input::SetSource(&input_);
        scene_.SetScreenSize(kWidth, kHeight);

        auto layout = engine::ObjectTemplate::Parse(kLayout, "layouts/list_screen.json");
        engine::GameObject& screen = layout->Instantiate(world_);
        list_ = screen.transform().Find("Canvas/View/Content")->gameObject().GetComponent<UIList>();
        ASSERT_NE(list_, nullptr);
        auto entries = std::make_shared<std::vector<int>>();
        for (int i = 0; i < kEntries; ++i)
            entries->push_back(i);
        list_->SetData(entries);
    }

    // The input source is global and points at a member of this fixture, so it has to be unhooked
    // before the members are destroyed.
    void TearDown() override { engine::Input::SetSource(nullptr); }

    // The order matters: the clock moves first, the script then supplies the input due at that
    // time, and the world runs last so that it sees both.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(1.0f / 30.0f);
            input_.BeginFrame(clock_.Seconds());
            world_.Frame(1.0f / 30.0f);
        }
    }

    // Uses EXPECT for the size because GoogleTest's ASSERT macros return without a value and
    // cannot stand in a function that returns one. The pixels are a member of a local, which a
    // plain return would copy, hence the move.
    std::vector<std::uint8_t> Draw() {
        scene_.Render(*backend_);
        wx_test::Frame frame = wx_test::ReadFrame(*backend_);
        EXPECT_EQ(frame.width, kWidth);
        EXPECT_EQ(frame.height, kHeight);
        return std::move(frame.rgba);
    }

    // Gives the lowest entry that currently has an item. With nothing bound it gives -1, which
    // fails both the check for 0 and the check for more than 0.
    int FirstBoundEntry() const {
        for (int i = 0; i < kEntries; ++i)
            if (list_->ItemAt(i))
                return i;
        return -1;
    }

    // The world goes first, while the scene its canvas draws into still lives.
    OffscreenGl gl_{kWidth, kHeight};
    // Created in SetUp once the context is known to work. Being declared after gl_, it is
    // destroyed before it, while the context still exists.
    std::unique_ptr<engine::GlRenderBackend> backend_;
    engine::RenderScene scene_;
    engine::ManualClock clock_;
    engine::World world_{clock_};
    engine::ScriptedInputSource input_{engine::InputScript::Parse(kDragUp, "drag-up script")};
    UIList* list_ = nullptr;
};

TEST_F(ListScreenOffscreenTest, DraggingTheListUpwardScrollsLaterEntriesIntoTheView) {
    // Opened before the first step, so errors logged in any frame of the test are counted at the
    // end.
    engine::LogCapture log;
    Step(3);
    const std::vector<std::uint8_t> before = Draw();
    EXPECT_EQ(FirstBoundEntry(), 0);
    ASSERT_NE(list_->ItemAt(0), nullptr);

    // The pointer climbs from 50 to 170, which is 120 pixels or three rows of 40, enough to push
    // entry 0 out at the top.
    Step(15);  // the drag starts in frame 5 and ends in frame 13
    EXPECT_TRUE(input_.Finished());
    const std::vector<std::uint8_t> after = Draw();
    EXPECT_GT(FirstBoundEntry(), 0);
    EXPECT_EQ(list_->ItemAt(0), nullptr) << "entry 0 scrolled out and its item was reused";

    const std::string path = OutputPath();
    EXPECT_TRUE(engine::SaveScreenshot(*backend_, path));
    std::cout << "list screen frame written to " << path << "\n";

    // The rows' labels moved inside the view; the screen outside it stayed as it was.
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Four bytes per pixel, row by row: (60, 20) starts at (20 * 320 + 60) * 4 = 25840.
            // Only the three colour bytes are compared, and a difference of up to 8 counts as
            // equal.
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
            bool differs = false;
            for (int c = 0; c < 3; ++c)
                differs = differs || std::abs(int(before[at + c]) - int(after[at + c])) > 8;
            if (!differs)
                continue;
            // The view is centred, so it starts at (320 - 200) / 2 = 60 and (240 - 200) / 2 = 20.
            // Equal margins above and below make the test hold whether row 0 is the top or the
            // bottom.
            const bool inside = x >= 60 && x < 260 && y >= 20 && y < 220;
            ++(inside ? changedInside : changedOutside);
        }
    // The rows share one background colour, so it is the label pixels that differ, a small part of
    // the view's 40000. A row drawn past the mask would show up in the outside count.
    EXPECT_GT(changedInside, 100);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace GameLib::UI
