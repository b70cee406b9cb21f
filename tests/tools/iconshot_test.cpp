// iconshot: the two-background matte that gives its pictures their transparency, its shot
// syntax, and the tool run on a shipped tower template.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Process.hpp"
#include "tools/iconshot/IconShot.hpp"

namespace {

// A 2 x 2 frame (bottom row first) of one colour per pixel.
std::vector<std::uint8_t> Frame(std::vector<std::array<int, 3>> pixels) {
    std::vector<std::uint8_t> out;
    for (const auto& p : pixels)
        out.insert(out.end(), {static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]),
                               static_cast<std::uint8_t>(p[2]), 255});
    return out;
}

TEST(IconShotMatte, OpaqueClearAndHalfCoveredPixelsComeOutWithTheirAlphaAndStraightColour) {
    // Bottom row: an opaque red model pixel, and the background. Top row: a half-covered blue
    // pixel (half blue over black, half blue over white), and the background.
    const auto overBlack = Frame({{200, 0, 0}, {0, 0, 0}, {0, 0, 100}, {0, 0, 0}});
    const auto overWhite = Frame({{200, 0, 0}, {255, 255, 255}, {128, 128, 228}, {255, 255, 255}});
    const IconShot::Picture picture = IconShot::Matte(2, 2, overBlack, overWhite, 1);
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.rgba.size(), 16u);
    // The picture starts at the top: the blue pixel first.
    EXPECT_NEAR(picture.rgba[3], 127, 1);
    EXPECT_NEAR(picture.rgba[2], 200, 2) << "the colour is not darkened by its transparency";
    EXPECT_EQ(picture.rgba[7], 0) << "the background is clear";
    EXPECT_EQ(picture.rgba[8], 200);
    EXPECT_EQ(picture.rgba[11], 255) << "the model is opaque";
    EXPECT_EQ(picture.rgba[15], 0);

    // Reduced by two: one pixel, the mean coverage, its colour that of the covered parts.
    const IconShot::Picture small = IconShot::Matte(2, 2, overBlack, overWhite, 2);
    ASSERT_EQ(small.rgba.size(), 4u);
    EXPECT_NEAR(small.rgba[3], 96, 1);
    EXPECT_NEAR(small.rgba[0], 133, 2) << "transparent pixels do not darken the edge";
    EXPECT_THROW(IconShot::Matte(2, 2, overBlack, overWhite, 3), std::invalid_argument);
}

TEST(IconShotShot, ReadsNameFileTurnAndZoomAndRefusesTheRest) {
    const IconShot::Shot plain = IconShot::ParseShot("10011=tower/10011.json");
    EXPECT_EQ(plain.name, "10011");
    EXPECT_EQ(plain.templateFile, "tower/10011.json");
    EXPECT_FLOAT_EQ(plain.zoom, 1.0f);
    const IconShot::Shot turned = IconShot::ParseShot("1015=a/b.json@160:2.2");
    EXPECT_FLOAT_EQ(turned.yaw, 160.0f);
    EXPECT_FLOAT_EQ(turned.zoom, 2.2f);
    EXPECT_EQ(turned.templateFile, "a/b.json");
    for (const char* bad : {"", "=a.json", "x=", "x=a.json@", "x=a.json@ten", "x=a.json@10:0.5", "x=@10"})
        EXPECT_THROW(IconShot::ParseShot(bad), std::invalid_argument) << bad;
}

TEST(IconShotTool, DrawsATowerOnAClearSquareWithTheModelInTheMiddle) {
    const std::filesystem::path out = std::filesystem::path(WX_TEST_OUTPUT_DIR) / "iconshot";
    std::filesystem::remove_all(out);
    const std::string tower = std::string(WX_SOURCE_ROOT) + "/content/bundles/tower/10041.json";
    const wx_test::ProcessRun run = wx_test::RunProcess(std::string(WX_ICONSHOT) + " --size 64 --out " +
                                                        out.string() + " cannon=" + tower);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load((out / "cannon.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 64);
    EXPECT_EQ(picture->h, 64);
    const auto alpha = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(picture->pixels)[y * picture->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(63, 63), 0);
    EXPECT_EQ(alpha(32, 32), 255) << "the tower fills the middle";
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            covered += alpha(x, y) > 128 ? 1 : 0;
    EXPECT_GT(covered, 64 * 64 / 5) << "the model fills its picture";
    EXPECT_LT(covered, 64 * 64 * 4 / 5) << "with a clear margin round its outline";
    SDL_FreeSurface(picture);

    const wx_test::ProcessRun missing = wx_test::RunProcess(
        std::string(WX_ICONSHOT) + " --out " + out.string() + " x=" + out.string() + "/none.json");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("none.json"), std::string::npos) << missing.output;
}

// A tower that sells skills carries the skill sign over its model in a battle; its picture in the
// build menu shows the tower alone, with no empty plate cut off at the top.
TEST(IconShotTool, LeavesTheSkillSignOutOfATowersPicture) {
    const std::filesystem::path out = std::filesystem::path(WX_TEST_OUTPUT_DIR) / "iconshot-sign";
    std::filesystem::remove_all(out);
    const std::string tower = std::string(WX_SOURCE_ROOT) + "/content/bundles/tower/10013.json";
    const wx_test::ProcessRun run = wx_test::RunProcess(std::string(WX_ICONSHOT) + " --size 64 --out " +
                                                        out.string() + " swords=" + tower);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load((out / "swords.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    // The sign stands above the model's top, so the framing cuts it at the picture's top edge.
    int topCovered = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < picture->w; ++x)
            topCovered +=
                static_cast<const std::uint8_t*>(picture->pixels)[y * picture->pitch + x * 4 + 3] > 0;
    EXPECT_EQ(topCovered, 0);
    SDL_FreeSurface(picture);
}

}  // namespace
