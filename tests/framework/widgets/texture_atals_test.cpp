/*
 * Tests a sprite atlas built from a texture and a JSON description: lookup by name and index,
 * refusal of malformed descriptions, and loading from disk. Two tests hand over a texture and JSON
 * text directly, while the last writes a picture and a description to a temporary folder and lets
 * the atlas find the one through the other.
 */
#include "framework/widgets/TextureAtals.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace GameLib::UI {
namespace {

// Three entries under two names: "12" occurs twice, so looking it up by name has a duplicate to
// settle. The rectangles fit the 64 x 32 texture used below.
const char* kTwoSprites = R"({"texture": "atlas.png", "sprites": [
    {"name": "11", "x": 0, "y": 0, "w": 32, "h": 32},
    {"name": "12", "x": 32, "y": 0, "w": 32, "h": 16, "pivot": [0, 1]},
    {"name": "12", "x": 0, "y": 16, "w": 8, "h": 8}]})";

TEST(TextureAtalsTest, LooksSpritesUpByExactNameAndByIndex) {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    const auto atlas = TextureAtals::FromJson(texture, kTwoSprites);
    ASSERT_EQ(atlas->len(), 3);
    const auto twelve = atlas->getSpriteByName("12");
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve, atlas->getSpriteByIndex(1));  // the first of that name
    EXPECT_EQ(twelve->rect().x, 32.0f);
    EXPECT_EQ(twelve->rect().height, 16.0f);
    EXPECT_EQ(twelve->pivot(), engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(twelve->texture(), texture);
    // Neither an equal number written differently nor a mere prefix may match.
    EXPECT_EQ(atlas->getSpriteByName("012"), nullptr);
    EXPECT_EQ(atlas->getSpriteByName("1"), nullptr);
    EXPECT_THROW(atlas->getSpriteByIndex(3), std::out_of_range);
    EXPECT_THROW(atlas->getSpriteByIndex(-1), std::out_of_range);
    atlas->clear();
    EXPECT_EQ(atlas->len(), 0);
}

TEST(TextureAtalsTest, MalformedDescriptionsAreRefusedWithTheFileName) {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    // In order: no JSON at all, sprites that are not an array, a missing name, a missing height, a
    // rectangle reaching 60 + 8 = 68 in a texture 64 wide, a zero width, and a pivot with one
    // number.
    const char* bad[] = {
        "not json",
        R"({"sprites": 3})",
        R"({"sprites": [{"x": 0, "y": 0, "w": 4, "h": 4}]})",
        R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 4}]})",
        R"({"sprites": [{"name": "a", "x": 60, "y": 0, "w": 8, "h": 8}]})",
        R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 8}]})",
        R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [1]}]})",
    };
    for (const char* json : bad) {
        try {
            TextureAtals::FromJson(texture, json, "itemAtlas.json");
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("itemAtlas.json"), std::string::npos) << json;
        }
    }
}

TEST(TextureAtalsTest, LoadsThePictureTheDescriptionNames) {
    const wx_test::TempDir folder{"wx-texture-atals"};
    const std::filesystem::path dir = folder.path();
    engine::Texture2D picture(64, 32);
    // A single marked pixel, which shows after loading that the texture really came from the saved
    // picture.
    picture.SetPixel32(40, 5, engine::Color32{10, 20, 30, 255});
    ASSERT_TRUE(picture.SavePNG((dir / "atlas.png").string()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the atlas reads the file.
    std::ofstream((dir / "atlas.json").string()) << kTwoSprites;
    const auto atlas = TextureAtals::LoadFromFile((dir / "atlas.json").string());
    ASSERT_EQ(atlas->len(), 3);
    EXPECT_EQ(atlas->getSpriteByName("12")->texture()->GetPixel32(40, 5), (engine::Color32{10, 20, 30, 255}));
    EXPECT_THROW(TextureAtals::LoadFromFile((dir / "missing.json").string()), std::runtime_error);
}

}  // namespace
}  // namespace GameLib::UI
