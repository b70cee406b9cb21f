/*
 * Checks how a resource path becomes a decoded asset and how long the bundle behind it stays
 * loaded. The fixture stores a small content tree in a temporary data folder and hands its list to
 * the loader, so tests start with the path maps built and no bundle in memory. They then load by
 * path, record owners, sweep with clearCache() and read the outcome through IsLoaded, UserCount
 * and LoadedBundlePaths. The loader's state is static and outlives each fixture, so it is cleared
 * before and after every test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/assets/TextAsset.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace wx_test {
namespace {

using GameLib::Assets::AssetBundleLoader;
using GameLib::Assets::AssetDecoders;
using GameLib::Assets::AssetLoadError;
using GameLib::Assets::AssetSource;
using GameLib::Assets::TextAsset;

// Draws an opaque red pixel at (0,0) and a half-transparent blue one at (1,0), so swapped columns
// or a lost alpha channel would show when tests read them back. The picture goes through a file
// because SavePNG writes one; a second call overwrites the same name. EXPECT_TRUE is used because
// ASSERT_ macros cannot stand in a function that returns a value.
std::string PngBytes(const TempDir& dir) {
    engine::Texture2D image(2, 1);
    image.SetPixel32(0, 0, engine::Color32(255, 0, 0, 255));
    image.SetPixel32(1, 0, engine::Color32(0, 0, 255, 128));
    const std::string path = dir / "image.png";
    EXPECT_TRUE(image.SavePNG(path));
    return ReadFile(path);
}

// A 16-bit mono WAVE of `frames` silent frames at 8000 Hz.
std::string WavBytes(std::uint32_t frames) {
    // Picks the bytes out by shifting, lowest first, as RIFF requires whatever the host's byte
    // order: 8000 is 0x1F40 and becomes 40 1F 00 00. The braces build the string from a list of
    // chars, so zero bytes are kept.
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    // Two bytes a frame: 16 bits, one channel. 800 frames make 1600 data bytes and a RIFF size of
    // 1636; the 36 covers "WAVE" (4), the whole fmt chunk (24) and the data chunk's header (8).
    const std::uint32_t dataBytes = frames * 2;
    return "RIFF" + u32(36 + dataBytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
           u32(16000) + u16(2) + u16(16) + "data" + u32(dataBytes) + std::string(dataBytes, '\0');
}

// A sprite set as tools/atlaspack writes it: the picture's name keeps its letter case.
constexpr const char* kIconAtlas = R"({"texture": "IconAtlas.png", "sprites": [
    {"name": "11", "x": 0, "y": 0, "w": 1, "h": 1}, {"name": "12", "x": 1, "y": 0, "w": 1, "h": 1}]})";

// Bundles stored under the data folder as the content update leaves them, with the loader's maps
// built from their list. "effects" needs "materials", which needs "shaders".
class LoaderTest : public ::testing::Test {
protected:
    // The order matters: the data folder is configured first, and the hand-over comes last because
    // it needs the manifest bundle that tree.Write() stores.
    void SetUp() override {
        engine::Directories::Configure(data.path(), {});
        AssetBundleLoader::Clear();
        // Two gaps are deliberate: no bundle is called "unlisted", and lost.asset names a picture
        // that its bundle does not hold.
        tree.Add({"effects",
                  "bundles/effects.ab",
                  {{"assets/gamelogic/res/effect/bolt.json", R"({"name": "Bolt"})"},
                   {"assets/gamelogic/res/effect/notes.txt", "plain text"}},
                  {"materials", "unlisted"}})
            .Add(
                {"materials", "bundles/materials.ab", {{"assets/gamelogic/res/mat/m.txt", "m"}}, {"shaders"}})
            .Add({"shaders", "bundles/shaders.ab", {{"assets/gamelogic/res/shader/s.txt", "s"}}, {}})
            .Add({"config", "config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}})
            .Add({"media",
                  "media.ab",
                  {{"assets/gamelogic/res/ui/icon.png", PngBytes(scratch)},
                   {"assets/gamelogic/res/sound/click.wav", WavBytes(800)}},
                  {}})
            .Add({"sprites",
                  "sprites.ab",
                  {{"assets/gamelogic/res/image/iconatlas.asset", kIconAtlas},
                   {"assets/gamelogic/res/image/iconatlas.png", PngBytes(scratch)},
                   {"assets/gamelogic/res/image/lost.asset", R"({"texture": "gone.png", "sprites": []})"}},
                  {}});
        // Kept in the fixture so that a test can edit it and hand it over again.
        list = tree.Write();
        AssetBundleLoader::convertResPathToAssetBundlePath(list);
    }
    void TearDown() override { AssetBundleLoader::Clear(); }

    // The object lives in the fixture's world, so it counts as a live user until the test destroys
    // it.
    engine::GameObject& Owner(const std::string& name) { return world.CreateGameObject(name); }

    // Members are built in declaration order: tree takes the path of data, and world takes clock,
    // so neither pair may be swapped.
    TempDir data{"wx-loader"};
    // Keeps the intermediate image.png out of the data folder, which should hold stored content
    // only.
    TempDir scratch{"wx-scratch"};
    ContentTree tree{data.path()};
    engine::FileList list;
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(LoaderTest, AResourceIsFoundByItsLowerCasedPath) {
    auto text = AssetBundleLoader::Load<TextAsset>(nullptr, "Assets/GameLogic/Res/Config/PB.bytes");

    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "tables");
    // The asset bears the lower-cased path, not the spelling it was asked for by.
    EXPECT_EQ(text->name(), "assets/gamelogic/res/config/pb.bytes");
    // A load without an owner still leaves the bundle in memory; it goes at the next sweep.
    EXPECT_TRUE(AssetBundleLoader::IsLoaded("config.ab"));
}

TEST_F(LoaderTest, EachBuiltInKindIsDecodedFromItsEntry) {
    auto& owner = Owner("Screen");
    auto bolt =
        AssetBundleLoader::Load<engine::ObjectTemplate>(&owner, "assets/gamelogic/res/effect/bolt.json");
    auto icon = AssetBundleLoader::Load<engine::Texture2D>(&owner, "assets/gamelogic/res/ui/icon.png");
    auto click = AssetBundleLoader::Load<engine::AudioClip>(&owner, "assets/gamelogic/res/sound/click.wav");

    EXPECT_EQ(bolt->source()["name"], "Bolt");
    // Fatal on failure, since the pixel reads below need a second column.
    ASSERT_EQ(icon->width(), 2);
    EXPECT_EQ(icon->GetPixel32(0, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(icon->GetPixel32(1, 0), engine::Color32(0, 0, 255, 128));
    // 800 frames at 8000 Hz last 0.1 s.
    EXPECT_FLOAT_EQ(click->length(), 0.1f);
}

// The set names its picture "IconAtlas.png" while the bundle entry is "iconatlas.png", so the
// lookup has to fold the letter case as well as add the set's own folder.
TEST_F(LoaderTest, ASpriteSetComesWithThePictureItsBundleHoldsBesideIt) {
    auto& owner = Owner("Shop");
    auto atlas = AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
        &owner, "Assets/GameLogic/Res/Image/IconAtlas.asset");

    ASSERT_EQ(atlas->len(), 2);
    // Sprite "12" begins at x = 1, the blue pixel, so its rectangle and its picture can be checked
    // against each other.
    const auto blue = atlas->getSpriteByName("12");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->rect().x, 1.0f);
    EXPECT_EQ(blue->texture()->GetPixel32(1, 0), engine::Color32(0, 0, 255, 128));
    EXPECT_EQ(blue->texture(),
              AssetBundleLoader::Load<engine::Texture2D>(&owner, "assets/gamelogic/res/image/iconatlas.png"))
        << "the picture is the one the bundle hands out";
    EXPECT_EQ(AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
                  nullptr, "assets/gamelogic/res/image/iconatlas.asset"),
              atlas);

    // The message must hold the full path that was looked up: the folder of lost.asset joined with
    // its "gone.png".
    try {
        AssetBundleLoader::Load<GameLib::UI::TextureAtals>(&owner, "assets/gamelogic/res/image/lost.asset");
        FAIL() << "a sprite set without its picture loaded";
    } catch (const AssetLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("assets/gamelogic/res/image/gone.png"), std::string::npos)
            << e.what();
    }
}

TEST_F(LoaderTest, ALaterKindPlugsInWithItsOwnDecoder) {
    // Local to this test, so no built-in decoder can exist for it.
    struct Notes {
        std::string firstWord;
    };
    AssetDecoders::Register<Notes>([](const AssetSource& source) {
        const std::string_view text = source.text();
        // In "plain text" the space is at index 5, which leaves "plain". Without a space, find()
        // gives npos and substr takes the whole text.
        return std::make_shared<Notes>(Notes{std::string(text.substr(0, text.find(' ')))});
    });

    auto notes = AssetBundleLoader::Load<Notes>(nullptr, "assets/gamelogic/res/effect/notes.txt");

    EXPECT_EQ(notes->firstWord, "plain");
}

TEST_F(LoaderTest, WhatCannotBeHandedOutIsAnErrorNamingThePathNeverANone) {
    // Pairs the path that the message must contain with a load that must throw. The loads run only
    // in the loop below, after the edited list has been handed over.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"assets/gamelogic/res/nowhere.txt",
         [] { AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/nowhere.txt"); }},
        // Listed for the bundle, but the bundle file lacks it.
        {"assets/gamelogic/res/config/extra.bytes",
         [] { AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/extra.bytes"); }},
        // Not of the kind asked for.
        {"assets/gamelogic/res/config/pb.bytes",
         [] { AssetBundleLoader::Load<engine::Texture2D>(nullptr, "assets/gamelogic/res/config/pb.bytes"); }},
        {"assets/gamelogic/res/effect/notes.txt",
         [] {
             // The entry exists and is readable, but its plain text is no template description.
             AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr,
                                                             "assets/gamelogic/res/effect/notes.txt");
         }},
    };
    // Works on a copy of the record, which takes effect only through Set(). The bundle file is not
    // rewritten, so the list promises an entry that config.ab lacks.
    auto config = *list.Find("config");
    config.resources.push_back("assets/gamelogic/res/config/extra.bytes");
    list.Set(config);
    // Without this second hand-over the extra path would simply be unknown, and the case would
    // repeat the first one.
    AssetBundleLoader::convertResPathToAssetBundlePath(list);

    for (const auto& [path, load] : cases) {
        SCOPED_TRACE(path);
        // Only AssetLoadError is caught: an exception of another type would leave the loop and
        // fail the test.
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const AssetLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoaderTest, AResourceNoBundleHoldsRecordsNoUser) {
    auto& owner = Owner("Owner");
    // Recording a user needs the path to lead to a bundle, just as loading does, so both calls
    // throw.
    EXPECT_THROW(AssetBundleLoader::setReferenceObject(&owner, "assets/none.json"), AssetLoadError);
    EXPECT_THROW(AssetBundleLoader::Load<TextAsset>(&owner, "assets/none.json"), AssetLoadError);
    EXPECT_TRUE(AssetBundleLoader::LoadedBundlePaths().empty());
}

TEST_F(LoaderTest, AFailedBundleLoadIsNotRememberedSoTheNextLoadReadsTheFileAgain) {
    // The good bytes are kept so that the same file can be put right later in the test.
    const std::string file = data / "config.ab";
    const std::string bytes = ReadFile(file);
    WriteFile(file, "damaged");
    auto& owner = Owner("Owner");

    EXPECT_THROW(AssetBundleLoader::Load<TextAsset>(&owner, "assets/gamelogic/res/config/pb.bytes"),
                 AssetLoadError);
    EXPECT_FALSE(AssetBundleLoader::IsLoaded("config.ab"));
    // An absent count differs from 0: absent means that no user list exists, 0 that it is empty.
    // The failed load must not leave its owner behind.
    EXPECT_FALSE(AssetBundleLoader::UserCount("config.ab").has_value());

    // There is no Clear() in between, so the second load succeeds only if the failure was not
    // cached.
    WriteFile(file, bytes);
    EXPECT_EQ(AssetBundleLoader::Load<TextAsset>(&owner, "assets/gamelogic/res/config/pb.bytes")->text(),
              "tables");
}

TEST_F(LoaderTest, DependenciesLoadWithTheirUserAndUnknownNamesAreSkipped) {
    auto& owner = Owner("Tower");
    engine::LogCapture log;

    // One load brings in three bundles: effects needs materials, which in turn needs shaders.
    AssetBundleLoader::Load<TextAsset>(&owner, "assets/gamelogic/res/effect/notes.txt");

    // The exact list also shows that "unlisted" left no entry behind.
    EXPECT_EQ(AssetBundleLoader::LoadedBundlePaths(),
              (std::vector<std::string>{"bundles/effects.ab", "bundles/materials.ab", "bundles/shaders.ab"}));
    // The owner is counted once in each bundle, shaders included, which it reaches only through
    // materials. That keeps dependencies in memory as long as their user.
    for (const char* path : {"bundles/effects.ab", "bundles/materials.ab", "bundles/shaders.ab"})
        EXPECT_EQ(AssetBundleLoader::UserCount(path), 1u) << path;
    // Each dependency name is logged, but a path line follows only where the name leads to a
    // bundle. That is how a skipped name can be told from a loaded one.
    EXPECT_TRUE(log.Contains("依赖：materials"));
    EXPECT_TRUE(log.Contains("依赖：shaders"));
    EXPECT_TRUE(log.Contains("依赖：unlisted"));
    EXPECT_TRUE(log.Contains("依赖路径:bundles/shaders.ab"));
    EXPECT_FALSE(log.Contains("依赖路径:unlisted"));
}

TEST_F(LoaderTest, ABundleIsReadOnceWhileLoadedAndOneLoadingHandsOutOneObject) {
    // Compared as a difference, so it does not matter where the counter stands when the test
    // begins.
    const std::size_t before = AssetBundleLoader::BundleFileLoads();
    auto first = AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    // Spelled with "ASSETS", so this also shows that both spellings share one cached object.
    auto second = AssetBundleLoader::Load<TextAsset>(nullptr, "ASSETS/gamelogic/res/config/pb.bytes");

    EXPECT_EQ(first, second);
    EXPECT_EQ(AssetBundleLoader::BundleFileLoads(), before + 1);
}

TEST_F(LoaderTest, ABundleWithNoUserIsUnloadedByTheSweepAndItsAssetsStayUsable) {
    auto text = AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    auto icon = AssetBundleLoader::Load<engine::Texture2D>(nullptr, "assets/gamelogic/res/ui/icon.png");
    // Loaded without an owner, the bundle has a user list that is present but empty. That makes it
    // due at the next sweep.
    EXPECT_EQ(AssetBundleLoader::UserCount("config.ab"), 0u);
    engine::LogCapture log;

    AssetBundleLoader::clearCache();

    EXPECT_TRUE(log.Contains("清理垃圾"));
    EXPECT_TRUE(log.Contains("清理：config.ab"));
    EXPECT_FALSE(AssetBundleLoader::IsLoaded("config.ab"));
    // The sweep drops the user list together with the bundle, so the count is absent again and not
    // 0.
    EXPECT_FALSE(AssetBundleLoader::UserCount("config.ab").has_value());
    // Shared ownership: the holder's asset outlives its bundle.
    EXPECT_EQ(text->text(), "tables");
    EXPECT_EQ(icon->GetPixel32(0, 0), engine::Color32(255, 0, 0, 255));
    // And a later load reads the bundle again, giving a new object.
    auto again = AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    // The old object is still held by text, so its address cannot be reused and the inequality
    // proves a new one.
    EXPECT_NE(again, text);
    EXPECT_EQ(again->text(), "tables");
}

TEST_F(LoaderTest, AnInstanceRecordedAfterItsTemplateKeepsTheBundleAndItsDependenciesUntilDestroyed) {
    // Loaded with no owner, so until the instance is recorded a sweep would take all three
    // bundles.
    auto bolt =
        AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, "assets/gamelogic/res/effect/bolt.json");
    engine::GameObject& instance = bolt->Instantiate(world);
    engine::LogCapture log;
    // The different letter case must still lead to the bundle of bolt.json. As that bundle is
    // loaded, the call also adds the instance to its dependencies, which the log lines below show.
    AssetBundleLoader::setReferenceObject(&instance, "assets/gamelogic/res/effect/BOLT.json");
    EXPECT_TRUE(log.Contains("补充依赖：materials"));
    EXPECT_TRUE(log.Contains("补充依赖路径:bundles/materials.ab"));

    AssetBundleLoader::clearCache();
    // Had the instance been recorded for effects alone, materials and shaders would have gone in
    // this sweep.
    EXPECT_EQ(AssetBundleLoader::LoadedBundlePaths().size(), 3u);

    // Destroyed at once, not at the end of a frame, as no frame is stepped before the sweep.
    world.DestroyImmediate(instance);
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::LoadedBundlePaths().empty());
}

TEST_F(LoaderTest, UsersAreCountedPerRegistrationAndTheBundleGoesWithTheLastLiveOne) {
    const std::string resource = "assets/gamelogic/res/config/pb.bytes";
    auto& twice = Owner("Twice");
    auto& other = Owner("Other");
    // This load is the first registration of "Twice" and the next line its second; with "Other"
    // that makes 3, since one object may be counted more than once.
    AssetBundleLoader::Load<TextAsset>(&twice, resource);
    AssetBundleLoader::setReferenceObject(&twice, resource);
    AssetBundleLoader::setReferenceObject(&other, resource);
    EXPECT_EQ(AssetBundleLoader::UserCount("config.ab"), 3u);

    AssetBundleLoader::clearCache();  // every user alive: nothing goes
    EXPECT_TRUE(AssetBundleLoader::IsLoaded("config.ab"));

    world.DestroyImmediate(twice);
    // The dead object's two registrations go together, taking the count from 3 to 1. The bundle
    // stays for "Other".
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::IsLoaded("config.ab"));
    EXPECT_EQ(AssetBundleLoader::UserCount("config.ab"), 1u);

    world.DestroyImmediate(other);
    AssetBundleLoader::clearCache();
    EXPECT_FALSE(AssetBundleLoader::IsLoaded("config.ab"));
}

TEST_F(LoaderTest, RecordingForABundleNotLoadedTouchesNoDependency) {
    auto& owner = Owner("Owner");
    AssetBundleLoader::setReferenceObject(&owner, "assets/gamelogic/res/effect/bolt.json");

    // Users can be recorded before their bundle is loaded: the count is 1 although nothing is in
    // memory.
    EXPECT_EQ(AssetBundleLoader::UserCount("bundles/effects.ab"), 1u);
    // Dependencies are left alone here, unlike in the case of an instance recorded while its
    // bundle is loaded.
    EXPECT_FALSE(AssetBundleLoader::UserCount("bundles/materials.ab").has_value());
    EXPECT_TRUE(AssetBundleLoader::LoadedBundlePaths().empty());
}

TEST_F(LoaderTest, RecordingNoOwnerIsLoggedAndLeavesAnEmptyUserList) {
    AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    engine::LogCapture log;

    AssetBundleLoader::setReferenceObject(nullptr, "assets/gamelogic/res/config/pb.bytes");

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The null owner is reported but not entered as a user, so the sweep below can still unload
    // the bundle.
    EXPECT_EQ(AssetBundleLoader::UserCount("config.ab"), 0u);
    AssetBundleLoader::clearCache();
    EXPECT_FALSE(AssetBundleLoader::IsLoaded("config.ab"));
}

TEST_F(LoaderTest, AMissingManifestBundleFailsTheHandOver) {
    // The manifest bundle that SetUp stored; the list still names it.
    std::filesystem::remove(data / "Android/Android");
    // Drops the maps SetUp built, so the hand-over below starts from nothing.
    AssetBundleLoader::Clear();

    EXPECT_THROW(AssetBundleLoader::convertResPathToAssetBundlePath(list), AssetLoadError);
}

}  // namespace
}  // namespace wx_test
