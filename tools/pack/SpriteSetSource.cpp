/*
 * Turns a sprite set's JSON description and the picture it names into two archive entries. The
 * description is parsed and the picture decoded only to check them, and both files are packed with
 * the bytes they were read with. The checks build on each other: the JSON's shape, then the
 * picture's name, then its size, against which the sprites are measured. Faults are thrown as
 * PackError beginning with the caller's place in the list.
 */
#include "tools/pack/SpriteSetSource.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "tools/pack/BundleList.hpp"

namespace ContentPack {
namespace {

struct PictureSize {
    int width = 0;
    int height = 0;
};

PictureSize SizeOf(const std::string& png, const std::string& what) {
    // The stream reads directly from `png` without a copy. The 1 passed to IMG_Load_RW makes it
    // close the stream, so only the surface is left to free.
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
    if (!surface)
        throw PackError(what + " is no picture: " + IMG_GetError());
    return {surface->w, surface->h};
}

// The key must be known to exist before it is indexed, because operator[] on a const JSON object
// does not allow a missing key. A value such as 3.0 is a float and does not count.
bool IsInteger(const nlohmann::json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_number_integer();
}

}  // namespace

std::vector<ZipEntry> SpriteSetEntries(std::string_view resource, const std::filesystem::path& description,
                                       const std::string& where) {
    std::ifstream in(description, std::ios::binary);
    if (!in)
        throw PackError(where + ": cannot read the sprite set '" + description.string() + "'");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, broken JSON comes back as a discarded value, so it is reported
    // through fail like the other faults.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const auto fail = [&](const std::string& what) {
        throw PackError(where + ": the sprite set '" + description.string() + "' " + what);
    };
    if (root.is_discarded() || !root.is_object())
        fail("is no JSON object");
    if (!root.contains("texture") || !root["texture"].is_string() ||
        root["texture"].get<std::string>().empty())
        fail("names no picture in \"texture\"");
    if (!root.contains("sprites") || !root["sprites"].is_array())
        fail("has no \"sprites\" list");

    // This name does not pass through ParseBundleList, so the ban on ',' and blanks in resource
    // paths has to be kept here as well.
    const std::string pictureName = root["texture"].get<std::string>();
    // The picture lies beside its description, and its name becomes part of a resource path.
    if (pictureName == "." || pictureName == ".." ||
        pictureName.find_first_of("/\\, \t") != std::string::npos)
        fail("names the picture '" + pictureName + "'; it must be a plain file name beside the description");
    const std::filesystem::path picturePath = description.parent_path() / pictureName;
    std::ifstream pictureIn(picturePath, std::ios::binary);
    if (!pictureIn)
        fail("names the picture '" + pictureName + "', which cannot be read");
    std::string picture((std::istreambuf_iterator<char>(pictureIn)), std::istreambuf_iterator<char>());
    const PictureSize size = SizeOf(picture, where + ": '" + picturePath.string() + "'");

    for (const nlohmann::json& sprite : root["sprites"]) {
        if (!sprite.is_object() || !sprite.contains("name") || !sprite["name"].is_string())
            fail("has a sprite without a name");
        const std::string name = sprite["name"].get<std::string>();
        if (!IsInteger(sprite, "x") || !IsInteger(sprite, "y") || !IsInteger(sprite, "w") ||
            !IsInteger(sprite, "h"))
            fail("gives the sprite \"" + name + "\" no integer x, y, w and h");
        const long long x = sprite["x"].get<long long>(), y = sprite["y"].get<long long>();
        const long long w = sprite["w"].get<long long>(), h = sprite["h"].get<long long>();
        // The far edges may touch the border: in a picture 128 wide, x 64 with w 64 ends at 128
        // and passes, while x 65 ends at 129 and fails.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size.width || y + h > size.height)
            fail("places the sprite \"" + name + "\" outside its " + std::to_string(size.width) + "x" +
                 std::to_string(size.height) + " picture");
    }

    // Only the name in the archive is lowered; the file was opened above with the spelling of the
    // description, whose text also stays as it is.
    std::string pictureResource = pictureName;
    for (char& c : pictureResource)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The picture takes the resource's folder: "assets/ui/items.asset" with "itemAtlas.png" gives
    // "assets/ui/itematlas.png". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::size_t slash = resource.rfind('/');
    pictureResource = std::string(resource.substr(0, slash + 1)) + pictureResource;
    return {{std::string(resource), std::move(text)}, {std::move(pictureResource), std::move(picture)}};
}

}  // namespace ContentPack
