/*
 * Checks a label's layout, mesh and sizing in a scene that is built afresh for each test. Label()
 * adds one label of font size 20 and steps the scene once, so a test starts from a widget that has
 * been through a frame. The test then changes a setting or the scene and reads the layout or the
 * preferred size again. A change of text, wrapping or alignment shows in the next layout() call,
 * while work done by another component, such as the fitter, is read after a further ui.Step().
 */
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/NullRenderBackend.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/UiMesh.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// The label tests need the Noto fonts the game ships against; without them every layout is
// empty and these tests fail rather than pass on nothing.
class TextWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TextEngine::Default().available()) << "no usable fonts"; }

    Text& Label(const std::string& text, Vector2 size) {
        Text& label = ui.Add<Text>("Label", Vector2::zero, size);
        label.SetText(text);
        label.SetFontSize(20);
        ui.Step();
        return label;
    }

    UiTestScene ui;
};

TEST_F(TextWidgetTest, ColourMarkUpKeepsItsColourAndTheRestTakesTheWidgets) {
    Text& label = Label("<color=#ff0000>Red</color>Blue", Vector2(300.0f, 40.0f));
    label.SetColor(Color(0.0f, 0.0f, 1.0f, 0.5f));
    const TextLayout& layout = label.layout();
    ASSERT_EQ(layout.characterCount(), 7);
    UiMesh mesh;
    UiDrawContext context;
    // The label's own 300 by 40 rectangle measured from its centre: x runs from -150 to 150 and y
    // from -20 to 20.
    context.rect = Rect(-150.0f, -20.0f, 300.0f, 40.0f);
    label.PopulateMesh(mesh, context);
    // A glyph is a quad of four vertices, so vertex 4 * g is the first of glyph g. The count has
    // to hold before the loop indexes by it.
    ASSERT_EQ(mesh.vertices().size(), 4u * layout.glyphs.size());
    for (std::size_t g = 0; g < layout.glyphs.size(); ++g) {
        const Color c = mesh.vertices()[4 * g].color;
        // Character positions leave out the tags: Red is 0 to 2 and Blue is 3 to 6.
        const bool marked = layout.glyphs[g].character < 3;
        EXPECT_EQ(c.r, marked ? 1.0f : 0.0f) << g;
        EXPECT_EQ(c.b, marked ? 0.0f : 1.0f) << g;
        EXPECT_FLOAT_EQ(c.a, 0.5f) << g;  // the widget's alpha fades the marked span too
    }
    // With mark-up off the tags are text.
    label.SetSupportRichText(false);
    // The opening tag has 15 characters, Red 3, the closing tag 8 and Blue 4, which makes 30.
    EXPECT_EQ(label.layout().characterCount(), 30);
}

TEST_F(TextWidgetTest, LongTextWrapsOrIsTruncatedToItsRectangle) {
    const std::string words = "the quick brown fox jumps over the lazy dog again and again";
    Text& label = Label(words, Vector2(120.0f, 200.0f));
    // Kept as a number because the later layout() calls describe the label in its new state.
    const std::size_t wrapped = label.layout().lines.size();
    EXPECT_GT(wrapped, 2u);
    label.SetWrap(false);
    EXPECT_EQ(label.layout().lines.size(), 1u);

    label.SetWrap(true);
    // The width stays at 120 while the height falls from 200 to 30, so the text wraps as before
    // and the lines that no longer fit are dropped.
    label.gameObject().GetComponent<RectTransform>()->SetSizeDelta(Vector2(120.0f, 30.0f));
    label.SetOverflow(TextOverflow::Truncate);
    EXPECT_TRUE(label.isTruncated());
    EXPECT_LT(label.layout().lines.size(), wrapped);
}

TEST_F(TextWidgetTest, TheLayoutIsMadeAtTheCanvasScaleAndKeptUntilSomethingChanges) {
    Text& label = Label("Gold 120", Vector2(200.0f, 40.0f));
    const Vector2 preferred(label.preferredWidth(), label.preferredHeight());
    const std::uint64_t version = label.layoutVersion();
    ui.Step(3);
    label.SetAlpha(0.2f);  // fades are drawn, not laid out
    ui.Step();
    EXPECT_EQ(label.layoutVersion(), version);

    // At twice the pixels glyphs are rasterised twice as big, and the canvas-unit size stays.
    ui.scene.SetScreenSize(1600, 1200);
    ui.Step();
    // The result is not used; the call brings the layout up to date before its scale and version
    // are read.
    label.layout();
    EXPECT_FLOAT_EQ(label.layoutScale(), 2.0f);
    EXPECT_GT(label.layoutVersion(), version);
    EXPECT_NEAR(label.preferredWidth(), preferred.x, preferred.x * 0.1f);
    EXPECT_NEAR(label.preferredHeight(), preferred.y, preferred.y * 0.1f);
}

TEST_F(TextWidgetTest, AlignmentPlacesTheLinesInTheRectangle) {
    Text& label = Label("Hi", Vector2(300.0f, 100.0f));
    label.SetAlignment(TextAnchor::UpperLeft);
    // Layout coordinates start at the rectangle's lower left corner with y upwards, so upper left
    // ink has a small x and a y near 100, and the centre of the rectangle is (150, 50).
    const Rect left = label.layout().InkBounds();
    label.SetAlignment(TextAnchor::MiddleCenter);
    const Rect centred = label.layout().InkBounds();
    EXPECT_LT(left.xMin(), 10.0f);
    EXPECT_GT(left.yMax(), 80.0f);
    EXPECT_NEAR(centred.center().x, 150.0f, 5.0f);
    EXPECT_NEAR(centred.center().y, 50.0f, 10.0f);
}

TEST_F(TextWidgetTest, AFittedLabelGrowsWithItsText) {
    Text& label = Label("12", Vector2(10.0f, 10.0f));
    ContentSizeFitter& fit = label.gameObject().AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    ui.Step();
    const float narrow = label.gameObject().GetComponent<RectTransform>()->rect().width;
    label.SetText("123456789");
    ui.Step();
    const float wide = label.gameObject().GetComponent<RectTransform>()->rect().width;
    EXPECT_GT(narrow, 5.0f);
    // Nine digits against two would be about 4.5 times as wide, so a factor of three leaves room
    // for uneven digits.
    EXPECT_GT(wide, narrow * 3.0f);
    EXPECT_FLOAT_EQ(wide, label.preferredWidth());
}

TEST_F(TextWidgetTest, AllScriptsOfTheGameLayOut) {
    Text& label = Label("", Vector2(400.0f, 60.0f));
    const struct {
        TextLanguage language;
        const char* text;
    } samples[] = {{TextLanguage::Chinese, "金币不足"},
                   {TextLanguage::Thai, "ภาษาไทย"},
                   {TextLanguage::Arabic, "مرحبا"},
                   {TextLanguage::Russian, "Привет"}};
    for (const auto& s : samples) {
        Text::SetLanguage(s.language);
        label.SetText(s.text);
        EXPECT_FALSE(label.layout().glyphs.empty()) << s.text;
    }
    // The language is set on the class and not on one label, so it would carry over into later
    // tests. The loop uses EXPECT, which does not leave the test on a failure, so this line is
    // still reached.
    Text::SetLanguage(TextLanguage::English);
}

TEST_F(TextWidgetTest, LabelsDrawFromTheGlyphAtlas) {
    Label("Score", Vector2(200.0f, 40.0f));
    NullRenderBackend backend;
    ui.scene.Render(backend);
    int glyphVertices = 0;
    for (const auto& call : backend.calls())
        if (call.kind == NullRenderBackend::CallKind::Dynamic)
            glyphVertices += static_cast<int>(call.count);
    // Score has five glyphs of four vertices each, so 20 are drawn.
    EXPECT_EQ(glyphVertices, 4 * 5);
}

}  // namespace
}  // namespace engine
