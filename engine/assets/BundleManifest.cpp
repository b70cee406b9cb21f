/*
 * Reads, writes and checks a list of bundles and the bundles each one needs. Parse sends each line
 * through Add, which enforces the naming rules and keeps two containers in step: one holds the
 * order of the names, the other maps a name to its direct dependencies. Add accepts dependencies
 * that are not listed, so a manifest can be filled in any order. Problems is the separate pass
 * that looks for unknown names, repeats and cycles.
 */
#include "engine/assets/BundleManifest.hpp"

#include "engine/assets/CommaFields.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/assets/FileList.hpp"

namespace engine {
namespace {

// A comma or line break inside a name would split it in the text form, and surrounding blanks
// would be lost when Parse trims the line. Blanks inside a name are allowed.
bool IsValidName(std::string_view name) {
    return !name.empty() && name.find_first_of(",\r\n") == std::string_view::npos && TrimSpace(name) == name;
}

// Static, so that DirectDependencies can return a reference even for an unknown bundle.
const std::vector<std::string>& NoDependencies() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

// The folder name appears twice because the manifest's bundle is named after the folder that holds
// it.
std::string BundleManifest::ManifestBundlePath() {
    return std::string(kPlatformFolder) + "/" + std::string(kPlatformFolder);
}

BundleManifest BundleManifest::Parse(std::string_view text) {
    const std::vector<std::string> lines = FileList::SplitLines(text);
    if (lines.empty() || TrimSpace(lines.front()) != kHeader)
        throw BundleManifestError("a bundle manifest must begin with the line '" + std::string(kHeader) +
                                  "'");
    BundleManifest manifest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = TrimSpace(lines[i]);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields = SplitCommaFields(line);
        // The first field is the bundle and the rest are its dependencies, so the name is moved
        // out before its slot is erased.
        std::string name = std::move(fields.front());
        fields.erase(fields.begin());
        // A trailing "," names no dependency.
        if (!fields.empty() && fields.back().empty())
            fields.pop_back();
        try {
            if (std::find(fields.begin(), fields.end(), std::string()) != fields.end())
                throw BundleManifestError("an empty dependency name");
            manifest.Add(std::move(name), std::move(fields));
        } catch (const BundleManifestError& error) {
            throw BundleManifestError("bundle manifest, line " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    std::string text(kHeader);
    text += '\n';
    for (const std::string& name : order_) {
        text += name;
        // Add fills both containers together, so at() finds every name in order_. Bundle a with
        // dependencies b and c becomes the line "a,b,c".
        for (const std::string& dependency : dependencies_.at(name)) {
            text += ',';
            text += dependency;
        }
        text += '\n';
    }
    return text;
}

// All checks come before the first change, so a refused bundle leaves the manifest as it was.
void BundleManifest::Add(std::string name, std::vector<std::string> directDependencies) {
    if (!IsValidName(name))
        throw BundleManifestError("the bundle name '" + name +
                                  "' is empty or holds ',', a line break or surrounding blanks");
    for (const std::string& dependency : directDependencies) {
        if (!IsValidName(dependency))
            throw BundleManifestError("bundle '" + name +
                                      "' has a dependency name that is empty or holds ','");
    }
    if (dependencies_.count(name))
        throw BundleManifestError("the bundle '" + name + "' is listed twice");
    // Copied before the next line moves the name away.
    order_.push_back(name);
    dependencies_.emplace(std::move(name), std::move(directDependencies));
}

bool BundleManifest::Contains(std::string_view name) const {
    return dependencies_.count(std::string(name)) > 0;
}

// An unknown bundle gives an empty list, the same as one without dependencies; Contains tells them
// apart.
const std::vector<std::string>& BundleManifest::DirectDependencies(std::string_view name) const {
    const auto found = dependencies_.find(std::string(name));
    return found == dependencies_.end() ? NoDependencies() : found->second;
}

// Walks depth first and lists each bundle when it is first met. If a needs b and c, and b needs d,
// the result is b, d, c. This is not a load order, since b stands before the d it needs. Names
// that are not listed are included too.
std::vector<std::string> BundleManifest::AllDependencies(std::string_view name) const {
    std::vector<std::string> result;
    // Starting with the bundle itself keeps it out of its own result when a cycle leads back to
    // it.
    std::unordered_set<std::string> seen{std::string(name)};
    // An explicit stack keeps a deep chain of bundles from exhausting the call stack.
    struct Frame {
        const std::vector<std::string>* list;
        std::size_t next;
    };
    std::vector<Frame> stack{{&DirectDependencies(name), 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        const std::string& dependency = (*top.list)[top.next++];
        if (!seen.insert(dependency).second)
            continue;
        result.push_back(dependency);
        // The push may move the frames, so top must not be used after it. dependency stays valid
        // because it refers to the manifest's list, not to the stack.
        stack.push_back({&DirectDependencies(dependency), 0});
    }
    return result;
}

std::vector<std::string> BundleManifest::Problems() const {
    std::vector<std::string> problems;
    for (const std::string& name : order_) {
        const std::vector<std::string>& direct = dependencies_.at(name);
        for (std::size_t i = 0; i < direct.size(); ++i) {
            const std::string& dependency = direct[i];
            if (dependency == name)
                problems.push_back("bundle '" + name + "' depends on itself");
            else if (!Contains(dependency))
                problems.push_back("bundle '" + name + "' depends on '" + dependency +
                                   "', which is no bundle");
            // Searches only the entries before this one, so the first mention passes and each
            // later one is reported.
            if (std::find(direct.begin(), direct.begin() + static_cast<std::ptrdiff_t>(i), dependency) !=
                direct.begin() + static_cast<std::ptrdiff_t>(i))
                problems.push_back("bundle '" + name + "' names the dependency '" + dependency + "' twice");
        }
    }
    // A bundle lies on a cycle when something it needs names it back.
    for (const std::string& name : order_) {
        // With a needing b, b needing c and c needing a, the walk from a reaches c, which names a.
        // A bundle that only leads into a cycle is not reported, and a self-dependency appears
        // only in the check above.
        for (const std::string& dependency : AllDependencies(name)) {
            const std::vector<std::string>& back = DirectDependencies(dependency);
            if (std::find(back.begin(), back.end(), name) != back.end()) {
                problems.push_back("bundle '" + name + "' lies on a dependency cycle through '" + dependency +
                                   "'");
                // One report per bundle is enough, even if several cycles pass through it.
                break;
            }
        }
    }
    return problems;
}

}  // namespace engine
