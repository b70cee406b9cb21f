#pragma once

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"
#include "framework/assets/Sha256.hpp"
#include "tests/support/TempDir.hpp"

namespace wx_test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Writes a zip archive with the given entries (name, bytes), as the content packer does.
inline void WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot create the zip " + path);
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffer at zip_close, so it must live until then: entries outlives it.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
        // A fixed time stamp: the same entries make the same bytes, so the same hash.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1'600'000'000, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write the zip " + path);
    }
}

// One bundle of a test content tree: its name, its relative path, its entries (resource path,
// bytes) and the names of the bundles it needs directly.
struct BundleSpec {
    std::string name;
    std::string path;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> dependencies;
};

// A packed content tree as the build writes it: one zip per bundle, the manifest bundle
// "Android/Android" and the file list with each bundle's SHA-256, all under one root.
class ContentTree final {
public:
    explicit ContentTree(std::string root) : root_(std::move(root)) {}

    ContentTree& Add(BundleSpec bundle) {
        bundles_.push_back(std::move(bundle));
        return *this;
    }
    BundleSpec& Bundle(const std::string& name) {
        for (auto& bundle : bundles_)
            if (bundle.name == name)
                return bundle;
        throw std::runtime_error("no bundle " + name);
    }

    // Writes every bundle and the manifest bundle; returns the file list.
    engine::FileList Write() const {
        engine::BundleManifest manifest;
        engine::FileList list;
        for (const auto& bundle : bundles_) {
            WriteZip(root_ + "/" + bundle.path, bundle.entries);
            manifest.Add(bundle.name, bundle.dependencies);
            engine::FileListRecord record;
            record.name = bundle.name;
            record.path = bundle.path;
            record.hashCode = HashOf(bundle.path);
            for (const auto& entry : bundle.entries)
                record.resources.push_back(entry.first);
            list.Add(std::move(record));
        }
        const std::string manifestPath = engine::BundleManifest::ManifestBundlePath();
        WriteZip(root_ + "/" + manifestPath,
                 {{std::string(engine::BundleManifest::kEntryName), manifest.ToText()}});
        engine::FileListRecord record;
        record.name = engine::BundleManifest::ManifestBundleName();
        record.path = manifestPath;
        record.hashCode = HashOf(manifestPath);
        list.Add(std::move(record));
        return list;
    }

    // Writes everything and the server's list file under the root.
    engine::FileList Publish(const std::string& listName = "remoteFileListConfig.bytes") const {
        engine::FileList list = Write();
        WriteFile(root_ + "/" + listName, list.ToText());
        return list;
    }

    std::string HashOf(const std::string& relativePath) const {
        return GameLib::Assets::Sha256::Hex(ReadFile(root_ + "/" + relativePath));
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::vector<BundleSpec> bundles_;
};

}  // namespace wx_test
