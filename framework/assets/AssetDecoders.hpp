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
    std::string_view resource;    // the lower-cased resource path
    std::string_view bundlePath;  // the bundle it came from
    std::span<const std::uint8_t> bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// How each kind of asset is made from a bundle entry, by type. Built in: TextAsset,
// engine::ObjectTemplate (JSON), engine::Texture2D (PNG), engine::AudioClip (WAV, Ogg). Other
// kinds (sprite sets) register their decoder at start-up; registering a type again replaces
// its decoder. Main thread only.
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

private:
    using Erased = std::function<std::shared_ptr<const void>(const AssetSource&)>;
    static void RegisterErased(std::type_index type, Erased decoder);
    static const Erased* Find(std::type_index type);
};

}  // namespace GameLib::Assets
