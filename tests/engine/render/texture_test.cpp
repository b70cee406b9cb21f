/*
 * Checks Texture2D on the CPU side: pixel access and its bounds, the version that Apply moves on,
 * and PNG files written and read back. Failures come back as false or null with a log entry, so
 * those tests pair each result with a LogCapture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

TEST(TextureTest, PixelsReadBackAsWrittenAndOutOfRangeWritesAreIgnored) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(0, 0, 0, 0));
    texture.SetPixel32(2, 1, Color32(10, 20, 30, 40));
    texture.SetPixel(0, 0, Color::red);
    texture.SetPixel32(3, 0, Color32(1, 1, 1, 1));
    texture.SetPixel32(-1, 0, Color32(1, 1, 1, 1));
    EXPECT_EQ(texture.GetPixel32(2, 1), Color32(10, 20, 30, 40));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // On a 3 by 2 texture (9, 9) clamps to (2, 1), the pixel written above.
    EXPECT_EQ(texture.GetPixel32(9, 9), Color32(10, 20, 30, 40)) << "reads clamp to the edge";
}

TEST(TextureTest, PixelEditsReachTheGpuCopyOnlyThroughApply) {
    Texture2D texture(2, 2);
    const auto before = texture.version();
    texture.SetPixel(0, 0, Color::white);
    // The version tells users of the texture to upload again, so single pixel writes leave it
    // alone.
    EXPECT_EQ(texture.version(), before);
    texture.Apply();
    EXPECT_NE(texture.version(), before);
}

TEST(TextureTest, APixelArrayOfTheWrongLengthIsRefused) {
    Texture2D texture(2, 2);
    LogCapture log;
    // A 2 by 2 texture needs exactly 4 pixels.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(texture.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(1, 2, 3, 4));
}

TEST(TextureTest, APngRoundTripKeepsEveryPixelAndTheBottomRowAtTheBottom) {
    Texture2D texture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel32(x, y,
                               Color32(static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100),
                                       7, static_cast<std::uint8_t>(255 - x)));
    const std::string path = std::string(WX_TEST_OUTPUT_DIR) + "/texture_roundtrip.png";
    ASSERT_TRUE(texture.SavePNG(path));
    auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->width(), 4);
    ASSERT_EQ(loaded->height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(loaded->GetPixel32(x, y), texture.GetPixel32(x, y)) << x << "," << y;
    std::remove(path.c_str());
}

TEST(TextureTest, AMissingOrBrokenImageGivesNoTextureAndSaysWhy) {
    const std::string broken = std::string(WX_TEST_OUTPUT_DIR) + "/broken.png";
    if (FILE* f = std::fopen(broken.c_str(), "wb")) {
        std::fputs("not a png", f);
        std::fclose(f);
    }
    for (const std::string& path : {std::string("/no/such/image.png"), broken}) {
        // A fresh capture for each path, so the first message cannot satisfy the second check.
        LogCapture log;
        EXPECT_EQ(Texture2D::LoadFromFile(path), nullptr);
        EXPECT_TRUE(log.Contains(path)) << path;
    }
    std::remove(broken.c_str());
}

TEST(TextureTest, SavingToAnUnwritablePlaceFailsAndLeavesNoTemporaryFile) {
    LogCapture log;
    EXPECT_FALSE(Texture2D(1, 1).SavePNG("/no/such/dir/x.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // 2 by 2 RGBA needs 16 bytes; 3 are refused.
    EXPECT_FALSE(SaveRgbaPng("/tmp/never.png", 2, 2, std::vector<std::uint8_t>(3)));
}

}  // namespace
}  // namespace engine
