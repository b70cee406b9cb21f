// The packer: what it refuses, what it writes, and that an unchanged rebuild changes nothing.
#include <gtest/gtest.h>

#include <ostream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/host/Directories.hpp"
#include "engine/math/Color32.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "tests/content/ContentFixture.hpp"
#include "tools/pack/BundleList.hpp"
#include "tools/pack/Packer.hpp"
#include "tools/pack/Sha256.hpp"
#include "tools/pack/SpriteSource.hpp"
#include "tools/pack/ToneSource.hpp"
#include "tools/pack/ZipBundle.hpp"

namespace ContentPack {
namespace {

namespace fs = std::filesystem;
using ContentCheck::ContentFixture;
using ContentCheck::ReadText;
using ContentCheck::WriteText;

// One list the parser must refuse. The expected text is matched as a substring, so it can be just
// the telling part of the message, with or without the line number.
struct RefusedList {
    const char* name;
    const char* list;
    const char* expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const RefusedList& c, std::ostream* os) {
    *os << c.name;
}

class BundleListRefusal : public ::testing::TestWithParam<RefusedList> {};

// The parser gets the list as text, and "bundles.txt" is only the label it puts before the line
// number in its messages. An exception of another type is not caught here, so the test framework
// reports it as a failure.
TEST_P(BundleListRefusal, NamesTheLineAndTheFault) {
    try {
        ParseBundleList(GetParam().list, "bundles.txt");
        FAIL() << "the list was accepted";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
    }
}

const RefusedList kRefusedLists[] = {
    {"UpperCaseResource", "bundle a\nassets/Res/x.txt x.txt\n",
     "bundles.txt:2: the resource path 'assets/Res/x.txt'"},
    {"ResourceOutsideAssets", "bundle a\nres/x.txt x.txt\n", "must begin with 'assets/'"},
    {"ResourceInTwoBundles", "bundle a\nassets/x.txt x.txt\nbundle b\nassets/x.txt y.txt\n",
     "bundles.txt:4: the resource 'assets/x.txt' is already in the bundle 'a'"},
    {"BundleWithoutEntries", "bundle a\nbundle b\nassets/x.txt x.txt\n",
     "bundles.txt:1: the bundle 'a' has no entries"},
    {"EntryBeforeAnyBundle", "assets/x.txt x.txt\n",
     "bundles.txt:1: an entry before the first 'bundle' line"},
    {"UnknownDependency", "bundle a needs b\nassets/x.txt x.txt\n",
     "bundle 'a' depends on 'b', which is no bundle"},
    {"DependencyCycle", "bundle a needs b\nassets/x.txt x.txt\nbundle b needs a\nassets/y.txt y.txt\n",
     "lies on a dependency cycle"},
    {"BundleNamedLikeTheManifest", "bundle Android\nassets/x.txt x.txt\n", "bundles.txt:1:"},
    {"BundleDefinedTwice", "bundle a\nassets/x.txt x.txt\nbundle a\nassets/y.txt y.txt\n",
     "the bundle 'a' is already defined on line 1"},
    {"SourceEscapingTheFolder", "bundle a\nassets/x.txt ../x.txt\n", "the source '../x.txt'"},
    {"EntryWithoutSource", "bundle a\nassets/x.txt\n", "an entry is '<resource path> <source>'"},
};

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, BundleListRefusal, ::testing::ValuesIn(kRefusedLists),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BundleList, EntriesAreSortedByResourcePath) {
    // The comment line and the blank line must be skipped, and the entries are written b before a
    // so that the sorting shows.
    const auto bundles = ParseBundleList("# c\nbundle a\nassets/b.txt b\n\nassets/a.txt a\n", "l");
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].entries[0].resource, "assets/a.txt");
    EXPECT_EQ(bundles[0].entries[1].resource, "assets/b.txt");
}

TEST(Packer, WritesTheManifestFirstAndEachBundleWithItsHashAndResources) {
    ContentFixture fixture;
    const fs::path assets = fixture.Pack();
    const engine::FileList list = engine::FileList::ParseRemote(ReadText(assets / kRemoteFileListName));
    const std::vector<engine::FileListRecord> records = list.Records();
    // Three bundles and the manifest's own bundle, which comes first. The others follow by name:
    // config, sounds, ui.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].name, "Android");
    EXPECT_EQ(records[0].path, "Android/Android");
    // The manifest's record lists no resources, although its archive does hold an entry, as
    // checked below.
    EXPECT_TRUE(records[0].resources.empty());
    EXPECT_EQ(records[1].name, "config");
    EXPECT_EQ(records[3].name, "ui");
    // The hash covers the packed file as it lies on disk, archive structure included, not the
    // sources that went into it.
    for (const engine::FileListRecord& record : records)
        EXPECT_EQ(record.hashCode, Sha256Hex(ReadText(assets / record.path))) << record.name;

    std::vector<std::string> entries;
    for (const ZipEntry& entry : ReadZip(ReadText(assets / "Android/config")))
        entries.push_back(entry.name);
    // The comparison is ordered: the archive must hold its entries in the same order in which the
    // file list names them.
    EXPECT_EQ(entries, records[1].resources);
    EXPECT_EQ(entries, (std::vector<std::string>{"assets/gamelogic/res/config/mapdatas.bytes",
                                                 "assets/gamelogic/res/config/pb.bytes"}));

    // The manifest is packed like any other bundle: an archive, here with a single entry whose
    // bytes are the manifest text.
    const std::vector<ZipEntry> manifestBundle = ReadZip(ReadText(assets / "Android/Android"));
    ASSERT_EQ(manifestBundle.size(), 1u);
    EXPECT_EQ(manifestBundle[0].name, engine::BundleManifest::kEntryName);
    const engine::BundleManifest manifest = engine::BundleManifest::Parse(manifestBundle[0].bytes);
    // The manifest names the three content bundles but not the bundle it travels in.
    EXPECT_EQ(manifest.BundleNames(), (std::vector<std::string>{"config", "sounds", "ui"}));
    EXPECT_EQ(manifest.DirectDependencies("ui"), (std::vector<std::string>{"sounds"}));
}

// Packs one folder twice and a second folder once. The file list carries a hash of each bundle, so
// equal lists also stand for equal bundles.
TEST(Packer, TheSameSourcesGiveTheSameBytesAndARebuildTouchesNothing) {
    ContentFixture fixture;
    const fs::path assets = fixture.Pack();
    const std::string firstList = ReadText(assets / kRemoteFileListName);
    const auto firstTime = fs::last_write_time(assets / "Android/sounds");
    // Move the file's time back, so that a rewrite, however quick, would show.
    const auto earlier = firstTime - std::chrono::hours(1);
    // If the second Pack wrote the file again, even with the same bytes, its time would jump to
    // the present and no longer equal this one.
    fs::last_write_time(assets / "Android/sounds", earlier);

    fixture.Pack();
    EXPECT_EQ(ReadText(assets / kRemoteFileListName), firstList);
    EXPECT_EQ(fs::last_write_time(assets / "Android/sounds"), earlier);

    // An equal list from here shows that neither the folder's path nor the moment of packing gets
    // into the bytes.
    ContentFixture other;  // another folder, packed from the same sources
    EXPECT_EQ(ReadText(other.Pack() / kRemoteFileListName), firstList);
}

// The ui bundle depends on sounds, yet its hash must stay, because a dependency is recorded by
// name and not by content. The manifest bundle keeps its hash for the same reason.
TEST(Packer, AChangedSourceChangesOnlyItsBundleAndItsHash) {
    ContentFixture fixture;
    const fs::path assets = fixture.Pack();
    const engine::FileList before = engine::FileList::ParseRemote(ReadText(assets / kRemoteFileListName));
    // The first list has to be read before this, since the next Pack replaces it on disk.
    fixture.AddSource("sounds/click.tone", "note 660 20 0.5\n");
    fixture.Pack();
    const engine::FileList after = engine::FileList::ParseRemote(ReadText(assets / kRemoteFileListName));
    EXPECT_NE(after.Find("sounds")->hashCode, before.Find("sounds")->hashCode);
    EXPECT_EQ(after.Find("ui")->hashCode, before.Find("ui")->hashCode);
    EXPECT_EQ(after.Find("Android")->hashCode, before.Find("Android")->hashCode);
}

TEST(Packer, ABundleLeavingTheListLeavesTheAssetsFolder) {
    ContentFixture fixture;
    const fs::path assets = fixture.Pack();
    ASSERT_TRUE(fs::exists(assets / "Android/ui"));
    // Cuts the list from the ui bundle's line to its end, so whatever stood below that line would
    // go as well.
    fixture.bundleList = fixture.bundleList.substr(0, fixture.bundleList.find("bundle ui"));
    fixture.Pack();
    // The earlier Pack left this file behind, so the packer must delete it and not merely stop
    // listing it.
    EXPECT_FALSE(fs::exists(assets / "Android/ui"));
    EXPECT_TRUE(fs::exists(assets / "Android/sounds"));
    EXPECT_EQ(engine::FileList::ParseRemote(ReadText(assets / kRemoteFileListName)).Find("ui"), nullptr);
}

TEST(Packer, AMissingSourceFailsNamingTheListLine) {
    ContentFixture fixture;
    fixture.bundleList += "assets/gamelogic/res/prefab/ui/more.json ui/more.json\n";
    try {
        fixture.Pack();
        FAIL() << "packed without the source";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("bundles.txt:8"), std::string::npos) << error.what();
    }
}

// A sprite set as tools/atlaspack leaves it: a 4x2 picture, red on the left, blue on the right.
void AddSpriteSet(ContentFixture& fixture, const std::string& json) {
    // The rectangle starts at x 2 and is 2 wide, so it paints columns 2 and 3 blue over the red
    // fill and leaves columns 0 and 1 red.
    fixture.AddSource("image/IconAtlas.png",
                      RenderSprite("size 4 2\nfill #ff0000ff\nrect 2 0 2 2 #0000ffff\n", "s"));
    // The JSON is stored as given, so a test can pass a set that the packer must refuse.
    fixture.AddSource("image/IconAtlas.json", json);
    fixture.bundleList += "bundle image\nassets/gamelogic/res/image/iconatlas.asset image/IconAtlas.json\n";
}

// Sprite "11" is the red left half and "12" the blue right half.
constexpr const char* kIconAtlas = R"({"texture": "IconAtlas.png", "sprites": [
    {"name": "11", "x": 0, "y": 0, "w": 2, "h": 2}, {"name": "12", "x": 2, "y": 0, "w": 2, "h": 2}]})";

TEST(Packer, ASpriteSetGoesInWithItsPictureAndTheGameLoadsIt) {
    ContentFixture fixture;
    AddSpriteSet(fixture, kIconAtlas);
    const fs::path assets = fixture.Pack();
    const engine::FileList list = engine::FileList::ParseRemote(ReadText(assets / kRemoteFileListName));
    ASSERT_NE(list.Find("image"), nullptr);
    // One listed entry yields two resources. The picture is found through the set's "texture"
    // field and goes in beside the set, its name turned to lower case.
    EXPECT_EQ(list.Find("image")->resources,
              (std::vector<std::string>{"assets/gamelogic/res/image/iconatlas.asset",
                                        "assets/gamelogic/res/image/iconatlas.png"}));

    // The game reads bundles from its data folder; the packed folder serves as one.
    engine::Directories::Configure(assets.string(), assets.string());
    // The loader's state is shared by the whole process, so it is emptied before this folder's
    // list is installed.
    GameLib::Assets::AssetBundleLoader::Clear();
    GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(list);
    // The capital A differs from the packed name iconatlas.asset on purpose or not, the lookup
    // must find it regardless of case.
    const auto atlas = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
        nullptr, "assets/gamelogic/res/image/iconAtlas.asset");
    // Clearing before the assertions means that a failed ASSERT, which leaves the test at once,
    // cannot pass this folder's bundles on to the next test. The atlas has to stay usable without
    // the loader.
    GameLib::Assets::AssetBundleLoader::Clear();
    ASSERT_EQ(atlas->len(), 2);
    const auto blue = atlas->getSpriteByName("12");
    ASSERT_NE(blue, nullptr);
    // Both sprites share one texture, and rect() says where each lies in it. For "12" x is 2, so
    // this reads pixel (2, 0), the first blue column.
    EXPECT_EQ(blue->texture()->GetPixel32(static_cast<int>(blue->rect().x), 0),
              engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(atlas->getSpriteByName("11")->texture()->GetPixel32(0, 1), engine::Color32(255, 0, 0, 255));
}

TEST(Packer, ASpriteSetThatCannotBeDrawnFailsNamingTheListLine) {
    // Each set has one fault and a piece of the message it must cause. In the first, x 3 plus
    // width 2 reaches column 5 of a picture only 4 wide.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"texture": "IconAtlas.png", "sprites": [{"name": "11", "x": 3, "y": 0, "w": 2, "h": 2}]})",
         "places the sprite \"11\" outside its 4x2 picture"},
        {R"({"texture": "Missing.png", "sprites": []})", "'Missing.png', which cannot be read"},
        {R"({"texture": "../IconAtlas.png", "sprites": []})", "must be a plain file name"},
        {R"({"sprites": []})", "names no picture"},
        {R"({"texture": "IconAtlas.png", "sprites": [{"x": 0, "y": 0, "w": 1, "h": 1}]})", "without a name"},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        ContentFixture fixture;
        AddSpriteSet(fixture, json);
        try {
            fixture.Pack();
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "packed";
        } catch (const PackError& error) {
            EXPECT_NE(std::string(error.what()).find("bundles.txt:9"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
    // The picture's resource path is taken by another entry.
    ContentFixture fixture;
    AddSpriteSet(fixture, kIconAtlas);
    // The set already brings its picture in under this path, so listing the same path again is a
    // clash even though both mean the same file.
    fixture.bundleList += "assets/gamelogic/res/image/iconatlas.png image/IconAtlas.png\n";
    EXPECT_THROW(fixture.Pack(), PackError);
}

// Reads size bytes, at most 4, as a little-endian number, starting from the last and most
// significant. The rate 8000 is stored as 40 1F 00 00 and builds up as 0, 0, 0x1F, 0x1F40. The
// cast keeps a byte of 0x80 or more from being sign-extended. The caller makes sure that the bytes
// exist.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(ToneSource, RendersAMonoPcmWaveOfTheNotesLength) {
    const std::string wav = RenderTone("rate 8000\nnote 440 100 0.5 square\nrest 50\n", "t.tone");
    // The header takes 44 bytes. This must be an ASSERT, since the checks below index into the
    // string.
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(wav, 22, 2), 1u);          // mono
    EXPECT_EQ(Little(wav, 24, 4), 8000u);       // rate
    // 100 ms of note and 50 ms of rest at 8000 samples a second make 1200 samples, or 2400 bytes.
    EXPECT_EQ(Little(wav, 40, 4), 2u * 1200u);  // 150 ms of 16-bit samples
    EXPECT_EQ(wav.size(), 44u + 2u * 1200u);
    // Rendering must be repeatable, or a rebuild from unchanged sources would give a sound bundle
    // new bytes.
    EXPECT_EQ(RenderTone("rate 8000\nnote 440 100 0.5 square\nrest 50\n", "t.tone"), wav);
}

TEST(ToneSource, RefusesWhatItCannotPlay) {
    // In order: no text, a note with fields missing, a number out of range, an unknown wave shape,
    // an unknown word, and a rate set after a note has been given.
    for (const char* text : {"", "note 440\n", "note 440 100 2\n", "note 440 100 0.5 organ\n", "hum 3\n",
                             "note 440 100 0.5\nrate 8000\n"})
        EXPECT_THROW(RenderTone(text, "t.tone"), PackError) << text;
}

TEST(SpriteSource, PaintsShapesInOrder) {
    const std::string png = RenderSprite(
        "size 8 4\nfill #102030ff\nrect 0 0 2 2 #ff0000ff\ncircle 6 2 1 #00ff00ff\n", "s.sprite");
    // The stream reads straight from the string's memory, so png has to outlive it. The 1 passed
    // to IMG_Load_RW makes that call close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which lets the
    // test read them one by one. The loaded surface is freed before the next ASSERT can leave the
    // test.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 8);
    EXPECT_EQ(surface->h, 4);
    const auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width times 4.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(1, 1), (std::vector<int>{255, 0, 0, 255}));
    // This pixel lies outside both shapes and so still shows the fill.
    EXPECT_EQ(pixel(3, 3), (std::vector<int>{0x10, 0x20, 0x30, 255}));
    // The middle of pixel (5, 1) is (5.5, 1.5), about 0.71 from the circle's centre (6, 2) and
    // within its radius of 1. Measured from the pixel's corner the distance would be 1.41, and the
    // pixel would be left out.
    EXPECT_EQ(pixel(5, 1), (std::vector<int>{0, 255, 0, 255}));
    SDL_FreeSurface(surface);
}

TEST(SpriteSource, RefusesWhatItCannotDraw) {
    // In order: no text, a fill before any size, a zero width, a colour that is not in # form, an
    // unknown shape, and a width over the limit.
    for (const char* text : {"", "fill #ffffffff\n", "size 0 4\n", "size 4 4\nfill red\n",
                             "size 4 4\nstar 1 1\n", "size 2000 4\n"})
        EXPECT_THROW(RenderSprite(text, "s.sprite"), PackError) << text;
}

TEST(ZipBundle, BytesThatAreNoArchiveAreRefused) {
    // The text begins with the signature of a zip entry, so the signature alone must not be
    // enough.
    EXPECT_THROW(ReadZip("PK\x03\x04 not really"), PackError);
    // No bytes at all is an error too, not an archive without entries.
    EXPECT_THROW(ReadZip(""), PackError);
}

}  // namespace
}  // namespace ContentPack
