/*
 * Turns laid-out text into textured quads and checks the vertices, without a graphics context. A
 * recording backend stands in for the real one and keeps each dynamic batch it receives, so the
 * tests can compare positions, texture coordinates, colours and the number of batches with the
 * layout they came from. Text can be drawn directly to a backend, added to the caller's geometry,
 * or handed to a callback quad by quad in another unit.
 */
#include "engine/text/TextDraw.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/engine/text/TextTestSupport.hpp"

namespace engine {
namespace {

// Keeps every dynamic batch's vertices and texture.
class RecordingBackend final : public RenderBackend {
public:
    struct Batch {
        const Shader* shader = nullptr;
        // Used only to compare identity, so it does not keep the page alive; the layout does that.
        const Texture2D* texture = nullptr;
        std::vector<DynamicVertex> vertices;
    };
    const char* name() const override { return "recording"; }
    void BeginFrame(int, int) override {}
    void BeginView(const ViewState&, const LightState&) override {}
    void DrawMeshes(const MeshBatch&) override {}
    void DrawDynamic(const DynamicBatch& batch) override {
        // The vertices are copied because the batch only points at them, and the tests read them
        // after the draw call has returned. A batch must come with a texture, as its pointer is
        // followed here.
        batches.push_back({batch.shader, batch.texture->get(),
                           std::vector<DynamicVertex>(batch.vertices, batch.vertices + batch.vertexCount)});
    }
    void BeginOverlay(int, int) override {}
    void SetClipRect(std::optional<PixelRect>) override {}
    void EndFrame() override {}
    bool ReadPixels(int&, int&, std::vector<std::uint8_t>&) override { return false; }

    std::vector<Batch> batches;
};

TEST(TextDrawTest, GlyphQuadsLandAtTheOriginRoundedToWholePixelsAndTinted) {
    const TextLayout layout =
        SharedTextEngine().Layout("Hi", StyleFor(TextLanguage::English), {100.0f, 30.0f});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    RecordingBackend backend;
    const Color tint(1.0f, 1.0f, 1.0f, 0.5f);
    // The origin is rounded to the nearest whole pixel, 10.4 to 10 and 20.6 to 21, and the glyph
    // offsets are then added to it.
    DrawTextLayout(backend, layout, {10.4f, 20.6f}, tint);
    ASSERT_EQ(backend.batches.size(), 1u);  // both glyphs on one page: one batch
    const RecordingBackend::Batch& batch = backend.batches[0];
    EXPECT_EQ(batch.shader, &Shader::Sprites());
    EXPECT_EQ(batch.texture, layout.pages[layout.glyphs[0].page].get());
    // Two glyphs of four corners each. Vertex 0 is the corner with the smallest x and y, and
    // vertex 2 the one opposite.
    ASSERT_EQ(batch.vertices.size(), 8u);
    const Rect& first = layout.glyphs[0].rect;
    EXPECT_FLOAT_EQ(batch.vertices[0].position.x, 10.0f + first.xMin());
    EXPECT_FLOAT_EQ(batch.vertices[0].position.y, 21.0f + first.yMin());
    EXPECT_FLOAT_EQ(batch.vertices[2].position.x, 10.0f + first.xMax());
    EXPECT_FLOAT_EQ(batch.vertices[2].uv.x, layout.glyphs[0].uv.xMax());
    EXPECT_FLOAT_EQ(batch.vertices[0].color.a, 0.5f);
}

TEST(TextDrawTest, TextSharesTheCallersBatchForItsPage) {
    const TextLayout a = SharedTextEngine().Layout("one", StyleFor(TextLanguage::English), {100.0f, 30.0f});
    const TextLayout b = SharedTextEngine().Layout("two", StyleFor(TextLanguage::English), {100.0f, 30.0f});
    // Sharing a batch is possible only if both texts have their glyphs on the same page.
    ASSERT_EQ(a.glyphs[0].page, b.glyphs[0].page);
    RecordingBackend backend;
    DynamicGeometry geometry;
    DrawTextLayout(geometry, backend, a, {0.0f, 0.0f});
    DrawTextLayout(geometry, backend, b, {0.0f, 40.0f});
    // Neither call above sends its quads itself, since the geometry belongs to the caller. One
    // flush then yields one batch of 3 + 3 glyphs with four vertices each.
    geometry.Flush(backend);
    ASSERT_EQ(backend.batches.size(), 1u);
    EXPECT_EQ(backend.batches[0].vertices.size(), 4u * 6u);
}

TEST(TextDrawTest, GlyphQuadsCanBeEmittedInAnotherUnit) {
    const TextLayout layout =
        SharedTextEngine().Layout("W", StyleFor(TextLanguage::English, 40.0f), {0.0f, 0.0f});
    ASSERT_EQ(layout.glyphs.size(), 1u);
    int calls = 0;
    // A scale of 0.5 halves a glyph's offset and size but not the origin: an offset of 2 and a
    // width of 30 become x 101 and width 15. Texture coordinates are not scaled.
    ForEachGlyphQuad(
        layout, {100.0f, 50.0f}, 0.5f, Color::red,
        [&](const std::shared_ptr<Texture2D>& page, const Rect& rect, const Rect& uv, const Color& color) {
            ++calls;
            EXPECT_EQ(page, layout.pages[layout.glyphs[0].page]);
            EXPECT_FLOAT_EQ(rect.x, 100.0f + layout.glyphs[0].rect.x * 0.5f);
            EXPECT_FLOAT_EQ(rect.width, layout.glyphs[0].rect.width * 0.5f);
            EXPECT_EQ(uv.x, layout.glyphs[0].uv.x);
            EXPECT_EQ(color, Color::red);
        });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
