/*
 * Reads, edits and writes bundle file lists. Text is split at line feeds, each line that is not
 * skipped becomes a FileListRecord, and ToText turns the records back into lines. FileList keeps
 * its records in slots, with an index from name to slot and a stack of emptied slots. Each index
 * entry must point to a filled slot and each emptied slot must be on the stack, so Add, Remove and
 * Clear update all three together.
 */
#include "engine/assets/FileList.hpp"

#include "engine/assets/CommaFields.hpp"

#include <string>
#include <utility>

namespace engine {
namespace {

// Keeps error messages readable: up to 80 bytes are shown whole, and a longer line is cut to its
// first 80 with "..." added.
std::string Shorten(std::string_view line) {
    constexpr std::size_t kShown = 80;
    if (line.size() <= kShown)
        return std::string(line);
    return std::string(line.substr(0, kShown)) + "...";
}

}  // namespace

FileListRecord FileListRecord::Parse(std::string_view line) {
    std::vector<std::string> fields = SplitCommaFields(line);
    if (fields.size() < 3)
        throw FileListError("a file-list line needs at least name, path and hash separated by ',': '" +
                            Shorten(line) + "'");
    // "a,b,h," splits into four fields and loses the empty last one, leaving no resources, while
    // "a,b,h,," keeps one empty resource. The size test protects the hash: "a,b," has three fields
    // and stays a record with an empty hash.
    if (fields.size() > 3 && fields.back().empty())
        fields.pop_back();
    FileListRecord record;
    record.name = std::move(fields[0]);
    record.path = std::move(fields[1]);
    record.hashCode = std::move(fields[2]);
    record.resources.assign(std::make_move_iterator(fields.begin() + 3),
                            std::make_move_iterator(fields.end()));
    return record;
}

std::string FileListRecord::ToLine() const {
    // A line beginning with "#" would be skipped as a comment; the blank is trimmed on reading.
    std::string line = name.starts_with('#') ? " " : "";
    line += name + "," + path + "," + hashCode + ",";
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (i > 0)
            line += ',';
        line += resources[i];
    }
    // The reader drops one empty field at the end, so an empty last resource needs a second.
    if (!resources.empty() && resources.back().empty())
        line += ',';
    return line;
}

bool FileListRecord::SameAs(const FileListRecord& other) const {
    return name == other.name && path == other.path && hashCode == other.hashCode &&
           resources.size() == other.resources.size();
}

bool FileList::IsSkipped(std::string_view line) {
    return line.empty() || line.front() == '#';
}

std::vector<std::string> FileList::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the line feed of a "\r\n" pair, which would otherwise count as a second break
        // and add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Like a text reader: a final line break ends the last line instead of starting an empty one.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Unlike SplitLines, a final line feed yields one more, empty line, and empty text yields a single
// empty line. Parse skips both.
std::vector<std::string> FileList::SplitAtLineFeeds(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, feed - start));
        start = feed + 1;
    }
}

bool FileList::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    // Matches two dots anywhere, not just as a whole path segment, so "a..b/c" is refused as well.
    if (path.find("..") != std::string_view::npos)
        return false;
    return path.find('\\') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

void FileList::Parse(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsSkipped(lines[i]))
            continue;
        try {
            FileListRecord record = FileListRecord::Parse(lines[i]);
            if (Find(record.name))
                throw FileListError("the bundle name '" + record.name + "' is listed twice");
            Add(std::move(record));
        } catch (const FileListError& error) {
            // Adds the position to errors from the record parser and from the duplicate test
            // alike. Skipped lines are counted too, so the number matches the line in the text.
            throw FileListError("file list, line " + std::to_string(i + 1) + ": " + error.what());
        }
    }
}

FileList FileList::ParseLocal(std::string_view text) {
    FileList list;
    // Split as the server's list is: a carriage return inside a name must not become a line
    // break once the name has been stored.
    list.Parse(SplitAtLineFeeds(text));
    return list;
}

FileList FileList::ParseRemote(std::string_view text) {
    FileList list;
    list.Parse(SplitAtLineFeeds(text));
    return list;
}

std::string FileList::ToText() const {
    std::string text;
    for (const auto& slot : slots_) {
        if (!slot)
            continue;
        text += slot->ToLine();
        text += '\n';
    }
    return text;
}

// The pointer leads into slots_, so it must not be kept across Add, Set, Remove or Clear: a
// growing vector moves the records, and the others replace or destroy them.
const FileListRecord* FileList::Find(std::string_view name) const {
    const auto found = index_.find(std::string(name));
    return found == index_.end() ? nullptr : &*slots_[found->second];
}

void FileList::Add(FileListRecord record) {
    if (index_.count(record.name))
        throw FileListError("the bundle name '" + record.name + "' is already in the file list");
    std::size_t slot = slots_.size();
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first. With A, B, C listed, removing B and then A makes
        // the next added record take A's place and the one after it B's.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slots_.emplace_back();
    }
    // The name has to be copied into the index before the record is moved away on the next line.
    index_.emplace(record.name, slot);
    slots_[slot] = std::move(record);
}

void FileList::Set(FileListRecord record) {
    const auto found = index_.find(record.name);
    if (found == index_.end()) {
        Add(std::move(record));
        return;
    }
    // The name is unchanged, so the index entry stays valid and the line keeps its position.
    slots_[found->second] = std::move(record);
}

bool FileList::Remove(std::string_view name) {
    const auto found = index_.find(std::string(name));
    if (found == index_.end())
        return false;
    // The slot is emptied instead of erased from the vector, since erasing would shift the later
    // records and make their index entries wrong. The slot number is saved before the index entry
    // that holds it goes away.
    slots_[found->second].reset();
    freeSlots_.push_back(found->second);
    index_.erase(found);
    return true;
}

void FileList::Clear() {
    slots_.clear();
    freeSlots_.clear();
    index_.clear();
}

// Returns copies, so the caller may change the list while going through them.
std::vector<FileListRecord> FileList::Records() const {
    std::vector<FileListRecord> records;
    records.reserve(index_.size());
    for (const auto& slot : slots_) {
        if (slot)
            records.push_back(*slot);
    }
    return records;
}

}  // namespace engine
