/*
 * Turns the bytes of a bundle entry into a typed asset through a table of decoders keyed by type.
 * Lookups and registrations both go through WithBuiltIns, so the built-in decoders are in place
 * before either touches the table. DecodeErased finds the decoder, runs it, and reports a failure
 * with the resource, bundle and type. Assets travel as shared_ptr<const void>, and the header's
 * templates cast them back without a check. A sprite set also needs its picture, which it requests
 * through the source's sibling loader.
 */
#include "framework/assets/AssetDecoders.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/TypeNames.hpp"
#include "engine/math/Color32.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/assets/TextAsset.hpp"
#include "framework/widgets/TextureAtals.hpp"

namespace GameLib::Assets {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<engine::Texture2D> DecodeTexture(const AssetSource& source) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (source.bytes.size() > static_cast<std::size_t>(INT32_MAX))
        throw AssetLoadError("the image is too large");
    // The stream reads source.bytes in place, so they must stay alive until the image is loaded.
    // An empty entry gives a null stream and ends as "not an image".
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, on failure too.
    SurfacePtr loaded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!loaded)
        throw AssetLoadError(fmt::format("not an image: {}", IMG_GetError()));
    // On a little-endian machine this packed format lies in memory as R, G, B, A, the order in
    // which p[0] to p[3] are read below.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba)
        throw AssetLoadError(fmt::format("cannot convert the image to RGBA: {}", SDL_GetError()));
    auto texture = std::make_shared<engine::Texture2D>(rgba->w, rgba->h);
    texture->name = std::string(source.resource);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Images store their top row first; textures keep the bottom row first.
    for (int y = 0; y < rgba->h; ++y) {
        // With h = 4, y = 0 reads picture row 3 and y = 3 reads row 0. Rows are pitch bytes apart,
        // which can exceed w * 4 when SDL pads them.
        const std::uint8_t* row = rows + static_cast<std::size_t>(rgba->pitch) * (rgba->h - 1 - y);
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            pixels[static_cast<std::size_t>(y) * rgba->w + x] = engine::Color32{p[0], p[1], p[2], p[3]};
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

// A sprite set's picture is its description's "texture", a name relative to the description's
// folder; bundles hold lower-case paths.
std::shared_ptr<UI::TextureAtals> DecodeSpriteSet(const AssetSource& source) {
    // The final false makes malformed JSON come back as a discarded value instead of an exception.
    const nlohmann::json root = nlohmann::json::parse(source.text(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw AssetLoadError("a sprite set is a JSON object");
    const auto texture = root.find("texture");
    if (texture == root.end() || !texture->is_string() || texture->get<std::string>().empty())
        throw AssetLoadError("a sprite set names its picture in \"texture\"");
    std::string picture = texture->get<std::string>();
    for (char& c : picture)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // For "ui/icons/set.json" and "Main.PNG" this gives "ui/icons/main.png"; a resource without a
    // slash leaves the picture's name as it is.
    const std::size_t slash = source.resource.rfind('/');
    if (slash != std::string_view::npos)
        picture = std::string(source.resource.substr(0, slash + 1)) + picture;
    std::shared_ptr<engine::Texture2D> atlas = source.Sibling<engine::Texture2D>(picture);
    try {
        return UI::TextureAtals::FromJson(std::move(atlas), source.text(), std::string(source.resource));
    } catch (const std::runtime_error& e) {
        throw AssetLoadError(e.what());
    }
}

using Registry =
    std::unordered_map<std::type_index, std::function<std::shared_ptr<const void>(const AssetSource&)>>;

Registry& Decoders() {
    static Registry registry;
    return registry;
}

// Decoder<T> converts the result to AssetPtr<T> before the type is erased, so the pointer is
// exactly the one Decode casts back to.
template <class T>
void AddBuiltIn(Registry& registry, AssetDecoders::Decoder<T> decoder) {
    registry.emplace(typeid(T), [decoder = std::move(decoder)](const AssetSource& source) {
        return std::shared_ptr<const void>(decoder(source));
    });
}

// The static initializer runs the lambda once. Inside, it must use Decoders(), since calling this
// function again would re-enter that initialization.
Registry& WithBuiltIns() {
    static const bool once = [] {
        Registry& registry = Decoders();
        AddBuiltIn<TextAsset>(registry, [](const AssetSource& source) {
            return std::make_shared<TextAsset>(
                std::string(source.resource),
                std::vector<std::uint8_t>(source.bytes.begin(), source.bytes.end()));
        });
        AddBuiltIn<engine::ObjectTemplate>(registry, [](const AssetSource& source) {
            return engine::ObjectTemplate::Parse(source.text(), std::string(source.resource));
        });
        AddBuiltIn<engine::Texture2D>(registry, &DecodeTexture);
        AddBuiltIn<engine::AudioClip>(registry, [](const AssetSource& source) {
            return engine::AudioClip::Decode(std::string(source.resource), source.bytes);
        });
        AddBuiltIn<UI::TextureAtals>(registry, &DecodeSpriteSet);
        return true;
    }();
    (void)once;
    return Decoders();
}

}  // namespace

void AssetDecoders::RegisterErased(std::type_index type, Erased decoder) {
    WithBuiltIns()[type] = std::move(decoder);
}

// The pointer stays valid while other types are added: entries are never erased, and a rehash does
// not move them.
const AssetDecoders::Erased* AssetDecoders::Find(std::type_index type) {
    Registry& registry = WithBuiltIns();
    auto it = registry.find(type);
    return it == registry.end() ? nullptr : &it->second;
}

std::shared_ptr<const void> AssetDecoders::DecodeErased(std::type_index type, const AssetSource& source) {
    const Erased* decoder = Find(type);
    const auto where = [&] {
        return fmt::format("'{}' (content bundle '{}') as {}", source.resource, source.bundlePath,
                           engine::TypeNames::Of(type));
    };
    if (decoder == nullptr)
        throw AssetLoadError(fmt::format("cannot load {}: no decoder is registered for that kind", where()));
    std::shared_ptr<const void> asset;
    // A sibling's failure inside a sprite set passes through here too, so its message gains the
    // sprite set's own prefix.
    try {
        asset = (*decoder)(source);
    } catch (const std::exception& e) {
        throw AssetLoadError(fmt::format("cannot load {}: {}", where(), e.what()));
    }
    if (!asset)
        throw AssetLoadError(fmt::format("cannot load {}: the entry is not of that kind", where()));
    return asset;
}

std::shared_ptr<const void> AssetDecoders::DecodeSibling(const AssetSource& source, std::string_view resource,
                                                         std::type_index type) {
    // Calling an empty std::function would throw std::bad_function_call, which names neither
    // entry.
    if (!source.sibling)
        throw AssetLoadError(fmt::format("cannot load '{}' beside '{}': the entry was not read from a bundle",
                                         resource, source.resource));
    return source.sibling(resource, type);
}

}  // namespace GameLib::Assets
