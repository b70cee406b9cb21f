#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A dependency manifest that cannot be read or written: the message says which line or bundle.
class BundleManifestError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which content bundles need which others loaded with them.
//
// The build writes it into the manifest bundle: the zip file "Android/Android" under the
// content root (listed in the file list under the name "Android" with no resources), whose
// one entry kEntryName holds this text, UTF-8:
//
//   wuxing-bundle-manifest 1
//   # comment lines and empty lines are skipped
//   <bundle name>[,<direct dependency name>...]
//
// One line per bundle of the build, bundles without dependencies included, in the file list's
// order. Fields are separated by "," and trimmed of blanks, tabs and carriage returns, as in
// the file list (names cannot contain ","). Only direct dependencies are written;
// AllDependencies derives the indirect ones.
class BundleManifest final {
public:
    static constexpr std::string_view kHeader = "wuxing-bundle-manifest 1";
    // The manifest bundle's one zip entry.
    static constexpr std::string_view kEntryName = "assetbundlemanifest";
    // The desktop build counts as the phone platform, whose bundle folder this is.
    static constexpr std::string_view kPlatformFolder = "Android";
    // "Android": the manifest bundle's name in the file list.
    static std::string ManifestBundleName() { return std::string(kPlatformFolder); }
    // "Android/Android": the manifest bundle's path relative to the content root.
    static std::string ManifestBundlePath();

    // Throws BundleManifestError for a missing or different header, an empty name, or a
    // bundle listed twice.
    static BundleManifest Parse(std::string_view text);
    std::string ToText() const;

    // Throws BundleManifestError for an empty name, a name with "," or a line break, or a
    // bundle already added.
    void Add(std::string name, std::vector<std::string> directDependencies);

    bool Contains(std::string_view name) const;
    // Bundle names in the order they were added.
    const std::vector<std::string>& BundleNames() const { return order_; }
    // Empty for a bundle the manifest does not know.
    const std::vector<std::string>& DirectDependencies(std::string_view name) const;
    // Every bundle `name` needs, directly or indirectly, each once and never `name` itself:
    // a depth-first walk of the direct lists in their order, each bundle before the ones it
    // brings in. Names the manifest does not list are returned too (the loader skips what the
    // file list does not know); cycles end the walk instead of looping.
    std::vector<std::string> AllDependencies(std::string_view name) const;

    // What the packer refuses to write: dependencies on unlisted bundles, on the bundle
    // itself, twice-named dependencies and cycles. One message per problem; empty when sound.
    std::vector<std::string> Problems() const;

private:
    std::vector<std::string> order_;
    std::unordered_map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace engine
