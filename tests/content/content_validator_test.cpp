// The content validator on the build's own packed assets: every name the code asks for
// resolves, and the tables keep their rules. A failure names the file, table or row to fix.
#include <gtest/gtest.h>

#include <string>

#include "tests/content/ContentChecks.hpp"
#include "tests/content/ContentIndex.hpp"

namespace ContentCheck {
namespace {

TEST(ContentValidator, TheBuiltContentResolvesEveryNameTheCodeUses) {
    const Problems problems = ValidateAssets(WX_CONTENT_ASSETS_DIR, CodeNames::FromCode());
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

TEST(ContentValidator, TheShippedConfigurationUpdatesFromTheAssetsDirectory) {
    Problems problems;
    const ContentIndex index = LoadContent(WX_CONTENT_ASSETS_DIR, problems);
    ASSERT_TRUE(index.hasDefaultConfig);
    EXPECT_EQ(index.defaultConfig.at("cdnPath"), "local");
}

TEST(ContentValidator, EveryBundleIsNamedInTheManifestWithItsDependencies) {
    Problems problems;
    const ContentIndex index = LoadContent(WX_CONTENT_ASSETS_DIR, problems);
    ASSERT_TRUE(index.manifest.Contains("test/chain"));
    EXPECT_EQ(index.manifest.AllDependencies("test/chain"),
              (std::vector<std::string>{"test/panel", "test/common"}));
    EXPECT_TRUE(index.fileList.Find("Android")->resources.empty());
}

}  // namespace
}  // namespace ContentCheck
