#pragma once

#include <optional>
#include <string>

#include "data/store/IEncoding.hpp"
#include "framework/data/IBaseData.hpp"

namespace GameLib::Data {

// A data store that keeps one record in one file, "<persistent data>/tmp/<file name>": it
// reads the file into the record when registered and rewrites the whole file on save.
//
// The file is always replaced atomically, so a crash during a save leaves the old save or the
// new one. A file that does not decode is moved aside as NAME.bad (the latest kept) and logged;
// the record keeps what was decoded soundly before the failure. The temporary files of saves
// interrupted by a kill or a crash are removed when the store starts.
class StorageData final : public IBaseData {
public:
    // The persistent-data directory is the host's (engine::Directories), taken at init.
    StorageData(std::string name, std::string fileName);
    // The persistent-data directory given, for tools and tests.
    StorageData(std::string name, std::string fileName, std::string persistentDataPath);

    // The record read and written; the creator owns it and keeps it alive while it is set.
    IEncoding* BinEncoding = nullptr;

    std::string getName() const override { return _name; }
    // Sets the path, creates the folder, removes the temporary files that interrupted saves of
    // this file left (NAME.tmp-XXXXXX, regular files only) and reads the file into BinEncoding
    // when there is one.
    // Failures to make the folder or to open and read the file reach the caller.
    void init() override;
    // Forgets the path and the record.
    void clear() override;
    // Encodes the record and replaces the file with it. A record that cannot be encoded leaves
    // the file as it was; every failure reaches the caller. Only after init.
    void save();

    // Keeps the file as it stands now beside it, under PATH + suffix, or when an earlier copy
    // holds that name, the first free PATH + suffix + ".~N~" (N = 2, 3, ...): no copy is ever
    // written over. Returns the copy's path. Only after init, with the file present; failures
    // reach the caller.
    std::string keepCopy(const std::string& suffix);

    // The file's full path; empty before init and after clear.
    const std::string& path() const { return _path; }

private:
    std::string FolderPath() const;

    std::string _name;
    std::string _fileName;
    std::string _path;
    std::optional<std::string> persistentDataPath_;
};

}  // namespace GameLib::Data
