/*
 * Tests how materials store their properties and how the values for drawing are chosen from a
 * material and a renderer's overrides. Two spellings of the main colour and texture lead to one
 * stored value. ScenePass::Resolve combines a material with its overrides into tint, texture and
 * tiling, and can be tested without drawing. The renderer tests cover ownership: editing through
 * material() gives the renderer its own copy, while property blocks are copied in and reach the
 * scene's record at the next SyncClients.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/ScenePass.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

TEST(MaterialTest, BothSpellingsOfTheMainColourAndTextureNameOneProperty) {
    Material material;
    EXPECT_EQ(material.color(), Color::white) << "the main colour starts white";
    material.SetColor("_BaseColor", Color::red);
    EXPECT_EQ(material.GetColor("_Color"), Color::red);
    EXPECT_EQ(material.color(), Color::red);
    auto texture = std::make_shared<Texture2D>(2, 2);
    // Written under one name and read back under the other, so both must map to the same stored
    // property, also for HasProperty.
    material.SetTexture("_BaseMap", texture);
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_TRUE(material.HasProperty("_MainTex"));
}

TEST(MaterialTest, TextureOffsetAndScaleDefaultToIdentityAndAreKeptPerTexture) {
    Material material;
    EXPECT_EQ(material.mainTextureScale(), Vector2::one);
    EXPECT_EQ(material.mainTextureOffset(), Vector2::zero);
    material.SetMainTextureOffset({0.25f, 0.5f});
    // Offset and scale are set by separate calls, and each must leave the other's half of the
    // tiling vector alone.
    material.SetTextureScale("_MainTex", {2.0f, 3.0f});
    // A different texture name with different numbers shows up any tiling that is shared between
    // textures by mistake.
    material.SetTextureOffset("_DetailTex", {9.0f, 9.0f});
    EXPECT_EQ(material.mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(material.mainTextureScale(), Vector2(2.0f, 3.0f));
    // The vector packs scale first and then offset: (scale x, scale y, offset x, offset y).
    EXPECT_EQ(material.GetVector("_MainTex_ST"), Vector4(2.0f, 3.0f, 0.25f, 0.5f));
    EXPECT_EQ(material.GetTextureOffset("_BaseMap"), Vector2(0.25f, 0.5f)) << "the alias shares tiling too";
}

TEST(MaterialTest, UnsetPropertiesReadAsZeroAndACopyIsIndependent) {
    Material original(Shader::UnlitTransparent());
    original.SetFloat("_Glossiness", 0.5f);
    // Reading an unset property is no error: numbers read as 0, colours as clear and textures as
    // null.
    EXPECT_EQ(original.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(original.GetColor("_Missing"), Color::clear);
    EXPECT_EQ(original.GetTexture("_Missing"), nullptr);
    Material copy(original);
    copy.SetFloat("_Glossiness", 0.9f);
    EXPECT_EQ(original.GetFloat("_Glossiness"), 0.5f);
    // Properties are copied, but the shader is shared; comparing addresses shows that the copy
    // refers to the same built-in object.
    EXPECT_EQ(&copy.shader(), &Shader::UnlitTransparent());
    EXPECT_TRUE(copy.IsTransparent());
}

TEST(MaterialTest, BuiltInShadersAreFoundByName) {
    for (const char* name :
         {"Standard", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Transparent/Diffuse",
          "Sprites/Default", "Particles/Standard Unlit", "Particles/Additive"}) {
        const Shader* shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_EQ(shader->name(), name);
    }
    // An unknown name gives null, with no fallback shader, so callers have to check the result.
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    EXPECT_TRUE(Shader::Find("Standard")->lit());
    EXPECT_EQ(Shader::Find("Particles/Additive")->blend(), BlendMode::Additive);
}

TEST(MaterialTest, PropertyBlockOverridesTheMaterialOnlyWhereItSaysSomething) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    Material material;
    material.SetColor(Color::red);
    material.SetMainTexture(texture);
    material.SetMainTextureOffset({0.5f, 0.0f});

    // With no override set, every value comes from the material: scale (1, 1) and offset (0.5, 0)
    // make the tiling (1, 1, 0.5, 0).
    SurfaceOverrides none;
    ScenePass::Surface plain = ScenePass::Resolve(material, none);
    EXPECT_EQ(plain.tint, Color::red);
    EXPECT_EQ(plain.texture->get(), texture.get());
    EXPECT_EQ(plain.textureST, Vector4(1.0f, 1.0f, 0.5f, 0.0f));

    SurfaceOverrides colourOnly;
    // Overrides are resolved value by value, so setting the colour must not reset the texture or
    // tiling to defaults.
    colourOnly.color = Color::blue;
    ScenePass::Surface tinted = ScenePass::Resolve(material, colourOnly);
    EXPECT_EQ(tinted.tint, Color::blue);
    EXPECT_EQ(tinted.texture->get(), texture.get());
    EXPECT_EQ(tinted.textureST, Vector4(1.0f, 1.0f, 0.5f, 0.0f));

    Material bare;
    EXPECT_EQ(ScenePass::Resolve(bare, none).texture->get(), Texture2D::white().get())
        << "no texture samples white";
}

// The strip replaces the main texture only when both "fontTexture" and "frame" are set. The frame
// picks one cell, and the tiling then narrows sampling to that cell.
TEST(MaterialTest, AFrameShowsItsCellOfTheStripTexture) {
    // Four square cells of 8 pixels side by side.
    auto strip = std::make_shared<Texture2D>(32, 8);
    auto main = std::make_shared<Texture2D>(1, 1);
    Material material;
    material.SetMainTexture(main);
    SurfaceOverrides none;
    EXPECT_EQ(ScenePass::Resolve(material, none).texture->get(), main.get()) << "no strip, no frame";
    material.SetTexture("fontTexture", strip);
    EXPECT_EQ(ScenePass::Resolve(material, none).texture->get(), main.get()) << "a strip without a frame";
    struct Case {
        float frame;
        float offset;
    };
    // Frames count from 1, are rounded to the nearest whole number and kept within 1 to 4; the
    // offset is (frame - 1) / 4. So 2.4 becomes 2 and gives 0.25, 2.6 becomes 3 and gives 0.5, 9
    // is held at 4 and gives 0.75, and -3 is held at 1 and gives 0.
    for (const Case c : {Case{1.0f, 0.0f}, Case{2.4f, 0.25f}, Case{2.6f, 0.5f}, Case{4.0f, 0.75f},
                         Case{9.0f, 0.75f}, Case{-3.0f, 0.0f}}) {
        material.SetFloat("frame", c.frame);
        const ScenePass::Surface shown = ScenePass::Resolve(material, none);
        EXPECT_EQ(shown.texture->get(), strip.get()) << c.frame;
        EXPECT_EQ(shown.textureST, Vector4(0.25f, 1.0f, c.offset, 0.0f)) << c.frame;
    }
}

// clock_ must stay declared before world_, which takes it in its initialiser.
class RendererMaterialTest : public ::testing::Test {
protected:
    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(RendererMaterialTest, EditingARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    shared->name = "stone";
    auto& a = *Primitives::CreatePrimitive(PrimitiveType::Cube, "a").GetComponent<MeshRenderer>();
    auto& b = *Primitives::CreatePrimitive(PrimitiveType::Cube, "b").GetComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first call to material() clones the shared material and puts the clone in this renderer
    // alone, so b keeps the original. From then on a's sharedMaterial() returns the clone, marked
    // by the suffix in its name.
    a.material().SetColor(Color::green);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(b.sharedMaterial()->color(), Color::white);
    EXPECT_EQ(a.sharedMaterial()->color(), Color::green);
    EXPECT_EQ(a.sharedMaterial()->name, "stone (Instance)");
    // Once it has its own copy, further edits go to the same copy.
    Material* own = &a.material();
    // A fresh clone per call would lose earlier edits and leave pointers such as own referring to
    // a replaced material.
    EXPECT_EQ(&a.material(), own);
}

TEST_F(RendererMaterialTest, APropertyBlockIsCopiedAndAnEmptyOneRemovesTheOverrides) {
    auto& renderer = *Primitives::CreatePrimitive(PrimitiveType::Cube).GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::blue);
    renderer.SetPropertyBlock(block);
    block.SetColor("_Color", Color::red);  // not seen: the renderer took a copy
    // Overrides reach the scene's record only through a sync, so reading the record earlier would
    // show its old state.
    scene_.SyncClients();
    const MeshRecord& record = scene_.meshes()[renderer.recordHandle()];
    ASSERT_TRUE(record.overrides.color.has_value());
    EXPECT_EQ(*record.overrides.color, Color::blue);
    MaterialPropertyBlock read;
    renderer.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color::blue);

    // An empty block is the way to remove overrides: the optional colour becomes unset again,
    // instead of being overridden with some default.
    renderer.SetPropertyBlock(MaterialPropertyBlock());
    scene_.SyncClients();
    EXPECT_FALSE(scene_.meshes()[renderer.recordHandle()].overrides.color.has_value());
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

}  // namespace
}  // namespace engine
