/*
 * Turns a packed assets directory into a ContentIndex and gathers structural faults as sentences
 * instead of stopping at the first. LoadContent reads the default configuration, then the file
 * list, then the bundles in the list's order, and last the manifest, which it compares with the
 * list. Without a file list that parses there is nothing to walk, so the index comes back with at
 * most the default configuration. The resource bytes gathered on the way are what Find hands to
 * the content checks.
 */
#include "tests/content/ContentIndex.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "tools/pack/BundleList.hpp"
#include "tools/pack/Sha256.hpp"
#include "tools/pack/ZipBundle.hpp"

namespace ContentCheck {
namespace {

// std::tolower is undefined for negative values other than EOF, so the lambda takes unsigned char;
// a plain char can be negative for bytes outside ASCII.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The result is a view into the caller's text and must not outlive it. For " a " the first and
// last kept positions are both 1, so the length is 1 - 1 + 1 = 1; text of spaces alone gives an
// empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Binary mode keeps the bytes exactly as stored, which the hash comparison needs. A file that
// cannot be opened gives nullopt, while an empty file gives an empty string, so callers can tell
// the two apart.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void LoadManifest(const std::filesystem::path& assetsDir, ContentIndex& index, Problems& problems) {
    const std::string name = engine::BundleManifest::ManifestBundleName();
    const std::string path = engine::BundleManifest::ManifestBundlePath();
    const engine::FileListRecord* record = index.fileList.Find(name);
    if (!record) {
        problems.push_back("the file list has no manifest bundle '" + name +
                           "'; the game's update cannot complete");
        return;
    }
    // A wrong path is reported but does not end the check: the archive is still read from the
    // fixed path that the loader uses, not from the listed one.
    if (record->path != path)
        problems.push_back("the manifest bundle is listed at '" + record->path + "'; the loader reads '" +
                           path + "'");
    if (!record->resources.empty())
        problems.push_back("the manifest bundle must list no resources");
    const std::optional<std::string> bytes = ReadFile(assetsDir / path);
    if (!bytes)
        return;  // reported with the bundle files
    // Reading the archive and parsing the manifest share one handler, so an exception from either
    // becomes a single problem and the comparison of names below is skipped.
    try {
        bool found = false;
        for (const ContentPack::ZipEntry& entry : ContentPack::ReadZip(*bytes)) {
            if (entry.name == engine::BundleManifest::kEntryName) {
                index.manifest = engine::BundleManifest::Parse(entry.bytes);
                for (const std::string& problem : index.manifest.Problems())
                    problems.push_back("manifest: " + problem);
                found = true;
                break;
            }
        }
        if (!found)
            problems.push_back("the manifest bundle '" + path + "' has no entry '" +
                               std::string(engine::BundleManifest::kEntryName) + "'");
    } catch (const std::exception& error) {
        problems.push_back("manifest bundle '" + path + "': " + error.what());
        return;
    }
    // The names are compared in both directions, so a bundle known to one side alone is reported
    // whichever side that is. The manifest's own bundle is left out, since it does not name
    // itself.
    std::set<std::string> listed;
    for (const engine::FileListRecord& bundle : index.fileList.Records()) {
        if (bundle.name != name)
            listed.insert(bundle.name);
    }
    const std::set<std::string> known(index.manifest.BundleNames().begin(),
                                      index.manifest.BundleNames().end());
    for (const std::string& bundle : listed) {
        if (!known.count(bundle))
            problems.push_back("the manifest does not know the listed bundle '" + bundle + "'");
    }
    for (const std::string& bundle : known) {
        if (!listed.count(bundle))
            problems.push_back("the manifest names the bundle '" + bundle + "', which the file list lacks");
    }
}

void LoadBundle(const std::filesystem::path& assetsDir, const engine::FileListRecord& record,
                ContentIndex& index, Problems& problems) {
    const std::string where = "bundle '" + record.name + "' (" + record.path + ")";
    // The path comes from the file list and is joined to the assets directory, so it is checked
    // before any file is opened; one with ".." could lead outside that directory.
    if (!engine::FileList::IsSafePath(record.path)) {
        problems.push_back(where + ": the path must be relative, without '..', backslashes or NUL");
        return;
    }
    const std::optional<std::string> bytes = ReadFile(assetsDir / record.path);
    if (!bytes) {
        problems.push_back(where + ": the file is missing");
        return;
    }
    // A wrong hash does not end the check. The archive may still be readable, and its other faults
    // are then reported in the same run.
    if (ContentPack::Sha256Hex(*bytes) != record.hashCode)
        problems.push_back(where + ": its SHA-256 differs from the file list's hash '" + record.hashCode +
                           "'");
    std::vector<ContentPack::ZipEntry> entries;
    try {
        entries = ContentPack::ReadZip(*bytes);
    } catch (const std::exception& error) {
        problems.push_back(where + ": " + error.what());
        return;
    }
    // The manifest bundle gets the path, hash and archive checks above, but it lists no resources,
    // so the comparison below would reject it.
    if (record.name == engine::BundleManifest::ManifestBundleName())
        return;
    if (record.resources.empty())
        problems.push_back(where + ": lists no resources, so the loader never loads it");
    std::vector<std::string> names;
    for (const ContentPack::ZipEntry& entry : entries)
        names.push_back(entry.name);
    // Vectors are compared element by element, so the order of the entries counts as well as their
    // names.
    if (names != record.resources)
        problems.push_back(where + ": its archive entries differ from the resources the file list names");
    for (ContentPack::ZipEntry& entry : entries) {
        if (entry.name != Lower(entry.name))
            problems.push_back(where + ": the resource '" + entry.name +
                               "' is not lower case; the loader looks paths up lower-cased");
        // The first bundle in file-list order owns a path. A later copy is reported with that
        // owner's name and its bytes are dropped; a path repeated within one archive is caught the
        // same way.
        const auto [owner, added] = index.bundleOfResource.emplace(entry.name, record.name);
        if (!added) {
            problems.push_back(where + ": the resource '" + entry.name + "' is also in the bundle '" +
                               owner->second + "'");
            continue;
        }
        // The bytes are stored under the entry's own spelling. Find lower-cases what it is asked
        // for, so an entry with capitals is stored but cannot be found.
        index.resourceBytes.emplace(entry.name, std::move(entry.bytes));
    }
}

}  // namespace

const std::string* ContentIndex::Find(std::string_view assetPath) const {
    const auto found = resourceBytes.find(Lower(assetPath));
    return found == resourceBytes.end() ? nullptr : &found->second;
}

std::map<std::string, std::string> ParseDefaultConfig(std::string_view text) {
    std::map<std::string, std::string> values;
    for (const std::string& line : engine::FileList::SplitAtLineFeeds(text)) {
        // Only a "#" in the very first column marks a comment, because the line is tested before
        // trimming: " #e=5" sets the key "#e" to "5".
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.find('=', equals + 1) != std::string::npos)
            continue;
        // Assignment, not insertion, makes the last occurrence win. An empty key or value is kept:
        // "=c" stores "c" under the empty key.
        values[std::string(Trim(std::string_view(line).substr(0, equals)))] =
            std::string(Trim(std::string_view(line).substr(equals + 1)));
    }
    return values;
}

ContentIndex LoadContent(const std::filesystem::path& assetsDir, Problems& problems) {
    ContentIndex index;
    if (const std::optional<std::string> text = ReadFile(assetsDir / "defaultConfig.bytes")) {
        index.hasDefaultConfig = true;
        index.defaultConfig = ParseDefaultConfig(*text);
    } else {
        problems.push_back("'defaultConfig.bytes' is missing from " + assetsDir.string());
    }
    const std::optional<std::string> list = ReadFile(assetsDir / "remoteFileListConfig.bytes");
    if (!list) {
        problems.push_back("'remoteFileListConfig.bytes' is missing from " + assetsDir.string());
        return index;
    }
    try {
        index.fileList = engine::FileList::ParseRemote(*list);
    } catch (const engine::FileListError& error) {
        problems.push_back(std::string("remoteFileListConfig.bytes: ") + error.what());
        return index;
    }
    // LoadBundle adds resources to the index, so the order of the records decides which bundle
    // owns a repeated path.
    for (const engine::FileListRecord& record : index.fileList.Records())
        LoadBundle(assetsDir, record, index, problems);
    LoadManifest(assetsDir, index, problems);
    return index;
}

}  // namespace ContentCheck
