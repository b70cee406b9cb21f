/*
 * Measures what a frame of a shop-like screen costs, from unchanged content to a whole world step,
 * on a null backend and through OpenGL. Each benchmark builds its own Screen, whose constructor
 * already renders one frame, so the first layout falls outside the timed loop. In the loop a label
 * change or a world step, if there is one, comes before Frame, which submits the result. A Screen
 * plugs its input source into the global Input while it lives, so two must not overlap.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace {

using namespace engine;

constexpr int kCells = 100;         // each: a frame, an icon, a badge, a button and its label
// Enters only the widgets counter, 100 * 5 = 500. It does not drive the construction loop, so a
// widget added to or taken from the cell there needs this number changed too.
constexpr int kWidgetsPerCell = 5;  // 500 widgets
constexpr int kCharsPerLabel = 20;  // 2,000 characters of text

// A shop-like screen: a masked grid of 100 cells at 1280 x 720.
class Screen final {
public:
    // The backend is held by reference and must outlive the Screen; the benchmarks declare it
    // first, so it is destroyed last.
    explicit Screen(RenderBackend& backend) : backend_(backend) {
        Input::SetSource(&input_);
        scene_.SetScreenSize(1280, 720);
        GameObject& root = world_.CreateGameObject("Canvas");
        canvas_ = &root.AddComponent<Canvas>();
        world_.CreateGameObject("EventSystem").AddComponent<EventSystem>();
        auto atlas = std::make_shared<Texture2D>(64, 64);
        auto icon = Sprite::Create(atlas, Rect(0.0f, 0.0f, 32.0f, 32.0f));

        RectTransform& grid = Child(root.transform(), "Grid");
        grid.SetAnchors(Vector2::zero, Vector2::one);
        grid.SetSizeDelta(Vector2::zero);
        grid.gameObject().AddComponent<RectMask2D>();
        GridLayoutGroup& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
        // On a 1280 x 720 canvas ten columns take 10 * 120 + 9 * 6 = 1254 and ten rows 10 * 64 + 9
        // * 6 = 694, so there is room for all 100 cells inside the mask.
        layout.SetCellSize(Vector2(120.0f, 64.0f));
        layout.SetSpacing(Vector2(6.0f, 6.0f));
        for (int i = 0; i < kCells; ++i) {
            RectTransform& cell = Child(grid.transform(), "Cell");
            cell.gameObject().AddComponent<Image>().SetColor(Color(0.2f, 0.2f, 0.3f, 1.0f));
            RectTransform& iconRect = Child(cell.transform(), "Icon");
            iconRect.SetSizeDelta(Vector2(32.0f, 32.0f));
            iconRect.SetAnchoredPosition(Vector2(-40.0f, 8.0f));
            iconRect.gameObject().AddComponent<Image>().SetSprite(icon);
            RectTransform& badge = Child(cell.transform(), "Badge");
            badge.SetSizeDelta(Vector2(16.0f, 16.0f));
            badge.SetAnchoredPosition(Vector2(50.0f, 24.0f));
            badge.gameObject().AddComponent<Image>().SetColor(Color::red);
            RectTransform& buy = Child(cell.transform(), "Buy");
            buy.SetSizeDelta(Vector2(110.0f, 22.0f));
            buy.SetAnchoredPosition(Vector2(0.0f, -18.0f));
            buy.gameObject().AddComponent<Image>().SetColor(Color::green);
            buy.gameObject().AddComponent<Button>();
            RectTransform& labelRect = Child(buy.transform(), "Label");
            labelRect.SetAnchors(Vector2::zero, Vector2::one);
            labelRect.SetSizeDelta(Vector2::zero);
            Text& label = labelRect.gameObject().AddComponent<Text>();
            label.SetFontSize(12);
            label.SetAlignment(TextAnchor::MiddleCenter);
            // Stored before SetPrice runs, which reaches the label through this array and would
            // otherwise dereference null.
            labels_[i] = &label;
            SetPrice(i, 100000000 + i);
        }
        Frame();
    }
    // Input was given a pointer to the member input_, so it is cleared here, before the members
    // are destroyed.
    ~Screen() { Input::SetSource(nullptr); }

    // Layout and draw submission of one frame, as the overlay pass does them.
    void Frame() { scene_.Render(backend_); }
    // "Item 1042 $123456789": 20 characters, the price in a colour of its own.
    void SetPrice(int cell, int price) {
        // The count stays at 20 only while both numbers keep their width: cells 0 to 99 give 1000
        // to 1099, and the price needs nine digits.
        labels_[cell]->SetText("Item " + std::to_string(1000 + cell) + " <color=#ffd700>$" +
                               std::to_string(price) + "</color>");
    }
    // Frame 250 sets cell 50 to the price 200000250. The growing number, which also differs from
    // the constructor's prices, means that no call sets a text the label already has.
    void ChangeOneLabel(int frame) { SetPrice(frame % kCells, 200000000 + frame); }
    void StepWorld() {
        // The clock moves first because the input frame is begun with its new time; the world then
        // steps by the same thirtieth of a second.
        clock_.Advance(1.0 / 30.0);
        input_.BeginFrame(clock_.Seconds());
        world_.Frame(1.0f / 30.0f);
    }
    int drawCalls() const {
        // With another backend the cast gives null and the count is 0.
        const auto* null = dynamic_cast<const NullRenderBackend*>(&backend_);
        int n = 0;
        for (const auto& call : null ? null->calls() : std::vector<NullRenderBackend::Call>{})
            n += call.kind == NullRenderBackend::CallKind::Dynamic;
        return n;
    }
    std::size_t characters() const {
        std::size_t n = 0;
        for (Text* label : labels_)
            n += static_cast<std::size_t>(label->layout().characterCount());
        return n;
    }

private:
    RectTransform& Child(Transform& parent, const char* name) {
        return RequireRectTransform(world_.CreateGameObject(name, &parent));
    }

    // Declared before world_, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the clock outlives the world.
    ManualClock clock_;
    World world_{clock_};
    RenderScene scene_;
    InputSource input_;
    RenderBackend& backend_;
    Canvas* canvas_ = nullptr;
    Text* labels_[kCells] = {};
};

// Steady state: nothing changed, so no layout runs and every label's layout is cached.
void BM_ScreenLayoutAndDraw(benchmark::State& state) {
    NullRenderBackend backend;
    Screen screen(backend);
    for (auto _ : state)
        screen.Frame();
    state.counters["widgets"] = kCells * kWidgetsPerCell;
    state.counters["characters"] = static_cast<double>(screen.characters());
    state.counters["drawCalls"] = screen.drawCalls();
}
BENCHMARK(BM_ScreenLayoutAndDraw)->Unit(benchmark::kMicrosecond);

// A label changes every frame (a countdown): one text layout and a grid relayout per frame.
void BM_ScreenWithAChangingLabel(benchmark::State& state) {
    NullRenderBackend backend;
    Screen screen(backend);
    int frame = 0;
    for (auto _ : state) {
        screen.ChangeOneLabel(frame++);
        screen.Frame();
    }
}
BENCHMARK(BM_ScreenWithAChangingLabel)->Unit(benchmark::kMicrosecond);

// The whole frame: the event system's pass (canvas update, pointer raycast), LateUpdate's canvas
// update, then layout and draw.
void BM_ScreenWholeFrame(benchmark::State& state) {
    NullRenderBackend backend;
    Screen screen(backend);
    for (auto _ : state) {
        screen.StepWorld();
        screen.Frame();
    }
}
BENCHMARK(BM_ScreenWholeFrame)->Unit(benchmark::kMicrosecond);

// The same frame through the OpenGL backend (offscreen, software rasteriser): what the driver
// costs on top, with glFinish so the drawing itself is counted.
void BM_ScreenDrawnWithOpenGl(benchmark::State& state) {
    OffscreenGl gl(1280, 720);
    // A context that failed leaves this pointer null, and the check below then skips the
    // benchmark. gl is declared first, so the context outlives both the backend and the screen.
    std::unique_ptr<GlRenderBackend> backend = gl.ok() ? GlRenderBackend::Create() : nullptr;
    if (!backend) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    Screen screen(*backend);
    for (auto _ : state) {
        screen.Frame();
        glFinish();
    }
}
BENCHMARK(BM_ScreenDrawnWithOpenGl)->Unit(benchmark::kMicrosecond);

}  // namespace
