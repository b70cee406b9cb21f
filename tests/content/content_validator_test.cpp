// The content validator on the build's own packed assets: every name the code asks for
// resolves, and the tables keep their rules. A failure names the file, table or row to fix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/ObjectTemplate.hpp"
#include "game/GameComponents.hpp"
#include "tests/content/ContentChecks.hpp"
#include "tests/content/ContentIndex.hpp"

namespace ContentCheck {
namespace {

// Templates name the game's component types; the validator knows them as the game does.
class ContentValidator : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GameLogic::RegisterGameComponents(); }
};

TEST_F(ContentValidator, TheBuiltContentResolvesEveryNameTheCodeUses) {
    const Problems problems = ValidateAssets(WX_CONTENT_ASSETS_DIR, CodeNames::FromCode());
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

TEST_F(ContentValidator, TheShippedConfigurationUpdatesFromTheAssetsDirectory) {
    Problems problems;
    const ContentIndex index = LoadContent(WX_CONTENT_ASSETS_DIR, problems);
    ASSERT_TRUE(index.hasDefaultConfig);
    EXPECT_EQ(index.defaultConfig.at("cdnPath"), "local");
}

TEST_F(ContentValidator, EveryBundleIsNamedInTheManifestWithItsDependencies) {
    Problems problems;
    const ContentIndex index = LoadContent(WX_CONTENT_ASSETS_DIR, problems);
    ASSERT_TRUE(index.manifest.Contains("test/chain"));
    EXPECT_EQ(index.manifest.AllDependencies("test/chain"),
              (std::vector<std::string>{"test/panel", "test/common"}));
    EXPECT_TRUE(index.fileList.Find("Android")->resources.empty());
}

TEST_F(ContentValidator, TheFirstScenesFilesAreTemplatesTheGameCanBuild) {
    const std::filesystem::path folder = std::filesystem::path(WX_CONTENT_ASSETS_DIR) / "scenes" / "main";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NO_THROW(engine::ObjectTemplate::Parse(text.str(), entry.path().string())) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace ContentCheck
