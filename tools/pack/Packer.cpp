/*
 * Builds the content folder from a bundle list: Pack parses the list, turns each entry into
 * archive entries, writes one archive per bundle and records its hash. The manifest archive
 * follows, since it needs the dependencies of all bundles, then the file list, and last the
 * removal of files no bundle owns. Archives and the file list are first written beside their
 * target with ".new" added to the name, then moved over it only if the bytes differ. The set of
 * kept paths links the packing to the final removal, so every archive written must be entered
 * there.
 */
#include "tools/pack/Packer.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/assets/BundleManifest.hpp"
#include "tools/pack/BundleList.hpp"
#include "tools/pack/Sha256.hpp"
#include "tools/pack/SpriteSetSource.hpp"
#include "tools/pack/SpriteSource.hpp"
#include "tools/pack/ToneSource.hpp"
#include "tools/pack/ZipBundle.hpp"

namespace ContentPack {
namespace fs = std::filesystem;
namespace {

// The size test comes first because the unsigned subtraction would wrap round for a text shorter
// than the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A file that cannot be opened gives no value, while an empty file gives an empty string;
// ReplaceIfChanged relies on the difference.
std::optional<std::string> TryReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadFile(const fs::path& path, const std::string& why) {
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes)
        throw PackError("cannot read '" + path.string() + "' (" + why + ")");
    return *std::move(bytes);
}

// Replaces `path` by way of a file beside it, and only when the bytes differ, so an unchanged
// rebuild leaves every file (and its time stamp) as it was.
void ReplaceIfChanged(const fs::path& path, const fs::path& written) {
    // When `path` does not exist yet, its side has no value and differs from the bytes just
    // written, even from none, so a first pack goes on to the rename.
    if (TryReadFile(path) == TryReadFile(written)) {
        fs::remove(written);
        return;
    }
    fs::rename(written, path);
}

void WriteFileIfChanged(const fs::path& path, std::string_view bytes) {
    const fs::path temp = path.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // write may leave bytes in the stream's buffer; flushing here brings a full disk to light
        // before the old file is replaced. The block then closes the stream before the file is
        // compared and moved.
        if (!out.flush())
            throw PackError("cannot write '" + temp.string() + "'");
    }
    ReplaceIfChanged(path, temp);
}

// The archive entries one list entry becomes: one, or two for a sprite set (its picture).
std::vector<ZipEntry> EntriesOf(const BundleEntry& entry, const PackOptions& options,
                                const std::string& listName) {
    const std::string where = listName + ":" + std::to_string(entry.line);
    const bool generated = entry.source.rfind(kBuildSourcePrefix, 0) == 0;
    // "@build/ui/a.png" becomes "ui/a.png" in the generated folder; a source without the prefix is
    // looked up in the sources folder.
    const fs::path path = generated ? options.generated / entry.source.substr(kBuildSourcePrefix.size())
                                    : options.sources / entry.source;
    // Sprite sets branch off before the read below, because SpriteSetEntries opens the description
    // and its picture itself.
    if (EndsWith(entry.resource, ".asset")) {
        if (!EndsWith(entry.source, ".json"))
            throw PackError(where + ": a .asset resource is a sprite set, packed from its .json description");
        return SpriteSetEntries(entry.resource, path, where);
    }
    std::string bytes = ReadFile(path, "named on " + where);
    if (EndsWith(entry.source, ".tone")) {
        if (!EndsWith(entry.resource, ".wav"))
            throw PackError(where + ": a .tone source becomes a .wav resource");
        return {{entry.resource, RenderTone(bytes, path.string())}};
    }
    if (EndsWith(entry.source, ".sprite")) {
        if (!EndsWith(entry.resource, ".png"))
            throw PackError(where + ": a .sprite source becomes a .png resource");
        return {{entry.resource, RenderSprite(bytes, path.string())}};
    }
    // Sources of other kinds go into the archive byte for byte.
    return {{entry.resource, std::move(bytes)}};
}

// Packs one archive and returns the SHA-256 of the file as it now stands.
std::string PackArchive(const fs::path& path, const std::vector<ZipEntry>& entries) {
    // A bundle name may contain '/', so the archive can lie in a subfolder that does not exist
    // yet.
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".new";
    WriteZip(temp, entries);
    ReplaceIfChanged(path, temp);
    // Reading back from the final path gives the right hash whether the old file stayed or the new
    // one took its place.
    return Sha256Hex(ReadFile(path, "just packed"));
}

// `keep` must hold normalised paths, since the lookup compares them as paths: "./out/Android/ui"
// is found only as "out/Android/ui".
void RemoveStaleFiles(const fs::path& folder, const std::set<fs::path>& keep) {
    if (!fs::is_directory(folder))
        return;
    // Collected first and removed afterwards, so the folder does not change under the iterator.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && !keep.count(item.path().lexically_normal()))
            stale.push_back(item.path());
    }
    for (const fs::path& path : stale)
        fs::remove(path);
    // Folders emptied by that go too, deepest first.
    std::vector<fs::path> folders;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_directory())
            folders.push_back(item.path());
    }
    // The iterator lists a folder before its contents, so the reverse order reaches inner folders
    // first. Removing a folder that still holds files fails, and the error code takes that up
    // instead of an exception.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        std::error_code notEmpty;
        fs::remove(*it, notEmpty);
    }
}

}  // namespace

engine::FileList Pack(const PackOptions& options) {
    const std::string listName = options.list.string();
    const std::vector<BundleDefinition> bundles =
        ParseBundleList(ReadFile(options.list, "the bundle list"), listName);
    const std::string folder(engine::BundleManifest::kPlatformFolder);

    engine::BundleManifest manifest;
    std::vector<engine::FileListRecord> records;
    std::set<fs::path> keep;
    // Every resource with the list line that made it: a sprite set's picture must not take a
    // path that the list, or another set, gives to something else.
    std::map<std::string, int> lineOf;
    // Filled for the whole list before any packing, so a picture also clashes with a resource of a
    // later bundle.
    for (const BundleDefinition& definition : bundles)
        for (const BundleEntry& entry : definition.entries)
            lineOf.emplace(entry.resource, entry.line);
    for (const BundleDefinition& definition : bundles) {
        std::vector<ZipEntry> entries;
        engine::FileListRecord record{definition.name, folder + "/" + definition.name, {}, {}};
        for (const BundleEntry& entry : definition.entries) {
            for (ZipEntry& made : EntriesOf(entry, options, listName)) {
                if (made.name != entry.resource) {
                    const auto [other, added] = lineOf.emplace(made.name, entry.line);
                    if (!added)
                        throw PackError(listName + ":" + std::to_string(entry.line) +
                                        ": the sprite set's picture '" + made.name +
                                        "' is also the resource of line " + std::to_string(other->second));
                }
                entries.push_back(std::move(made));
            }
        }
        // Sorted again because a picture follows its description here but may belong before it:
        // "assets/ui/itematlas.png" sorts ahead of "assets/ui/items.asset".
        std::sort(entries.begin(), entries.end(),
                  [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
        for (const ZipEntry& entry : entries)
            record.resources.push_back(entry.name);
        const fs::path file = (options.out / record.path).lexically_normal();
        record.hashCode = PackArchive(file, entries);
        keep.insert(file);
        manifest.Add(definition.name, definition.needs);
        records.push_back(std::move(record));
    }

    const std::string manifestPath = engine::BundleManifest::ManifestBundlePath();
    const fs::path manifestFile = (options.out / manifestPath).lexically_normal();
    engine::FileList list;
    // The manifest archive is packed last but listed first, which is why the bundle records wait
    // in a vector until here.
    list.Add(
        {engine::BundleManifest::ManifestBundleName(),
         manifestPath,
         PackArchive(manifestFile, {{std::string(engine::BundleManifest::kEntryName), manifest.ToText()}}),
         {}});
    keep.insert(manifestFile);
    for (engine::FileListRecord& record : records)
        list.Add(std::move(record));

    // Written once every archive is in place, so a pack that throws earlier leaves the previous
    // list as it was.
    WriteFileIfChanged(options.out / kRemoteFileListName, list.ToText());
    // Dropped bundles go only after the new list has stopped naming them. The list itself lies
    // outside this folder.
    RemoveStaleFiles(options.out / folder, keep);
    return list;
}

}  // namespace ContentPack
