#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"
#include "framework/assets/AssetDecoders.hpp"

namespace engine {
class Object;
}

namespace GameLib::Assets {

// Loads content from the bundles the content update keeps under the persistent-data directory.
// A resource is named by its full asset path in any letter case
// ("Assets/GameLogic/Res/Config/pb.bytes"); the loader finds the bundle that holds it, loads
// that bundle and every bundle the manifest says it depends on, and hands the asset out.
//
// Each loaded bundle keeps a list of the scene objects that use it (the owner given to Load, or
// an object recorded with setReferenceObject). The framework's sweep (clearCache, every 10
// seconds of frame time) unloads the bundles whose users have all been destroyed. Assets are
// shared-owned, so whoever still holds one keeps it working after its bundle is unloaded; a
// later Load reads the bundle again. Main thread only.
class AssetBundleLoader final {
public:
    AssetBundleLoader() = delete;

    // The asset `resource` as a T (TextAsset, engine::ObjectTemplate, engine::Texture2D,
    // engine::AudioClip, UI::TextureAtals, or any kind with a registered decoder), with `owner` (or none)
    // recorded as a user of its bundle and of the bundles it depends on. Within one loading of a bundle the
    // same resource and kind give the same object.
    //
    // Throws AssetLoadError naming the path when no bundle holds the resource, when a bundle file
    // is missing or damaged (the failure is not remembered: the next call reads the file again),
    // or when the entry is missing or not a T. A resource that no bundle holds records nothing.
    template <class T>
    static AssetPtr<T> Load(const engine::Object* owner, std::string_view resource) {
        using Stored = typename AssetKind<T>::Stored;
        std::shared_ptr<const void> asset = LoadErased(owner, resource, typeid(T));
        return std::static_pointer_cast<Stored>(std::const_pointer_cast<void>(asset));
    }

    // Records `owner` as a user of the bundle that holds `resource`, and of those of its
    // dependencies that are loaded now; used right after an object has been made from a template
    // loaded with no owner. A none owner is logged as an error and records nothing (the user
    // list is still made). Throws AssetLoadError when no bundle holds the resource.
    static void setReferenceObject(const engine::Object* owner, std::string_view resource);

    // The sweep: drops destroyed users; unloads every bundle whose list is then empty.
    static void clearCache();

    // Fills the maps from the file list (the remote list, once every bundle is current) and
    // loads the dependency manifest from the manifest bundle "Android/Android". Throws
    // AssetLoadError or engine::BundleManifestError when the manifest bundle is missing or bad.
    static void convertResPathToAssetBundlePath(const engine::FileList& config);

    // Forgets everything: maps, users, loaded bundles and the manifest. For a new content update
    // in the same process (tests, tools).
    static void Clear();

    // What is loaded now, for tests and tools.
    static bool IsLoaded(std::string_view bundlePath);
    static std::vector<std::string> LoadedBundlePaths();
    // The users recorded for a bundle path (destroyed ones included until the next sweep); none
    // when the bundle has no user list.
    static std::optional<std::size_t> UserCount(std::string_view bundlePath);
    // The bundle path that holds a resource (lower-cased first), or none.
    static std::optional<std::string> BundlePathOf(std::string_view resource);
    // How many times a bundle file has been opened since Clear (the manifest bundle included).
    static std::size_t BundleFileLoads();
    static const engine::BundleManifest& manifest();

private:
    static std::shared_ptr<const void> LoadErased(const engine::Object* owner, std::string_view resource,
                                                  std::type_index type);
    static void getDependencies();
    static std::string getABPath(std::string_view name);
};

}  // namespace GameLib::Assets
