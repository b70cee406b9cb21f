/*
 * Draws a picture from a small line-based text and returns it as PNG bytes. RenderSprite reads the
 * lines in order and paints each shape straight onto a Canvas, so later lines cover earlier ones.
 * The 'size' line has to come first, as it allots the pixels the other words paint on. When the
 * text ends, EncodePng copies the canvas to an SDL surface and passes it through a temporary file.
 */
#include "tools/pack/SpriteSource.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/assets/FileList.hpp"
#include "tools/pack/BundleList.hpp"

namespace ContentPack {
namespace {

// Bounds the memory a source can ask for: 1024 x 1024 pixels of four bytes are 4 MiB.
constexpr int kMaxSide = 1024;

bool ParseColour(const std::string& text, std::uint32_t& rgba) {
    if (text.size() != 9 || text.front() != '#')
        return false;
    try {
        std::size_t used = 0;
        // stoul stops at the first character that is no hex digit, so the count of characters used
        // has to be checked: "#FF80zzFF" uses 4 of 8 and is refused. `rgba` may have been written
        // even then.
        rgba = static_cast<std::uint32_t>(std::stoul(text.substr(1), &used, 16));
        return used == 8;
    } catch (const std::exception&) {
        // stoul throws when the text does not begin with a number; returning false lets the caller
        // report the source line.
        return false;
    }
}

// Pixels lie row by row from the top, so (x, y) is at y * width + x. A width of 0 means that no
// 'size' line has been read.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA

    // Points outside the canvas are dropped, so shapes may hang over its edges. The colour
    // replaces the old one, alpha included, without blending.
    void Paint(int x, int y, std::uint32_t rgba) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = rgba;
    }
};

std::string EncodePng(const Canvas& canvas, std::string_view sourceName) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface)
        throw PackError(std::string(sourceName) + ": cannot make a surface: " + SDL_GetError());
    for (int y = 0; y < canvas.height; ++y) {
        // Rows are found by pitch, since a surface row may be longer than width * 4 bytes.
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.width; ++x) {
            const std::uint32_t rgba =
                canvas.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) +
                              static_cast<std::size_t>(x)];
            // RGBA32 means the byte order R, G, B, A on any machine. The shifts are 24, 16, 8 and
            // 0, so 0x11223344 is stored as 11 22 33 44.
            for (int c = 0; c < 4; ++c)
                row[x * 4 + c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
        }
    }
    // SDL2_image writes PNGs to files or streams; a private temporary file is the plainest.
    const std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("contentpack-" + std::to_string(getpid()) + ".png");
    if (IMG_SavePNG(surface.get(), temp.c_str()) != 0)
        throw PackError(std::string(sourceName) + ": cannot write the PNG: " + IMG_GetError());
    std::ifstream in(temp, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The bytes are already in memory, so failing to delete the temporary file does not fail the
    // sprite.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return bytes;
}

}  // namespace

std::string RenderSprite(std::string_view text, std::string_view sourceName) {
    Canvas canvas;
    const std::vector<std::string> lines = engine::FileList::SplitLines(text);
    const auto fail = [&](std::size_t line, const std::string& what) {
        throw PackError(std::string(sourceName) + ":" + std::to_string(line + 1) + ": " + what);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string word, colour;
        std::uint32_t rgba = 0;
        if (!(words >> word) || word.front() == '#')
            continue;
        if (word == "size") {
            // A width other than 0 shows that a 'size' line came before, so a second one is
            // refused.
            if (canvas.width != 0 || !(words >> canvas.width >> canvas.height) || canvas.width < 1 ||
                canvas.height < 1 || canvas.width > kMaxSide || canvas.height > kMaxSide)
                fail(i,
                     "'size <width> <height>' comes once, first, each side 1.." + std::to_string(kMaxSide));
            // Zero is black with alpha 0, so whatever is not painted stays fully transparent.
            canvas.pixels.assign(
                static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height), 0);
            continue;
        }
        if (canvas.width == 0)
            fail(i, "the first line of a sprite source is 'size <width> <height>'");
        if (word == "fill") {
            if (!(words >> colour) || !ParseColour(colour, rgba))
                fail(i, "write 'fill #RRGGBBAA'");
            // Covers the whole canvas, including shapes painted by earlier lines.
            canvas.pixels.assign(canvas.pixels.size(), rgba);
        } else if (word == "rect") {
            int x = 0, y = 0, w = 0, h = 0;
            if (!(words >> x >> y >> w >> h >> colour) || !ParseColour(colour, rgba) || w < 0 || h < 0)
                fail(i, "write 'rect <x> <y> <width> <height> #RRGGBBAA'");
            // With x -2 and width 5 the loop runs from -2 to 2, and Paint drops the first two
            // columns. A width or height of 0 paints nothing.
            for (int py = y; py < y + h && py < canvas.height; ++py)
                for (int px = x; px < x + w && px < canvas.width; ++px)
                    canvas.Paint(px, py, rgba);
        } else if (word == "circle") {
            float cx = 0, cy = 0, r = 0;
            if (!(words >> cx >> cy >> r >> colour) || !ParseColour(colour, rgba) || r < 0)
                fail(i, "write 'circle <centre x> <centre y> <radius> #RRGGBBAA'");
            // A pixel belongs to the circle when its centre does.
            for (int py = 0; py < canvas.height; ++py) {
                for (int px = 0; px < canvas.width; ++px) {
                    // With centre 2, 2 and radius 1, pixels 1 and 2 lie 0.5 away on each axis, and
                    // 0.25 + 0.25 is within 1. Pixels 0 and 3 lie 1.5 away, so a block of 2 x 2 is
                    // painted.
                    const float dx = static_cast<float>(px) + 0.5f - cx;
                    const float dy = static_cast<float>(py) + 0.5f - cy;
                    if (dx * dx + dy * dy <= r * r)
                        canvas.Paint(px, py, rgba);
                }
            }
        } else {
            fail(i, "unknown word '" + word +
                        "'; a sprite source has 'size', 'fill', 'rect' and 'circle' lines");
        }
    }
    // Reached by a source that is empty or holds only comments, as other words without a size fail
    // in the loop.
    if (canvas.width == 0)
        throw PackError(std::string(sourceName) + ": a sprite source needs a 'size' line");
    return EncodePng(canvas, sourceName);
}

}  // namespace ContentPack
