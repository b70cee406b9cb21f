#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/text/TextDraw.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/text/Utf8.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace {

using namespace engine;

struct Label {
    std::string text;
    TextStyle style;
    Vector2 rect;
    Vector2 origin;
};

// A busy screen: 2,000 characters in 56 labels of the four scripts that cost the most to set
// (Latin with mark-up, Chinese, Thai, Arabic), wrapped into boxes of a 1280x720 screen.
std::vector<Label> Screen() {
    const std::pair<TextLanguage, std::string> texts[] = {
        {TextLanguage::English, "Build a <color=red>fire</color> tower to burn the monsters."},
        {TextLanguage::English, "Wave 12 of 30 - 1,250 gold"},
        {TextLanguage::Chinese, "建造一座火塔，烧毁所有怪物。"},
        {TextLanguage::Thai, "สร้างหอคอยไฟเพื่อเผามอนสเตอร์"},
        {TextLanguage::Arabic, "ابنِ برج النار لحرق الوحوش"},
        {TextLanguage::English, "<color=#FFD700>Legendary</color> hero unlocked"},
        {TextLanguage::Chinese, "第十二波，共三十波"},
    };
    std::vector<Label> labels;
    int characters = 0;
    for (int i = 0; characters < 2000; ++i) {
        const auto& [language, text] = texts[static_cast<std::size_t>(i) % std::size(texts)];
        Label label;
        label.text = text;
        label.style.language = language;
        label.style.fontSize = i % 3 == 0 ? 24.0f : 18.0f;
        label.style.horizontal = i % 2 == 0 ? HorizontalAlignment::Left : HorizontalAlignment::Center;
        label.style.overflow = TextOverflow::Ellipsis;
        label.rect = Vector2(300.0f, 60.0f);
        label.origin = Vector2(static_cast<float>((i % 4) * 320), static_cast<float>((i / 4) % 12) * 60.0f);
        TextStyle plain = label.style;
        characters += engine::TextEngine::Default().Layout(text, plain, label.rect).characterCount();
        labels.push_back(label);
    }
    return labels;
}

const std::vector<Label>& Labels() {
    static const std::vector<Label> labels = Screen();
    return labels;
}

void Submit(RenderBackend& backend, const std::vector<TextLayout>& layouts) {
    DynamicGeometry geometry;
    backend.BeginFrame(1280, 720);
    backend.BeginOverlay(1280, 720);
    for (std::size_t i = 0; i < layouts.size(); ++i)
        DrawTextLayout(geometry, backend, layouts[i], Labels()[i].origin);
    geometry.Flush(backend);
    backend.EndFrame();
}

std::vector<TextLayout> LayoutAll() {
    std::vector<TextLayout> layouts;
    layouts.reserve(Labels().size());
    for (const Label& label : Labels())
        layouts.push_back(TextEngine::Default().Layout(label.text, label.style, label.rect));
    return layouts;
}

// Every label laid out again and drawn, each frame: what a screen costs when all of its text
// changes at once (a language switch, or every counter ticking).
void BM_LayoutAndDraw2000Characters(benchmark::State& state) {
    NullRenderBackend backend;
    LayoutAll();  // glyphs into the atlas once, as after the first frame
    for (auto _ : state) {
        const std::vector<TextLayout> layouts = LayoutAll();
        Submit(backend, layouts);
        benchmark::DoNotOptimize(layouts.data());
    }
    state.counters["labels"] = static_cast<double>(Labels().size());
}
BENCHMARK(BM_LayoutAndDraw2000Characters)->Unit(benchmark::kMillisecond);

// Only the layout half.
void BM_Layout2000Characters(benchmark::State& state) {
    LayoutAll();
    for (auto _ : state) {
        const std::vector<TextLayout> layouts = LayoutAll();
        benchmark::DoNotOptimize(layouts.data());
    }
}
BENCHMARK(BM_Layout2000Characters)->Unit(benchmark::kMillisecond);

// Text that did not change: the widgets keep their layouts and only submit them.
void BM_Draw2000CharactersFromKeptLayouts(benchmark::State& state) {
    NullRenderBackend backend;
    const std::vector<TextLayout> layouts = LayoutAll();
    for (auto _ : state)
        Submit(backend, layouts);
}
BENCHMARK(BM_Draw2000CharactersFromKeptLayouts)->Unit(benchmark::kMillisecond);

// The same through OpenGL on an offscreen context (Mesa's software rasteriser here), the GPU's
// work included as far as the driver does it before returning.
void BM_LayoutAndDraw2000CharactersGl(benchmark::State& state) {
    OffscreenGl gl(1280, 720);
    std::unique_ptr<GlRenderBackend> backend = gl.ok() ? GlRenderBackend::Create() : nullptr;
    if (!backend) {
        state.SkipWithError(("no OpenGL context: " + gl.error()).c_str());
        return;
    }
    LayoutAll();
    for (auto _ : state) {
        const std::vector<TextLayout> layouts = LayoutAll();
        Submit(*backend, layouts);
    }
}
BENCHMARK(BM_LayoutAndDraw2000CharactersGl)->Unit(benchmark::kMillisecond);

}  // namespace
