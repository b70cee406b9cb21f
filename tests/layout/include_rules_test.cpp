// Every #include of the source tree follows the layer map of docs/architecture.md. The libraries
// export the repository root, so a header of a higher layer would compile anywhere; this test is
// what keeps the folders honest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A unit is a top folder, or a folder of engine/ (each is its own library). Each names the units
// it may include directly; what those may include is allowed too.
const std::map<std::string, std::set<std::string>>& LayerEdges() {
    static const std::map<std::string, std::set<std::string>> edges = {
        {"engine/math", {}},
        {"engine/core", {"engine/math"}},
        {"engine/assets", {"engine/core"}},
        {"engine/render", {"engine/core", "engine/assets"}},
        {"engine/input", {"engine/core"}},
        {"engine/physics", {"engine/render", "engine/input"}},
        {"engine/anim", {"engine/core", "engine/assets"}},
        {"engine/audio", {"engine/core"}},
        {"engine/text", {"engine/render"}},
        {"engine/ui", {"engine/render", "engine/input", "engine/physics", "engine/text"}},
        {"engine/platform", {"engine/render"}},
        {"engine/host", {"engine/render", "engine/input", "engine/physics", "engine/audio", "engine/ui"}},
        {"formats", {}},
        {"framework",
         {"formats", "engine/anim", "engine/audio", "engine/host", "engine/platform", "engine/ui"}},
        {"data", {"framework"}},
        // The game's three folders call each other, so they form one library.
        {"game", {"data", "units", "screens"}},
        {"units", {"data", "game", "screens"}},
        {"screens", {"data", "game", "units"}},
        {"startup", {"game"}},
        {"app", {"startup"}},
        // Tools, tests, benchmarks and fuzz targets stand on the whole game; nothing includes them.
        {"tools", {"app"}},
        {"tests", {"app", "tools"}},
        {"bench", {"app", "tests"}},
        {"fuzz", {"app"}},
    };
    return edges;
}

// Units reachable from `unit` through the edges, itself included.
std::set<std::string> Reachable(const std::string& unit) {
    std::set<std::string> seen;
    std::vector<std::string> todo{unit};
    while (!todo.empty()) {
        const std::string next = todo.back();
        todo.pop_back();
        if (!seen.insert(next).second)
            continue;
        const auto found = LayerEdges().find(next);
        if (found == LayerEdges().end())
            continue;
        todo.insert(todo.end(), found->second.begin(), found->second.end());
    }
    return seen;
}

// The unit of a root-relative path, or "" for a path outside every unit.
std::string UnitOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return "";
    const std::string top = path.substr(0, slash);
    if (top == "engine") {
        const auto second = path.find('/', slash + 1);
        if (second == std::string::npos)
            return "";
        return path.substr(0, second);
    }
    return LayerEdges().count(top) != 0 ? top : "";
}

struct IncludeLine {
    std::string file;  // root-relative
    int line = 0;
    std::string target;
};

bool IsSource(const fs::path& path) {
    const auto ext = path.extension();
    return ext == ".cpp" || ext == ".hpp" || ext == ".h";
}

std::vector<IncludeLine> ScanIncludes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<IncludeLine> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path()))
            continue;
        std::ifstream in(it->path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, include)) {
                found.push_back({fs::relative(it->path(), root).generic_string(), number, match[1]});
            }
        }
    }
    return found;
}

// The root-relative path an include names: the same folder first (a sibling header), else the
// root. Generated headers and anything outside the tree resolve to "".
std::string Resolve(const fs::path& root, const IncludeLine& include) {
    const fs::path sibling = (root / include.file).parent_path() / include.target;
    if (fs::exists(sibling))
        return fs::relative(fs::weakly_canonical(sibling), fs::weakly_canonical(root)).generic_string();
    if (fs::exists(root / include.target))
        return include.target;
    return "";
}

TEST(IncludeRules, EveryIncludeFollowsTheLayerMap) {
    const fs::path root = WX_SOURCE_ROOT;
    const auto includes = ScanIncludes(root);
    ASSERT_GT(includes.size(), 1000u) << "the scan found too few includes under " << root;
    std::vector<std::string> broken;
    for (const auto& include : includes) {
        const std::string from = UnitOf(include.file);
        const std::string to = UnitOf(Resolve(root, include));
        if (from.empty() || to.empty())
            continue;
        if (Reachable(from).count(to) == 0) {
            broken.push_back(include.file + ":" + std::to_string(include.line) + " (" + from +
                             ") includes \"" + include.target + "\" (" + to + ")");
        }
    }
    EXPECT_TRUE(broken.empty()) << "includes that point upward or sideways; move the code down or pass a "
                                   "callback or an interface instead:\n"
                                << [&] {
                                       std::string all;
                                       for (const auto& line : broken)
                                           all += "  " + line + "\n";
                                       return all;
                                   }();
}

TEST(IncludeRules, EverySourceFolderHasALayer) {
    const fs::path root = WX_SOURCE_ROOT;
    std::set<std::string> unplaced;
    for (const auto& include : ScanIncludes(root)) {
        if (UnitOf(include.file).empty())
            unplaced.insert(fs::path(include.file).parent_path().generic_string());
    }
    EXPECT_TRUE(unplaced.empty()) << "folders with sources but no place in the layer table, starting with "
                                  << (unplaced.empty() ? "" : *unplaced.begin());
}

TEST(IncludeRules, TheMapReadsDownward) {
    // Cases that must stay refused whatever the table grows into.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"engine/core", "engine/render"},
        {"engine", "framework"},
        {"formats", "framework"},
        {"framework", "data"},
        {"data", "game"},
        {"game", "startup"},
        {"startup", "app"},
        {"framework", "tests"},
        {"units", "tools"},
    };
    for (const auto& [from, to] : refused) {
        for (const auto& [unit, edges] : LayerEdges()) {
            if (unit != from && !unit.starts_with(from + "/"))
                continue;
            for (const auto& reached : Reachable(unit)) {
                EXPECT_FALSE(reached == to || reached.starts_with(to + "/"))
                    << unit << " reaches " << reached;
            }
        }
    }
}
}  // namespace
