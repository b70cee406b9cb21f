// sdfgen: turns a black-and-white PNG into a signed distance field PNG. White pixels (exactly
// 255, 255, 255, 255) are inside, every other pixel outside; the result is white with the
// distance in its alpha channel.
//
//     sdfgen [--radius N] [--size WxH] [--verbose] input.png output.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tools/sdf/SdfGenerator.hpp"

namespace {

// Printed after the error message when the options are rejected, but not when reading, generating
// or writing fails.
constexpr const char* kUsage =
    "usage: sdfgen [--radius N] [--size WxH] [--verbose] input.png output.png\n"
    "  --radius N   search distance in source pixels (default 64)\n"
    "  --size WxH   destination size, at most the source's (default: the source's)\n"
    "  --verbose    also print the per-pixel debug lines\n";

// ParsePositive lets no value below 1 through, so a width or height of 0 can only mean that --size
// was not given.
struct Options {
    std::string input;
    std::string output;
    int radius = 64;
    int width = 0;  // 0: the source's
    int height = 0;
    bool verbose = false;
};

// The whole text must be consumed: "12abc" stops after 2 of 5 characters and is rejected. For an
// empty text the count matches the size at 0, but value is still 0 and fails the second test.
int ParsePositive(const std::string& text, const char* what) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < 1)
        throw std::invalid_argument(std::string(what) + " must be a positive integer");
    return value;
}

// Options and file names may be mixed in any order, and a repeated option overrides the earlier
// one. Throws std::invalid_argument, which main turns into the usage text.
Options ParseOptions(int argc, char** argv) {
    Options options;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--radius" && i + 1 < argc) {
            options.radius = ParsePositive(argv[++i], "--radius");
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            // Splits at the first x, so "32x32x4" leaves "32x4" as the height, which ParsePositive
            // rejects.
            const std::size_t x = size.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("--size takes WxH, as in 32x32");
            options.width = ParsePositive(size.substr(0, x), "--size width");
            options.height = ParsePositive(size.substr(x + 1), "--size height");
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else if (positional == 0) {
            options.input = arg;
            ++positional;
        } else if (positional == 1) {
            options.output = arg;
            ++positional;
        } else {
            throw std::invalid_argument("too many arguments");
        }
    }
    if (positional != 2)
        throw std::invalid_argument("an input and an output file are needed");
    return options;
}

// The source as an inside grid, row 0 at the bottom (the file's last row).
sdf::InsideGrid ReadSource(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    // RGBA32 puts the bytes in the order R, G, B, A on any byte order of the machine, which the
    // indexing p[0] to p[3] below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The loaded surface is no longer needed whether or not the conversion worked; freeing it
    // before the check covers both paths.
    SDL_FreeSurface(loaded);
    if (!rgba)
        throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
    sdf::InsideGrid grid;
    grid.width = rgba->w;
    grid.height = rgba->h;
    grid.inside.resize(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    SDL_LockSurface(rgba);
    for (int row = 0; row < grid.height; ++row) {
        // Rows are reached through pitch, in bytes, because a surface row may be padded beyond 4 *
        // width.
        const auto* pixels =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        // Turns the image upside down for the grid: in an image 10 rows high, row 0 goes to y = 9
        // and row 9 to y = 0.
        const int y = grid.height - 1 - row;
        for (int x = 0; x < grid.width; ++x) {
            const Uint8* p = pixels + 4 * x;
            grid.inside[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) +
                        static_cast<std::size_t>(x)] =
                p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return grid;
}

// Mirrors ReadSource: the same pixel format and the same row flip, so the result has the
// orientation of the input file. Throws std::runtime_error if the surface cannot be made or saved.
void WriteField(const sdf::DistanceField& field, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, field.width, field.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("cannot make the destination image: ") + SDL_GetError());
    SDL_LockSurface(surface);
    for (int row = 0; row < field.height; ++row) {
        auto* pixels =
            static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        const int y = field.height - 1 - row;
        for (int x = 0; x < field.width; ++x) {
            const float a = field.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(field.width) +
                                        static_cast<std::size_t>(x)];
            Uint8* p = pixels + 4 * x;
            p[0] = p[1] = p[2] = 255;
            // As a texture stores a colour channel: clamped, then rounded half to even.
            const float clamped = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
            // An alpha of 0.5 gives 127.5, which is stored as 128. The clamp before it keeps the
            // value within what a Uint8 can hold.
            p[3] = static_cast<Uint8>(std::nearbyint(clamped * 255.0f));
        }
    }
    SDL_UnlockSurface(surface);
    // The status is kept so that the surface can be freed before a failed save throws.
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    // Lives outside both try blocks because the first fills it and the second uses it. They are
    // separate so that a bad command line exits with 2 and a failure in the work itself with 1.
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sdfgen: %s\n%s", e.what(), kUsage);
        return 2;
    }
    try {
        const sdf::InsideGrid source = ReadSource(options.input);
        sdf::SdfLog log;
        log.info = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        log.debug = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        log.debugEnabled = options.verbose;
        // The default size is known only once the source is loaded. A --size larger than the
        // source passes the option parsing and is refused by GenerateSDF, so it exits with 1.
        const int width = options.width > 0 ? options.width : source.width;
        const int height = options.height > 0 ? options.height : source.height;
        const sdf::DistanceField field = sdf::GenerateSDF(source, width, height, options.radius, log);
        WriteField(field, options.output);
        std::printf("结束\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sdfgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
