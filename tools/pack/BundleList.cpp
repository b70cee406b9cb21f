/*
 * Turns the text of a bundle list into bundle definitions, or throws PackError at the first fault
 * found. One pass over the lines builds the definitions, with each entry joining the bundle opened
 * last. A second pass runs once the lines are read: it refuses empty bundles, sorts the entries
 * and fills a BundleManifest, which is then asked about the dependencies as a whole. The helpers
 * judge single words; rules that span lines are kept in ParseBundleList.
 */
#include "tools/pack/BundleList.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"

namespace ContentPack {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Pack uses the name as a file path below the platform folder, so '/' may stand only between
// non-empty parts: "ui/icons" passes, while "/ui", "ui/" and "ui//icons" do not.
bool IsValidBundleName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' ||
        name.find("//") != std::string_view::npos)
        return false;
    if (name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return IsNameChar(c) || c == '/'; });
}

bool IsLowerCaseAssetPath(std::string_view path) {
    // rfind from position 0 can match only at the start. An empty path fails that test first, so
    // back() has a character to read.
    if (path.rfind("assets/", 0) != 0 || path.back() == '/' || !engine::FileList::IsSafePath(path))
        return false;
    return std::none_of(path.begin(), path.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || c == ',' || c == ' '; });
}

}  // namespace

std::vector<BundleDefinition> ParseBundleList(std::string_view text, std::string_view listName) {
    const std::vector<std::string> lines = engine::FileList::SplitLines(text);
    std::vector<BundleDefinition> bundles;
    std::map<std::string, std::string> ownerOfResource;
    const auto fail = [&](int line, const std::string& what) {
        // Throws, so code after a failed check is not reached and may rely on the check, as
        // words[1] does on the size test.
        throw PackError(std::string(listName) + ":" + std::to_string(line) + ": " + what);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::vector<std::string> words = Words(lines[i]);
        // Words yields no empty words, so front().front() exists. A '#' opens a comment only at
        // the start of a line: after an entry it counts as a further word and fails the two-word
        // test.
        if (words.empty() || words.front().front() == '#')
            continue;
        if (words.front() == "bundle") {
            if (words.size() < 2)
                fail(lineNumber, "'bundle' needs a name");
            BundleDefinition definition;
            definition.name = words[1];
            definition.line = lineNumber;
            if (!IsValidBundleName(definition.name))
                fail(lineNumber,
                     "the bundle name '" + definition.name +
                         "' must be lower case letters, digits, '_', '.', '-' and '/' between parts");
            if (definition.name == engine::BundleManifest::ManifestBundleName() || definition.name == "android")
                fail(lineNumber, "the name '" + definition.name + "' belongs to the manifest bundle");
            for (const BundleDefinition& other : bundles) {
                if (other.name == definition.name)
                    fail(lineNumber, "the bundle '" + definition.name + "' is already defined on line " +
                                         std::to_string(other.line));
            }
            if (words.size() > 2) {
                // 'bundle ui needs base fonts' gives five words, and the needs begin at index 3.
                // Exactly three words mean that nothing follows 'needs'.
                if (words[2] != "needs" || words.size() == 3)
                    fail(lineNumber, "write 'bundle <name> needs <bundle> ...' to name dependencies");
                definition.needs.assign(words.begin() + 3, words.end());
                for (const std::string& need : definition.needs) {
                    if (!IsValidBundleName(need))
                        fail(lineNumber, "the dependency name '" + need + "' is no valid bundle name");
                }
            }
            bundles.push_back(std::move(definition));
            continue;
        }
        if (bundles.empty())
            fail(lineNumber, "an entry before the first 'bundle' line");
        if (words.size() != 2)
            fail(lineNumber, "an entry is '<resource path> <source>'");
        BundleEntry entry{words[0], words[1], lineNumber};
        if (!IsLowerCaseAssetPath(entry.resource))
            fail(lineNumber,
                 "the resource path '" + entry.resource +
                     "' must begin with 'assets/' and be lower case, without ',', blanks or '..'");
        // emplace keeps an earlier owner and returns it, so the message can name that bundle. The
        // map spans the whole list, which also catches a repeat within one bundle.
        const auto [owner, added] = ownerOfResource.emplace(entry.resource, bundles.back().name);
        if (!added)
            fail(lineNumber,
                 "the resource '" + entry.resource + "' is already in the bundle '" + owner->second + "'");
        if (!engine::FileList::IsSafePath(entry.source))
            fail(lineNumber, "the source '" + entry.source + "' must be a relative path without '..'");
        bundles.back().entries.push_back(std::move(entry));
    }
    engine::BundleManifest manifest;
    for (BundleDefinition& definition : bundles) {
        // This can be known only now, because a bundle's entries come on the lines after its own.
        if (definition.entries.empty())
            fail(definition.line,
                 "the bundle '" + definition.name + "' has no entries; a bundle without resources is never loaded");
        // Resources are unique by now, so the sorted order does not depend on the order of the
        // list's lines.
        std::sort(definition.entries.begin(), definition.entries.end(),
                  [](const BundleEntry& a, const BundleEntry& b) { return a.resource < b.resource; });
        manifest.Add(definition.name, definition.needs);
    }
    if (const std::vector<std::string> problems = manifest.Problems(); !problems.empty())
        throw PackError(std::string(listName) + ": " + problems.front());
    return bundles;
}

}  // namespace ContentPack
