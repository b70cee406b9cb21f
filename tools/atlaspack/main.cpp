// atlaspack: packs separate PNG images into one atlas PNG and writes the sprite-set JSON the
// game reads. Sprite names are the file names without their extension; the atlas is written
// beside the JSON file with the same base name and a .png extension.
//
//     atlaspack [--padding N] [--max-size N] out.json in1.png in2.png ...
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/atlaspack/ShelfPacker.hpp"

namespace {

constexpr const char* kUsage =
    "usage: atlaspack [--padding N] [--max-size N] out.json in1.png in2.png ...\n"
    "  --padding N    free pixels between images and along the edges (default 0)\n"
    "  --max-size N   largest atlas side, a power of two (default 2048)\n";

// The inputs keep their command-line order, which becomes the order of the sprites in the JSON.
struct Options {
    std::string output;
    std::vector<std::string> inputs;
    int padding = 0;
    int maxSize = 2048;
};

// The whole text has to be a number: for "12px" std::stoi reads two of four characters, so the
// lengths differ and the value is refused. Text that is no number, or is out of int range, ends in
// the same message.
int ParseCount(const std::string& text, const char* what, int least) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The separate test for empty text is needed because zero characters used would equal its
    // length of zero.
    if (used != text.size() || text.empty() || value < least)
        throw std::invalid_argument(std::string(what) + " must be an integer of at least " +
                                    std::to_string(least));
    return value;
}

// Options may stand anywhere among the file names. One given last without its value fails the i +
// 1 test and is reported as unknown. An input whose name starts with a dash needs a path in front,
// such as ./-a.png.
Options ParseOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--padding" && i + 1 < argc) {
            options.padding = ParseCount(argv[++i], "--padding", 0);
        } else if (arg == "--max-size" && i + 1 < argc) {
            options.maxSize = ParseCount(argv[++i], "--max-size", 1);
            // A power of two has a single bit set, so 64 & 63 is 0, while 96 & 95 is 64 and is
            // refused.
            if ((options.maxSize & (options.maxSize - 1)) != 0)
                throw std::invalid_argument("--max-size must be a power of two");
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() < 2)
        throw std::invalid_argument("an output JSON file and at least one input image are needed");
    options.output = positional.front();
    options.inputs.assign(positional.begin() + 1, positional.end());
    return options;
}

// Holds the surface without freeing it, so copies share one pointer; releasing it is the job of
// Images.
struct Image {
    std::string name;
    SDL_Surface* rgba = nullptr;
};

// Owns the decoded inputs so every error path frees them.
struct Images {
    std::vector<Image> list;
    Images() = default;
    // A copied list would hold the same surfaces, and the two destructors would free each of them
    // twice.
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;
    ~Images() {
        for (Image& image : list)
            SDL_FreeSurface(image.rgba);
    }
};

// Appends in path order, so one index serves the list, the sizes and the packed positions.
void ReadInputs(const std::vector<std::string>& paths, Images& images) {
    std::set<std::string> names;
    for (const std::string& path : paths) {
        // Directories and extensions do not count towards the name, so a/hero.png and b/hero.png
        // collide as "hero" and stop the run.
        const std::string name = std::filesystem::path(path).stem().string();
        if (name.empty())
            throw std::runtime_error(path + " gives an empty sprite name");
        if (!names.insert(name).second)
            throw std::runtime_error("duplicate sprite name \"" + name + "\" (from " + path + ")");
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded)
            throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
        // One layout of four bytes per pixel for all inputs lets WriteAtlas copy raw rows without
        // looking at the source format.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba)
            throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
        images.list.push_back(Image{name, rgba});
    }
}

// A name beside `target` that no other run picks, so a crash leaves the old file whole.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    // Staying in the target's directory keeps the later rename within one file system. For
    // out/ui.png and process 42 this gives out/.ui.png.tmp42.
    return target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()));
}

void Publish(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    // On POSIX the rename replaces an existing target in one step, so a reader finds either the
    // old file or the complete new one.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + target.string() + ": " + error.message());
    }
}

void WriteAtlas(const Images& images, const atlaspack::PackLayout& layout,
                const std::filesystem::path& temporary) {
    SDL_Surface* atlas =
        SDL_CreateRGBSurfaceWithFormat(0, layout.size, layout.size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!atlas)
        throw std::runtime_error(std::string("cannot make the atlas image: ") + SDL_GetError());
    // SDL asks for a lock around direct pixel access on surfaces that need one.
    SDL_LockSurface(atlas);
    // Zero bytes make the padding and unused space fully transparent. Rows are reached through the
    // pitch, which may be larger than the width times 4.
    for (int row = 0; row < atlas->h; ++row)
        std::memset(static_cast<Uint8*>(atlas->pixels) + static_cast<std::ptrdiff_t>(row) * atlas->pitch, 0,
                    static_cast<std::size_t>(atlas->w) * 4);
    for (std::size_t i = 0; i < images.list.size(); ++i) {
        const SDL_Surface* source = images.list[i].rgba;
        const atlaspack::PackSize at = layout.positions[i];
        SDL_LockSurface(const_cast<SDL_Surface*>(source));
        for (int row = 0; row < source->h; ++row) {
            const auto* from =
                static_cast<const Uint8*>(source->pixels) + static_cast<std::ptrdiff_t>(row) * source->pitch;
            // An image at x 5 and top row 1 has its row 2 written to atlas row 3, starting at byte
            // 20.
            auto* to = static_cast<Uint8*>(atlas->pixels) +
                       static_cast<std::ptrdiff_t>(at.h + row) * atlas->pitch +
                       static_cast<std::ptrdiff_t>(at.w) * 4;
            // Copies the pixels as they are, alpha included, with no blending. Only the image's
            // own width is taken, not the spare bytes at the end of a source row.
            std::memcpy(to, from, static_cast<std::size_t>(source->w) * 4);
        }
        SDL_UnlockSurface(const_cast<SDL_Surface*>(source));
    }
    SDL_UnlockSurface(atlas);
    const int saved = IMG_SavePNG(atlas, temporary.string().c_str());
    SDL_FreeSurface(atlas);
    // A failed save may leave part of a file behind, so the temporary is removed before the error
    // goes up.
    if (saved != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + temporary.string() + ": " + IMG_GetError());
    }
}

void WriteJson(const Images& images, const atlaspack::PackLayout& layout, const std::string& textureName,
               const std::filesystem::path& temporary) {
    // The ordered variant writes keys in the order they are inserted, so equal input gives equal
    // text.
    nlohmann::ordered_json root;
    root["texture"] = textureName;
    root["sprites"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < images.list.size(); ++i) {
        const Image& image = images.list[i];
        const atlaspack::PackSize at = layout.positions[i];
        nlohmann::ordered_json entry;
        entry["name"] = image.name;
        entry["x"] = at.w;
        // The file's rows run top-down; sprite rectangles count from the bottom.
        entry["y"] = layout.size - at.h - image.rgba->h;
        entry["w"] = image.rgba->w;
        entry["h"] = image.rgba->h;
        root["sprites"].push_back(std::move(entry));
    }
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << root.dump(2) << '\n';
    // Closing flushes the last buffered bytes, so the check below also catches a write that fails
    // only at the end, such as on a full disk.
    out.close();
    if (!out) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + temporary.string());
    }
}

// Both temporaries are written in full before either target is replaced, so an error in reading,
// packing or writing leaves the previous atlas and JSON as they were.
void Pack(const Options& options) {
    Images images;
    ReadInputs(options.inputs, images);
    std::vector<atlaspack::PackSize> sizes;
    for (const Image& image : images.list)
        sizes.push_back(atlaspack::PackSize{image.rgba->w, image.rgba->h});
    const auto layout = atlaspack::PackShelves(sizes, options.padding, options.maxSize);
    if (!layout)
        throw std::runtime_error("the images do not fit in a " + std::to_string(options.maxSize) + "x" +
                                 std::to_string(options.maxSize) + " atlas");

    const std::filesystem::path json(options.output);
    std::filesystem::path png = json;
    png.replace_extension(".png");
    // An output that already ends in .png would make the picture and the JSON the same file.
    if (png == json)
        throw std::runtime_error("the output must be a .json file, not " + json.string());
    const std::filesystem::path pngTemporary = TemporaryBeside(png);
    const std::filesystem::path jsonTemporary = TemporaryBeside(json);
    WriteAtlas(images, *layout, pngTemporary);
    // The finished picture is still only a temporary here, so it is removed if the JSON cannot be
    // written.
    try {
        WriteJson(images, *layout, png.filename().string(), jsonTemporary);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(pngTemporary, ignored);
        throw;
    }
    // The picture first: a JSON file never names an atlas that is not there yet.
    Publish(pngTemporary, png);
    Publish(jsonTemporary, json);
    std::printf("%s: %zu sprites in %dx%d\n", json.string().c_str(), images.list.size(), layout->size,
                layout->size);
}

}  // namespace

// Exit status 2 means a bad command line and comes with the usage text; 1 means that the packing
// itself failed, and 0 is success.
int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspack: %s\n%s", e.what(), kUsage);
        return 2;
    }
    try {
        Pack(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspack: %s\n", e.what());
        return 1;
    }
    return 0;
}
