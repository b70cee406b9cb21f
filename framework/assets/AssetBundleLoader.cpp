/*
 * Turns resource names into decoded assets by way of bundle files, and unloads bundles that have
 * no users left. convertResPathToAssetBundlePath has to run first: it fills the name and path maps
 * and the dependency manifest that Load relies on. Load then finds the bundle, opens it and its
 * dependencies if needed, records the owner as a user of each, and decodes the entry once.
 * clearCache later drops users that no longer exist and the bundles left without any. All of this
 * works on one LoaderState without locks, so calls must not overlap between threads.
 */
#include "framework/assets/AssetBundleLoader.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/assets/BundleArchive.hpp"

namespace GameLib::Assets {
namespace {

// One opened bundle file and what has been decoded from it. Dropping it releases this cache's
// share of the assets, not the shares that others hold.
struct LoadedBundle {
    std::string path;
    std::unique_ptr<BundleArchive> archive;
    // Decoded assets by kind and resource, so one loading hands out one object per asset.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
};

// A bundle's users, in order of registration; one object may appear more than once.
struct UserList {
    std::string path;
    std::vector<engine::ObjectId> users;
};

struct LoaderState {
    std::unordered_map<std::string, std::unique_ptr<LoadedBundle>> loadedBundles;
    std::unordered_map<std::string, std::string> nameToPath;
    std::unordered_map<std::string, std::string> pathToName;
    // In order of creation: the sweep walks them in that order.
    std::vector<UserList> references;
    // Position in references for each path; it has to be rebuilt whenever a list is removed.
    std::unordered_map<std::string, std::size_t> referenceIndex;
    std::unordered_map<std::string, std::string> resourceToAssetBundlePath;
    std::vector<std::string> helpList;
    engine::BundleManifest manifest;
    std::size_t fileLoads = 0;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

// Changes only ASCII letters, whatever the locale: "Config/PB.bytes" becomes "config/pb.bytes",
// while the bytes of other UTF-8 characters stay as they are.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string OwnerText(const engine::Object* owner) {
    return owner ? owner->DebugName() : std::string();
}

// Adding a user: the list is made even when there is no user to add.
void AddUser(const std::string& path, const engine::Object* owner) {
    LoaderState& state = State();
    auto it = state.referenceIndex.find(path);
    std::size_t index;
    if (it == state.referenceIndex.end()) {
        index = state.references.size();
        state.references.push_back(UserList{path, {}});
        state.referenceIndex.emplace(path, index);
    } else {
        index = it->second;
    }
    // Ids rather than pointers are kept, so a destroyed owner leaves nothing dangling; clearCache
    // asks IsAlive about each id. Repeated loads by one owner add its id again.
    if (owner)
        state.references[index].users.push_back(owner->Id());
}

const std::string& BundlePathFor(const std::string& lowered, std::string_view asked) {
    const LoaderState& state = State();
    // The keys are the resource names as the file list's records spell them, so these lower-case
    // lookups match only records in lower case.
    auto it = state.resourceToAssetBundlePath.find(lowered);
    if (it == state.resourceToAssetBundlePath.end())
        throw AssetLoadError(fmt::format("no content bundle holds the resource '{}'", asked));
    return it->second;
}

std::unique_ptr<BundleArchive> OpenBundleFile(const std::string& path) {
    // Counted before the open, so failed attempts count too.
    ++State().fileLoads;
    return BundleArchive::Open(AssetBundleConst::getLocalPath(path));
}

// The loaded bundle for a path, reading its file when it is not loaded. A file that cannot be
// read throws and leaves nothing behind, so a later call tries the file again.
LoadedBundle& Ensure(const std::string& path, bool* loadedNow = nullptr) {
    LoaderState& state = State();
    auto it = state.loadedBundles.find(path);
    if (loadedNow)
        *loadedNow = it == state.loadedBundles.end();
    if (it != state.loadedBundles.end())
        return *it->second;
    auto bundle = std::make_unique<LoadedBundle>();
    bundle->path = path;
    bundle->archive = OpenBundleFile(path);
    // The entry is added only after the archive has opened. The returned reference stays valid
    // until a sweep or Clear drops the bundle.
    return *state.loadedBundles.emplace(path, std::move(bundle)).first->second;
}

const std::string& NameOf(const std::string& path) {
    static const std::string kNone;
    const LoaderState& state = State();
    auto it = state.pathToName.find(path);
    return it == state.pathToName.end() ? kNone : it->second;
}

// The asset of a kind that an entry of a loaded bundle gives, decoded once per loading. Its
// decoder may ask for other entries of the same bundle (a sprite set's picture).
std::shared_ptr<const void> AssetOf(LoadedBundle& bundle, const std::string& lowered, std::string_view asked,
                                    std::type_index type) {
    // The kind is part of the key because one entry may be asked for as different kinds, each with
    // its own object.
    auto key = std::make_pair(type, lowered);
    auto cached = bundle.assets.find(key);
    if (cached != bundle.assets.end())
        return cached->second;
    if (!bundle.archive->Contains(lowered))
        throw AssetLoadError(fmt::format("the content bundle '{}' does not hold the resource '{}'",
                                         bundle.path, std::string(asked)));
    const std::vector<std::uint8_t> bytes = bundle.archive->Read(lowered);
    // The callback lets a decoder fetch sibling entries through the same cache. It refers to the
    // bundle, so it must not be called after the bundle is unloaded. Sibling names are used as
    // given, without lower-casing.
    AssetSource source{lowered, bundle.path, bytes,
                       [&bundle](std::string_view sibling, std::type_index kind) {
                           return AssetOf(bundle, std::string(sibling), sibling, kind);
                       }};
    std::shared_ptr<const void> asset = AssetDecoders::DecodeErased(type, source);
    // Stored only after decoding succeeds, so a decoder that throws leaves no entry and the next
    // request decodes again.
    bundle.assets.emplace(std::move(key), asset);
    return asset;
}

}  // namespace

std::shared_ptr<const void> AssetBundleLoader::LoadErased(const engine::Object* owner,
                                                          std::string_view resource, std::type_index type) {
    LoaderState& state = State();
    const std::string lowered = ToLower(resource);
    const std::string path = BundlePathFor(lowered, resource);
    // A main bundle that cannot be opened throws before the owner is recorded. When a dependency
    // fails further down, the main bundle stays loaded with its user, and a sweep can drop it once
    // that user is gone.
    LoadedBundle& bundle = Ensure(path);
    AddUser(path, owner);

    for (const std::string& dependency : state.manifest.AllDependencies(NameOf(path))) {
        engine::Log::Debug("依赖：" + dependency);
        const std::string dependencyPath = getABPath(dependency);
        // No bundle path is known for that name; the dependency is passed over instead of failing
        // the load.
        if (dependencyPath.empty())
            continue;
        engine::Log::Debug("依赖路径:" + dependencyPath);
        bool loadedNow = false;
        Ensure(dependencyPath, &loadedNow);
        if (loadedNow)
            engine::Log::Debug(dependency + " 引用对象" + OwnerText(owner));
        AddUser(dependencyPath, owner);
    }

    // The bundle map may have grown while the dependencies loaded; the bundle itself has not moved.
    return AssetOf(bundle, lowered, resource, type);
}

void AssetBundleLoader::setReferenceObject(const engine::Object* owner, std::string_view resource) {
    LoaderState& state = State();
    const std::string lowered = ToLower(resource);
    if (owner == nullptr)
        engine::Log::Error("AssetBundleLoader::setReferenceObject: the owner parameter must not be empty");
    const std::string path = BundlePathFor(lowered, resource);
    AddUser(path, owner);
    // Nothing is opened here. While the bundle itself is not loaded, its dependencies get no user
    // from this call.
    if (!state.loadedBundles.contains(path))
        return;
    for (const std::string& dependency : state.manifest.AllDependencies(NameOf(path))) {
        engine::Log::Debug("补充依赖：" + dependency);
        const std::string dependencyPath = getABPath(dependency);
        if (dependencyPath.empty())
            continue;
        engine::Log::Debug("补充依赖路径:" + dependencyPath);
        if (state.loadedBundles.contains(dependencyPath))
            AddUser(dependencyPath, owner);
    }
}

void AssetBundleLoader::clearCache() {
    LoaderState& state = State();
    engine::Log::Debug("清理垃圾");
    state.helpList.clear();
    for (UserList& list : state.references) {
        auto& users = list.users;
        // Walks backwards so that erasing an id does not shift those still to be checked.
        for (std::size_t i = users.size(); i-- > 0;)
            if (!engine::Object::IsAlive(users[i]))
                users.erase(users.begin() + static_cast<std::ptrdiff_t>(i));
        // A bundle loaded without an owner has an empty list, so it goes at the next sweep unless
        // setReferenceObject records a living user first.
        if (users.empty()) {
            state.helpList.push_back(list.path);
            engine::Log::Debug("清理：" + list.path);
        }
    }
    if (state.helpList.empty())
        return;
    // A path may have a user list without being loaded, after setReferenceObject alone; erase then
    // does nothing.
    for (const std::string& path : state.helpList)
        state.loadedBundles.erase(path);  // the assets live on with whoever still holds them
    std::erase_if(state.references, [&](const UserList& list) {
        return std::find(state.helpList.begin(), state.helpList.end(), list.path) != state.helpList.end();
    });
    // Removing lists shifts the rest: with A, B and C in order and B dropped, C moves from index 2
    // to 1, so the old indexes would lead to the wrong list.
    state.referenceIndex.clear();
    for (std::size_t i = 0; i < state.references.size(); ++i)
        state.referenceIndex.emplace(state.references[i].path, i);
}

void AssetBundleLoader::convertResPathToAssetBundlePath(const engine::FileList& config) {
    LoaderState& state = State();
    // Entries are added or overwritten, not cleared, so those of an earlier list survive unless
    // Clear is called before.
    for (const engine::FileListRecord& record : config.Records()) {
        state.pathToName[record.path] = record.name;
        for (const std::string& resource : record.resources) {
            state.nameToPath[record.name] = record.path;
            state.resourceToAssetBundlePath[resource] = record.path;
        }
    }
    getDependencies();
}

void AssetBundleLoader::getDependencies() {
    const std::string folder(engine::BundleManifest::kPlatformFolder);
    engine::Log::Debug("p:" + folder + "/" + folder);
    // Opened outside loadedBundles: the archive is released on return and has no users for a sweep
    // to look at. If reading or parsing throws, the earlier manifest remains, though the maps are
    // already filled.
    const std::unique_ptr<BundleArchive> archive =
        OpenBundleFile(engine::BundleManifest::ManifestBundlePath());
    const std::vector<std::uint8_t> bytes = archive->Read(engine::BundleManifest::kEntryName);
    State().manifest = engine::BundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string AssetBundleLoader::getABPath(std::string_view name) {
    const LoaderState& state = State();
    auto it = state.nameToPath.find(std::string(name));
    return it == state.nameToPath.end() ? std::string() : it->second;
}

void AssetBundleLoader::Clear() {
    // Also zeroes fileLoads. A reference obtained from manifest() stays valid but then shows a
    // default-constructed manifest.
    State() = LoaderState{};
}

bool AssetBundleLoader::IsLoaded(std::string_view bundlePath) {
    return State().loadedBundles.contains(std::string(bundlePath));
}

std::vector<std::string> AssetBundleLoader::LoadedBundlePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, bundle] : State().loadedBundles)
        paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::size_t> AssetBundleLoader::UserCount(std::string_view bundlePath) {
    const LoaderState& state = State();
    auto it = state.referenceIndex.find(std::string(bundlePath));
    if (it == state.referenceIndex.end())
        return std::nullopt;
    // Zero is possible when the list was made without an owner; nullopt means there is no list at
    // all.
    return state.references[it->second].users.size();
}

std::optional<std::string> AssetBundleLoader::BundlePathOf(std::string_view resource) {
    const LoaderState& state = State();
    auto it = state.resourceToAssetBundlePath.find(ToLower(resource));
    if (it == state.resourceToAssetBundlePath.end())
        return std::nullopt;
    return it->second;
}

std::size_t AssetBundleLoader::BundleFileLoads() {
    return State().fileLoads;
}

const engine::BundleManifest& AssetBundleLoader::manifest() {
    return State().manifest;
}

}  // namespace GameLib::Assets

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::Assets::AssetBundleLoader",
                                   [] { GameLib::Assets::AssetBundleLoader::Clear(); });

}  // namespace
