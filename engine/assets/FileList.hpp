#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A file list that cannot be read: the message names the line and what is wrong with it.
class FileListError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a bundle file list: which bundle, where its file lies relative to the content
// root (the same relative path on the server and on the device; it may contain "/"), the hash
// of that file as text (the build writes the SHA-256 of the bundle file in lower-case hex),
// and the lower-cased asset paths the bundle holds, in file order.
//
// Line format: "name,path,hashCode[,resource...]". Fields are separated by "," with no
// escaping and trimmed of blanks, tabs and carriage returns.
struct FileListRecord {
    std::string name;
    std::string path;
    std::string hashCode;
    std::vector<std::string> resources;

    // Reads one line that is not skipped (see FileList::IsSkipped). Fewer than three fields
    // throw FileListError. A single empty field after the last resource is dropped, so the
    // trailing "," that ToLine writes for a bundle without resources reads back as no
    // resources; otherwise such an entry would never compare equal to its own server line.
    static FileListRecord Parse(std::string_view line);

    // "name,path,hashCode," followed by the resources joined by ",": a record without
    // resources ends in ",". No line break. Every record Parse gives writes a line that Parse
    // reads back equal: a name beginning with "#" gets a leading blank, and a last resource
    // that is empty a second ",".
    std::string ToLine() const;

    // The update's test of "already current": name, path and hash equal, and the same NUMBER
    // of resources (their names are not compared).
    bool SameAs(const FileListRecord& other) const;

    bool operator==(const FileListRecord&) const = default;
};

// A whole file list (the server's remote list or the device's local list): records by name,
// enumerated in insertion order. A record removed and then added again takes the slot freed
// last, so a bundle replaced by a download keeps its line's position.
class FileList final {
public:
    // True for a line that is empty or whose first character is "#". The test is made before
    // trimming, so a line of blanks or a lone carriage return is not skipped (and is malformed).
    static bool IsSkipped(std::string_view line);

    // Text split at any usual line break ("\n", "\r\n", "\r"), for the content's other lists.
    static std::vector<std::string> SplitLines(std::string_view text);
    // How both file lists are split: at line feeds only; a carriage return before one is
    // trimmed with the last field, and one inside a field stays in it.
    static std::vector<std::string> SplitAtLineFeeds(std::string_view text);

    // True when a record's path may be joined to a local or remote root: not empty, relative,
    // and free of "..", backslashes and NUL characters.
    static bool IsSafePath(std::string_view path);

    // Adds one record per line that is not skipped. Local (stored) and remote lists are read
    // alike. A malformed line or a second line with a
    // name already read throws FileListError naming the line (1-based); the records read
    // before it stay.
    void Parse(const std::vector<std::string>& lines);
    static FileList ParseLocal(std::string_view text);
    static FileList ParseRemote(std::string_view text);

    // Every record's line followed by "\n", in list order.
    std::string ToText() const;

    const FileListRecord* Find(std::string_view name) const;
    // Throws FileListError when the name is already listed.
    void Add(FileListRecord record);
    // Replaces the record of the same name in place, or adds it.
    void Set(FileListRecord record);
    bool Remove(std::string_view name);
    void Clear();

    std::vector<FileListRecord> Records() const;
    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

private:
    std::vector<std::optional<FileListRecord>> slots_;
    std::vector<std::size_t> freeSlots_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
