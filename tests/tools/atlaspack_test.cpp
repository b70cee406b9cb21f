/*
 * Runs the atlas packer as a child process on PNGs drawn here, then judges it by what it leaves on
 * disk, its exit code and its printed text. One test loads the packed set through TextureAtals and
 * checks sizes, pixels and gaps; the other makes runs fail over an existing set and checks that
 * its JSON stays the same. Inputs and outputs share one folder per test, prepared by SetUp.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/Color32.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "tests/support/Process.hpp"

namespace {

struct Source {
    std::string name;
    int w;
    int h;
    engine::Color32 colour;
};

// None of the sources is white, so a white row shows which end of a packed image is up.
const engine::Color32 kTopRow(255, 255, 255, 255);

class AtlasPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the test, so tests do not see each other's files. It is
        // emptied before the test and not after, so old output cannot satisfy a check and the last
        // run's files stay to be looked at.
        dir_ = std::filesystem::path(WX_TEST_OUTPUT_DIR) /
               ("atlaspack_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A w x h PNG in `colour` whose top row (the file's first) is white, so a flipped copy shows.
    std::string MakePng(const std::string& subdir, const Source& source) const {
        std::filesystem::create_directories(dir_ / subdir);
        const std::string path = (dir_ / subdir / (source.name + ".png")).string();
        // RGBA32 means the bytes lie in the order R, G, B, A on any platform, which the byte
        // writes below rely on.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_NE(surface, nullptr);
        SDL_LockSurface(surface);
        for (int row = 0; row < source.h; ++row) {
            // Rows are stepped by pitch, not by 4 * w, because SDL may pad them.
            auto* pixels =
                static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
            const engine::Color32 c = row == 0 ? kTopRow : source.colour;
            for (int x = 0; x < source.w; ++x) {
                Uint8* p = pixels + 4 * x;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        SDL_UnlockSurface(surface);
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        return path;
    }

    int Run(const std::string& arguments, std::string& output) const {
        // RunProcess merges the standard error by default, so the output searched for messages
        // holds both streams. The arguments reach the shell unquoted, so they must be plain words
        // parted by spaces.
        wx_test::ProcessRun run = wx_test::RunProcess(std::string(WX_ATLASPACK) + " " + arguments);
        output = std::move(run.output);
        return run.exitCode;
    }

    std::string ReadText(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir_;
};

// The sizes all differ, so swapped sprites would show, and the gem's alpha of 128 checks that a
// half-transparent colour comes through packing and loading unchanged.
const std::vector<Source> kSources = {
    {"grass", 10, 6, engine::Color32(20, 200, 30, 255)},
    {"tower", 7, 12, engine::Color32(200, 40, 40, 255)},
    {"gem", 5, 5, engine::Color32(30, 60, 220, 128)},
};

TEST_F(AtlasPackTest, PackedSpritesLoadWithTheirSizesPixelsAndNoOverlap) {
    std::string inputs;
    for (const Source& s : kSources)
        inputs += " " + MakePng("in", s);
    std::string log;
    ASSERT_EQ(Run("--padding 1 " + Path("set.json") + inputs, log), 0) << log;
    ASSERT_TRUE(std::filesystem::exists(Path("set.png")));

    const auto atlas = GameLib::UI::TextureAtals::LoadFromFile(Path("set.json"));
    ASSERT_EQ(atlas->len(), 3);
    const auto& texture = atlas->getSpriteByIndex(0)->texture();
    EXPECT_EQ(texture->width(), 32);  // 7 + 10 + 5 wide plus padding is past 16
    EXPECT_EQ(texture->height(), 32);

    std::vector<engine::Rect> rects;
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        const auto sprite = atlas->getSpriteByName(s.name);
        ASSERT_NE(sprite, nullptr);
        const engine::Rect r = sprite->rect();
        EXPECT_EQ(r.width, static_cast<float>(s.w));
        EXPECT_EQ(r.height, static_cast<float>(s.h));
        const int x = static_cast<int>(r.x);
        const int y = static_cast<int>(r.y);
        // Texture rows count from the bottom, so (x, y) is the sprite's lower left pixel. For the
        // 6 high grass, y + 4 is the last row in its own colour and y + 5 is the white one.
        EXPECT_EQ(texture->GetPixel32(x, y), s.colour);
        EXPECT_EQ(texture->GetPixel32(x + s.w - 1, y + s.h - 2), s.colour);
        EXPECT_EQ(texture->GetPixel32(x, y + s.h - 1), kTopRow);  // the image stays upright
        // Padding: the pixel left of and below each sprite is empty.
        EXPECT_EQ(texture->GetPixel32(x - 1, y), engine::Color32(0, 0, 0, 0));
        EXPECT_EQ(texture->GetPixel32(x, y - 1), engine::Color32(0, 0, 0, 0));
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const engine::Rect& a = rects[i];
            const engine::Rect& b = rects[j];
            // Being apart on one axis is enough. The 1 is the padding: a sprite at x = 1 that is 7
            // wide lets its neighbour start at 9 or later.
            const bool apart = a.x + a.width + 1 <= b.x || b.x + b.width + 1 <= a.x ||
                               a.y + a.height + 1 <= b.y || b.y + b.height + 1 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j << " touch or overlap";
        }

    // The same inputs give the same files, byte for byte.
    const std::string json = ReadText(Path("set.json"));
    // Both files are read before the second run, which writes to the same paths.
    const std::string png = ReadText(Path("set.png"));
    ASSERT_EQ(Run("--padding 1 " + Path("set.json") + inputs, log), 0) << log;
    EXPECT_EQ(ReadText(Path("set.json")), json);
    EXPECT_EQ(ReadText(Path("set.png")), png);
}

TEST_F(AtlasPackTest, FailuresExitNonZeroNameTheCauseAndLeaveTheOldSetAlone) {
    const std::string grass = MakePng("a", kSources[0]);
    // The same file name in another folder: the paths differ, but the sprite names clash.
    const std::string grassAgain = MakePng("b", kSources[0]);
    const std::string tower = MakePng("a", kSources[1]);
    std::string log;
    // This run must succeed first, as it makes the set that the failing runs below have to leave
    // alone.
    ASSERT_EQ(Run(Path("set.json") + " " + tower, log), 0) << log;
    const std::string before = ReadText(Path("set.json"));

    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Status 1 is for inputs that cannot be packed, 2 for an option value that is refused. The
    // limit of 8 is a power of two, so it passes that check and fails only because grass is 10
    // wide.
    const Case cases[] = {
        {grass + " " + grassAgain, 1, "duplicate sprite name \"grass\""},
        {grass + " " + Path("missing.png"), 1, "cannot read"},
        {"--max-size 8 " + grass, 1, "do not fit in a 8x8 atlas"},
        {"--max-size 100 " + grass, 2, "power of two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run(Path("set.json") + " " + c.arguments, log), c.status) << log;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_EQ(ReadText(Path("set.json")), before);
    }
    // The failed runs must leave no temporary file beside the set; the input subfolders are not
    // searched.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
