#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {
class ObjectTemplate;
}

namespace GameLib::Assets {

// What Load<T> hands out: std::shared_ptr<AssetKind<T>::Stored>. Object templates are shared
// read-only; the other kinds as they are.
template <class T>
struct AssetKind {
    using Stored = T;
};
template <>
struct AssetKind<engine::ObjectTemplate> {
    using Stored = const engine::ObjectTemplate;
};
template <class T>
using AssetPtr = std::shared_ptr<typename AssetKind<T>::Stored>;

// One bundle entry on its way to becoming an asset.
struct AssetSource {
    using SiblingLoader =
        std::function<std::shared_ptr<const void>(std::string_view resource, std::type_index)>;

    std::string_view resource;    // the lower-cased resource path
    std::string_view bundlePath;  // the bundle it came from
    std::span<const std::uint8_t> bytes;
    // Another entry of the same bundle as an asset (a sprite set's picture), the same object the
    // loader hands out for it; throws AssetLoadError when the bundle lacks it. Empty when the
    // entry was not read from a bundle.
    SiblingLoader sibling;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

    template <class T>
    AssetPtr<T> Sibling(std::string_view siblingResource) const;
};

// How each kind of asset is made from a bundle entry, by type. Built in: TextAsset,
// engine::ObjectTemplate (JSON), engine::Texture2D (PNG), engine::AudioClip (WAV, Ogg) and
// UI::TextureAtals (a sprite set: the JSON description of tools/atlaspack, whose "texture" names
// its picture relative to the description's folder, in the same bundle). Other kinds register
// their decoder at start-up; registering a type again replaces its decoder. Main thread only.
class AssetDecoders final {
public:
    AssetDecoders() = delete;

    // A decoder returns the asset, or throws; returning none counts as "not this kind".
    template <class T>
    using Decoder = std::function<AssetPtr<T>(const AssetSource&)>;

    template <class T>
    static void Register(Decoder<T> decoder) {
        RegisterErased(typeid(T), [decoder = std::move(decoder)](const AssetSource& source) {
            return std::shared_ptr<const void>(decoder(source));
        });
    }

    template <class T>
    static bool Has() {
        return Find(typeid(T)) != nullptr;
    }

    // Throws AssetLoadError naming the resource and the bundle when no decoder is registered
    // for T, when it yields none, or when it throws (its message is kept).
    template <class T>
    static AssetPtr<T> Decode(const AssetSource& source) {
        using Stored = typename AssetKind<T>::Stored;
        std::shared_ptr<const void> erased = DecodeErased(typeid(T), source);
        return std::static_pointer_cast<Stored>(std::const_pointer_cast<void>(erased));
    }

    // The untyped form of Decode, for the bundle loader's per-bundle asset cache.
    static std::shared_ptr<const void> DecodeErased(std::type_index type, const AssetSource& source);
    // What AssetSource::Sibling does: throws AssetLoadError when the source has no bundle.
    static std::shared_ptr<const void> DecodeSibling(const AssetSource& source, std::string_view resource,
                                                     std::type_index type);

private:
    using Erased = std::function<std::shared_ptr<const void>(const AssetSource&)>;
    static void RegisterErased(std::type_index type, Erased decoder);
    static const Erased* Find(std::type_index type);
};

template <class T>
AssetPtr<T> AssetSource::Sibling(std::string_view siblingResource) const {
    using Stored = typename AssetKind<T>::Stored;
    std::shared_ptr<const void> erased = AssetDecoders::DecodeSibling(*this, siblingResource, typeid(T));
    return std::static_pointer_cast<Stored>(std::const_pointer_cast<void>(erased));
}

}  // namespace GameLib::Assets
