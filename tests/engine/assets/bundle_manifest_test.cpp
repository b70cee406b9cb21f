/*
 * Checks the manifest that lists bundles and what they depend on, both as text and as a graph.
 * Manifests are built with Add or read with Parse, then queried for direct or transitive
 * dependencies. Bad names and malformed text are refused at once with an exception, whereas faults
 * in the graph, such as cycles, are accepted and reported later by Problems.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/BundleManifest.hpp"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// The shared base is reached by two paths, which is what shows whether a walk names it twice.
BundleManifest Diamond() {
    // top needs left and right; both need base; base needs nothing.
    BundleManifest manifest;
    manifest.Add("base", {});
    manifest.Add("left", {"base"});
    manifest.Add("right", {"base"});
    manifest.Add("top", {"left", "right"});
    return manifest;
}

TEST(BundleManifest, TextWrittenReadsBackEqual) {
    const BundleManifest manifest = Diamond();
    const std::string text = manifest.ToText();
    // After the header with its version comes one line per bundle, in the order they were added:
    // the name, then its direct dependencies, separated by commas.
    EXPECT_EQ(text, "wuxing-bundle-manifest 1\nbase\nleft,base\nright,base\ntop,left,right\n");
    const BundleManifest read = BundleManifest::Parse(text);
    EXPECT_EQ(read.BundleNames(), manifest.BundleNames());
    EXPECT_EQ(read.DirectDependencies("top"), (Strings{"left", "right"}));
}

TEST(BundleManifest, ReadsCommentsBlanksAndCarriageReturns) {
    const BundleManifest manifest =
        BundleManifest::Parse("wuxing-bundle-manifest 1\r\n# c\r\n\r\n ui , common \r\ncommon,\r\n");
    // Spaces around names are trimmed, and a single trailing comma, as in "common,", means no
    // dependencies.
    EXPECT_EQ(manifest.BundleNames(), (Strings{"ui", "common"}));
    EXPECT_EQ(manifest.DirectDependencies("ui"), (Strings{"common"}));
    EXPECT_TRUE(manifest.DirectDependencies("common").empty());
}

TEST(BundleManifest, AllDependenciesWalksDepthFirstAndNamesEachOnce) {
    const BundleManifest manifest = Diamond();
    // "base" comes before "right" because the walk finishes what "left" needs before it moves on,
    // and it is not named again under "right".
    EXPECT_EQ(manifest.AllDependencies("top"), (Strings{"left", "base", "right"}));
    EXPECT_EQ(manifest.AllDependencies("left"), (Strings{"base"}));
    EXPECT_TRUE(manifest.AllDependencies("base").empty());
    EXPECT_TRUE(manifest.AllDependencies("unknown").empty());
}

TEST(BundleManifest, AllDependenciesKeepsUnknownNamesAndEndsOnCycles) {
    BundleManifest manifest;
    manifest.Add("a", {"b", "ghost"});
    manifest.Add("b", {"a", "b"});
    // From "a" the walk reaches "b", which leads back to "a" and to itself. The starting bundle is
    // left out of its own list and "b" is already named, so only "ghost" is added, although no
    // such bundle exists.
    EXPECT_EQ(manifest.AllDependencies("a"), (Strings{"b", "ghost"}));
    EXPECT_EQ(manifest.AllDependencies("b"), (Strings{"a", "ghost"}));
}

TEST(BundleManifest, ALongChainNeedsNoDeepRecursion) {
    BundleManifest manifest;
    constexpr int kLength = 100000;
    for (int i = 0; i < kLength; ++i)
        manifest.Add("b" + std::to_string(i), {"b" + std::to_string(i + 1)});
    // The result holds b1 to b100000. The last one was never added as a bundle but is still named,
    // which makes the count equal to the length.
    EXPECT_EQ(manifest.AllDependencies("b0").size(), static_cast<std::size_t>(kLength));
}

TEST(BundleManifest, MalformedTextIsRefused) {
    // In order: no header, a bundle where the header belongs, another version, a bundle listed
    // twice, an empty dependency between commas and an empty bundle name.
    for (const char* text :
         {"", "ui\n", "wuxing-bundle-manifest 2\nui\n", "wuxing-bundle-manifest 1\nui\nui\n",
          "wuxing-bundle-manifest 1\nui,,common\n", "wuxing-bundle-manifest 1\n,common\n"})
        EXPECT_THROW(BundleManifest::Parse(text), BundleManifestError) << text;
}

TEST(BundleManifest, ProblemsNameWhatThePackerRefuses) {
    EXPECT_TRUE(Diamond().Problems().empty());
    BundleManifest manifest;
    manifest.Add("self", {"self"});
    manifest.Add("dangling", {"nothing"});
    manifest.Add("twice", {"self", "self"});
    manifest.Add("x", {"y"});
    manifest.Add("y", {"x"});
    const Strings problems = manifest.Problems();
    const auto mentions = [&](const std::string& part) {
        for (const std::string& problem : problems) {
            if (problem.find(part) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(mentions("bundle 'self' depends on itself"));
    EXPECT_TRUE(mentions("bundle 'dangling' depends on 'nothing', which is no bundle"));
    EXPECT_TRUE(mentions("bundle 'twice' names the dependency 'self' twice"));
    EXPECT_TRUE(mentions("bundle 'x' lies on a dependency cycle through 'y'"));
    EXPECT_TRUE(mentions("bundle 'y' lies on a dependency cycle through 'x'"));
    // The exact count means one report per faulty bundle: "self" is not reported again as a cycle,
    // and "twice" is not blamed for depending on it.
    EXPECT_EQ(problems.size(), 5u);
}

TEST(BundleManifest, NamesTheFileListCannotHoldAreRefused) {
    BundleManifest manifest;
    EXPECT_THROW(manifest.Add("", {}), BundleManifestError);
    EXPECT_THROW(manifest.Add("a,b", {}), BundleManifestError);
    EXPECT_THROW(manifest.Add("a", {"b,c"}), BundleManifestError);
    // This succeeds only because the refused Add of "a" above left nothing behind. The next one
    // fails as a duplicate.
    manifest.Add("a", {});
    EXPECT_THROW(manifest.Add("a", {}), BundleManifestError);
    EXPECT_EQ(BundleManifest::ManifestBundlePath(), "Android/Android");
}

}  // namespace
}  // namespace engine
