/*
 * Exercises TextMesh built in code: text is laid out and drawn into a texture, which one quad
 * record in the render scene shows. Label makes a placed, styled mesh, a test changes it, and
 * Record syncs the scene and returns the resulting quad. Setters therefore have to come before the
 * Record call whose result is checked. Some tests read the texture, layout or quad count directly,
 * without that sync.
 */
#include "engine/text/TextMesh.hpp"

#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/engine/text/TextTestSupport.hpp"

namespace engine {
namespace {

class TextMeshTest : public ::testing::Test {
protected:
    TextMesh& Label(const std::string& text) {
        GameObject& object = world_.CreateGameObject("label");
        object.transform().SetPosition({1.0f, 2.0f, 3.0f});
        TextMesh& mesh = object.AddComponent<TextMesh>();
        mesh.SetStyle(StyleFor(TextLanguage::English, 32.0f));
        mesh.SetText(text);
        return mesh;
    }
    // The sync comes first so that the record reflects setters called since the last one. Call
    // this again after changing a mesh, as the redraw test does, instead of holding on to the
    // reference.
    const QuadRecord& Record(const TextMesh& mesh) {
        scene_.SyncClients();
        return scene_.quads()[mesh.recordHandle()];
    }
    // Pixels of the texture with any coverage.
    static int Covered(const Texture2D& texture) {
        int covered = 0;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x)
                covered += texture.GetPixel32(x, y).a > 0 ? 1 : 0;
        return covered;
    }

    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(TextMeshTest, DrawsItsTextIntoATextureShownOnOneCameraFacingQuad) {
    TextMesh& mesh = Label("-125");
    const QuadRecord& record = Record(mesh);
    EXPECT_EQ(scene_.quads().count(), 1);
    EXPECT_TRUE(record.faceCamera);
    ASSERT_NE(record.texture, nullptr);
    EXPECT_EQ(record.texture, mesh.texture());
    EXPECT_GT(Covered(*record.texture), 50);
    // The quad is the texture's size in world units, centred on the object.
    const Vector2 size = mesh.worldSize();
    // No scale is set here, so this also fixes the default at 0.01 units per pixel: a texture 60
    // pixels wide gives a quad 0.6 units wide.
    EXPECT_NEAR(record.local.width, static_cast<float>(record.texture->width()) * 0.01f, 1e-4f);
    EXPECT_NEAR(record.local.width, size.x, 1e-4f);
    EXPECT_NEAR(record.local.center().x, 0.0f, 1e-3f);
    EXPECT_NEAR(record.local.center().y, 0.0f, 1e-3f);
    EXPECT_EQ(record.localToWorld.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TextMeshTest, GlyphColoursAndMarkupReachTheTexture) {
    TextMesh& mesh = Label("<color=red>W</color>");
    TextStyle style = mesh.style();
    // The whole text sits inside the red tag, so this base colour must not show in any solid
    // pixel.
    style.color = Color::blue;
    mesh.SetStyle(style);
    const Texture2D& texture = *mesh.texture();
    int red = 0, blue = 0;
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const Color32 c = texture.GetPixel32(x, y);
            if (c.a > 200) {
                red += c.r > 200 && c.b < 50 ? 1 : 0;
                blue += c.b > 200 && c.r < 50 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(blue, 0);
}

TEST_F(TextMeshTest, RedrawsOnlyWhenItsContentChanges) {
    TextMesh& mesh = Label("10");
    Record(mesh);
    // Taken after the first Record, so the initial drawing is already counted.
    const std::uint64_t version = mesh.texture()->version();
    mesh.SetText("10");
    mesh.SetColor(Color::red);  // a tint, not new content
    EXPECT_EQ(Record(mesh).color, Color::red);
    EXPECT_EQ(mesh.texture()->version(), version);
    const int narrow = mesh.texture()->width();
    mesh.SetText("10000");
    Record(mesh);
    EXPECT_GT(mesh.texture()->version(), version);
    EXPECT_GT(mesh.texture()->width(), narrow);
}

TEST_F(TextMeshTest, AFixedQuadWithACornerPivotPutsTheTextBoxOnTheObject) {
    TextMesh& mesh = Label("Gate");
    mesh.SetFaceCamera(false);
    mesh.SetPivot({0.0f, 0.0f});
    mesh.SetWorldUnitsPerPixel(0.05f);
    const QuadRecord& record = Record(mesh);
    EXPECT_FALSE(record.faceCamera);
    // The layout box's bottom-left sits on the object (the padding hangs outside it).
    EXPECT_LT(record.local.x, 0.0f);
    // With 2 of the 4 padding pixels on the left, at 0.05 units each, the edge lies near -0.1,
    // inside these limits.
    EXPECT_GT(record.local.x, -0.2f);
    EXPECT_GT(record.local.xMax(), 1.0f);
}

TEST_F(TextMeshTest, AWrappingRectangleGivesATextureOfThatSize) {
    TextMesh& mesh = Label("a long label that wraps onto more lines");
    mesh.SetRectSize({120.0f, 200.0f});
    EXPECT_GT(mesh.layout().lines.size(), 1u);
    // The texture takes its size from the rectangle, not from the lines in it, plus 4 pixels of
    // padding per axis.
    EXPECT_EQ(mesh.texture()->width(), 120 + 4);
    EXPECT_EQ(mesh.texture()->height(), 200 + 4);
}

TEST_F(TextMeshTest, GivesItsRecordBackWhenDisabled) {
    TextMesh& mesh = Label("x");
    Record(mesh);
    mesh.SetEnabled(false);
    // No Record call comes between, so disabling must drop the quad at once and enabling must add
    // it again without a sync.
    EXPECT_EQ(scene_.quads().count(), 0);
    mesh.SetEnabled(true);
    EXPECT_EQ(scene_.quads().count(), 1);
}

}  // namespace
}  // namespace engine
