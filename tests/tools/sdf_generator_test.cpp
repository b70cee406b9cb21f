/*
 * Checks the signed distance field generator as a function and as a command-line tool. The
 * function tests use a filled square, where the distances can be worked out by hand, and turn
 * alpha back into distance with the field's own minimum and maximum. The tool tests write a PNG
 * with SDL, run the program and inspect the PNG or the text it produces. Distances are whole
 * numbers, positive inside the shape and negative outside.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Process.hpp"
#include "tools/sdf/SdfGenerator.hpp"

namespace sdf {
namespace {

// A size x size source whose cells [from, to] in both axes are inside.
InsideGrid Square(int size, int from, int to) {
    InsideGrid grid;
    grid.width = grid.height = size;
    // Cells are stored row by row. A range beyond the grid, such as 20 to 20 in a size of 8,
    // leaves every cell outside, which one test below relies on.
    grid.inside.resize(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            grid.inside[static_cast<std::size_t>(y * size + x)] =
                x >= from && x <= to && y >= from && y <= to;
    return grid;
}

// The signed distance of a destination pixel, read back from its alpha.
float Distance(const DistanceField& field, int x, int y) {
    // Undoes alpha = (distance - min) / (max - min). When both ends are equal the range is 0 and
    // the result is that one distance, whatever the alpha.
    const float range = field.maxDistance - field.minDistance;
    return field.alpha[static_cast<std::size_t>(y * field.width + x)] * range + field.minDistance;
}

float Alpha(const DistanceField& field, int x, int y) {
    return field.alpha[static_cast<std::size_t>(y * field.width + x)];
}

struct Lines {
    std::vector<std::string> info;
    std::vector<std::string> debug;
    // The callbacks hold a pointer to this object, so it has to stay alive and in place while the
    // log is in use.
    SdfLog Log(bool debugEnabled) {
        return SdfLog{[this](const std::string& l) { info.push_back(l); },
                      [this](const std::string& l) { debug.push_back(l); }, debugEnabled};
    }
};

TEST(SdfGenerator, InsideDistancesArePositiveOutsideOnesNegativeAndAlphaSpansThem) {
    Lines lines;
    const DistanceField field = GenerateSDF(Square(16, 4, 11), 16, 16, 8, lines.Log(false));
    // The square covers 4 to 11, so from (8, 8) the nearest outside cell is at 12, four steps
    // away.
    EXPECT_EQ(field.maxDistance, 4.0f);
    EXPECT_EQ(field.minDistance, -5.0f);  // a corner: floor(sqrt(4^2 + 4^2))
    EXPECT_FLOAT_EQ(Distance(field, 4, 4), 1.0f);
    EXPECT_FLOAT_EQ(Distance(field, 3, 4), -1.0f);
    EXPECT_FLOAT_EQ(Distance(field, 8, 8), 4.0f);
    EXPECT_FLOAT_EQ(Alpha(field, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(field, 8, 8), 1.0f);
    // Distance 1 lies 6 above the minimum of -5, in a range of 9.
    EXPECT_FLOAT_EQ(Alpha(field, 4, 4), 6.0f / 9.0f);
    EXPECT_EQ(lines.info, (std::vector<std::string>{"sourceWidth16", "sourceHeight16", "maxDistance:4",
                                                    "minDistance:-5", "max--->minDistance:9"}));
    EXPECT_TRUE(lines.debug.empty());
}

TEST(SdfGenerator, PointsBeyondTheSearchDistanceGetTheDistanceItself) {
    const DistanceField field = GenerateSDF(Square(16, 0, 3), 16, 16, 3, {});
    // The nearest inside cell is (3, 3), 12 away on both axes and so far outside the search
    // distance of 3.
    EXPECT_FLOAT_EQ(Distance(field, 15, 15), -3.0f);
    EXPECT_EQ(field.minDistance, -3.0f);
}

TEST(SdfGenerator, ASmallerDestinationSamplesEveryNthSourcePixel) {
    const DistanceField field = GenerateSDF(Square(16, 4, 11), 8, 8, 8, {});
    ASSERT_EQ(field.alpha.size(), 64u);
    EXPECT_FLOAT_EQ(Distance(field, 2, 2), 1.0f);   // source point (4, 4)
    // The nearest inside cell (4, 4) is sqrt(8), about 2.83, away, which is cut down to 2.
    EXPECT_FLOAT_EQ(Distance(field, 1, 1), -2.0f);  // source point (2, 2)
    EXPECT_FLOAT_EQ(Distance(field, 4, 4), 4.0f);   // source point (8, 8)
}

TEST(SdfGenerator, ASourceOfOneKindGivesPlainAlphaInsteadOfNaN) {
    // The square lies off the grid, so no cell is inside and every distance is the same. Minimum
    // and maximum are then equal, and scaling by their difference would divide 0 by 0. The
    // expected alpha is 0 for all outside and 1 for all inside.
    const DistanceField outside = GenerateSDF(Square(8, 20, 20), 8, 8, 4, {});
    EXPECT_EQ(outside.minDistance, -4.0f);
    EXPECT_EQ(outside.maxDistance, -4.0f);
    for (float a : outside.alpha)
        EXPECT_EQ(a, 0.0f);
    const DistanceField inside = GenerateSDF(Square(8, 0, 7), 8, 8, 4, {});
    EXPECT_EQ(inside.minDistance, 4.0f);
    for (float a : inside.alpha)
        EXPECT_EQ(a, 1.0f);
}

TEST(SdfGenerator, DebugLinesAreSixPerPixelAndOnlyWhenAskedFor) {
    Lines lines;
    GenerateSDF(Square(16, 4, 11), 4, 4, 8, lines.Log(true));
    // A 4 x 4 destination has 16 pixels, with six lines each.
    ASSERT_EQ(lines.debug.size(), 6u * 16u);
    // The first pixel samples source (0, 0). Its search reaches 8 cells each way and is cut off at
    // the grid's edge, hence 0 to 8 and not -8 to 8.
    EXPECT_EQ(std::vector<std::string>(lines.debug.begin(), lines.debug.begin() + 6),
              (std::vector<std::string>{"sourceXY: 0  ----  0", "x: 0  ---  8", "y: 0  ---  8", "isIn:False",
                                        "min:5", "distance:-5"}));
}

TEST(SdfGenerator, RefusesWhatItCannotSample) {
    // Three separate reasons: a source without cells, a destination wider than its source, and a
    // search distance of 0.
    EXPECT_THROW(GenerateSDF(InsideGrid{}, 1, 1, 4, {}), std::invalid_argument);
    EXPECT_THROW(GenerateSDF(Square(8, 2, 5), 16, 8, 4, {}), std::invalid_argument);
    EXPECT_THROW(GenerateSDF(Square(8, 2, 5), 8, 8, 0, {}), std::invalid_argument);
}

class SdfTool : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        // The running test's name goes into the file name, so tests do not overwrite each other's
        // files.
        return std::string(WX_TEST_OUTPUT_DIR) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    }

    // Runs the tool; returns the exit status, with what it printed in `output`.
    int Run(const std::string& arguments, std::string& output) const {
        wx_test::ProcessRun run = wx_test::RunProcess(std::string(WX_SDFGEN) + " " + arguments);
        output = std::move(run.output);
        return run.exitCode;
    }
};

TEST_F(SdfTool, TurnsAWhiteShapeIntoADistancePng) {
    // A 32 x 32 black image with a white disc of radius 8 around (12, 20) in file coordinates.
    const std::string input = Path("shape.png");
    const std::string output = Path("distance.png");
    SDL_Surface* shape = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(shape, nullptr);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool in = (x - 12) * (x - 12) + (y - 20) * (y - 20) <= 64;
            // Rows are stepped by pitch, which may be larger than 4 * width. RGBA32 names the byte
            // order red, green, blue, alpha on every platform, so p[3] is always alpha.
            Uint8* p = static_cast<Uint8*>(shape->pixels) + y * shape->pitch + 4 * x;
            p[0] = p[1] = p[2] = in ? 255 : 0;
            // Opaque everywhere, so the shape is given by colour alone.
            p[3] = 255;
        }
    }
    ASSERT_EQ(IMG_SavePNG(shape, input.c_str()), 0);
    SDL_FreeSurface(shape);

    std::string log;
    ASSERT_EQ(Run("--radius 16 " + input + " " + output, log), 0) << log;
    EXPECT_NE(log.find("sourceWidth32"), std::string::npos);
    EXPECT_NE(log.find("结束"), std::string::npos);
    EXPECT_EQ(log.find("sourceXY"), std::string::npos);  // per-pixel lines are debug output

    SDL_Surface* loaded = IMG_Load(output.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks the surface format from the PNG, so it is converted to the one the pixel
    // lookup below expects. The result is a new surface, and the loaded one can be freed at once.
    SDL_Surface* result = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->w, 32);
    ASSERT_EQ(result->h, 32);
    auto pixel = [&](int x, int y) {
        return static_cast<const Uint8*>(result->pixels) + y * result->pitch + 4 * x;
    };
    // The picture is plain white; the distance field is in the alpha channel only.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(pixel(x, y)[0] + pixel(x, y)[1] + pixel(x, y)[2], 3 * 255);
    EXPECT_EQ(pixel(12, 20)[3], 255);               // the disc's centre lies deepest inside
    // Row 12 is the disc's last row upwards, 8 from its centre, and row 4 lies 8 further out.
    EXPECT_GT(pixel(12, 12)[3], pixel(12, 4)[3]);   // its rim is brighter than the outside
    // Turned upside down, the disc would be centred on row 31 - 20 = 11, and row 11 would be the
    // brighter of the two.
    EXPECT_LT(pixel(12, 11)[3], pixel(12, 12)[3]);  // and the picture is the same way up
    EXPECT_EQ(pixel(31, 0)[3], 0);                  // the farthest outside corner
    SDL_FreeSurface(result);
}

TEST_F(SdfTool, VerbosePrintsThePerPixelLines) {
    const std::string input = Path("tiny.png");
    SDL_Surface* tiny = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(tiny, nullptr);
    SDL_FillRect(tiny, nullptr, SDL_MapRGBA(tiny->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(tiny, input.c_str()), 0);
    SDL_FreeSurface(tiny);
    std::string log;
    // Going from 4 x 4 to 2 x 2 samples every second pixel, so the last source point is (2, 2).
    ASSERT_EQ(Run("--verbose --radius 2 --size 2x2 " + input + " " + Path("out.png"), log), 0) << log;
    EXPECT_NE(log.find("sourceXY: 2  ----  2"), std::string::npos);
    EXPECT_NE(log.find("isIn:True"), std::string::npos);
}

TEST_F(SdfTool, FailsWithAMessageOnAMissingInputOrBadArguments) {
    std::string log;
    EXPECT_EQ(Run(Path("missing.png") + " " + Path("out.png"), log), 1);
    EXPECT_NE(log.find("cannot read"), std::string::npos);
    // Neither file exists, yet the result is 2 and not 1: the arguments are checked before a file
    // is opened.
    EXPECT_EQ(Run("--radius 0 a.png b.png", log), 2);
    EXPECT_NE(log.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace sdf
