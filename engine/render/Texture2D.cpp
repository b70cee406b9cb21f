/*
 * Holds a texture's pixels in memory as four bytes each, in the order R, G, B, A, with the bottom
 * row first. Image files and SDL surfaces store the top row first, so loading and saving both
 * reverse the rows. Pixel access, loading and PNG writing all rely on this one layout, and
 * SaveRgbaPng also accepts buffers from elsewhere that follow it.
 */
#include "engine/render/Texture2D.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Atomic, so textures constructed on different threads still get distinct serials. Numbering
// starts at 1.
std::atomic<std::uint64_t> g_nextSerial{1};

// Lets SurfacePtr free the surface on every return path, including the early error returns.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// Sizes below 1 become 1, so there is always a pixel to read. The buffer size is computed from
// width_ and height_, so those members must be declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0),
      serial_(g_nextSerial++) {}

// All callers share this one texture, so writing to its pixels would change it for everyone.
const std::shared_ptr<Texture2D>& Texture2D::white() {
    static const std::shared_ptr<Texture2D> texture = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->name = "white";
        t->Fill(Color32(255, 255, 255, 255));
        return t;
    }();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::Error(fmt::format("cannot load the image '{}': {}", path, IMG_GetError()));
        return nullptr;
    }
    // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A, which
    // is the layout of pixels_.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        Log::Error(fmt::format("cannot convert the image '{}' to RGBA: {}", path, SDL_GetError()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    texture->name = path;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // A surface row may be padded, so the source advances by pitch while only rowBytes are copied.
    // With three rows, source row 0 lands in row 2.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Images store their top row first; textures keep the bottom row first.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels_.data() + rowBytes * (rgba->h - 1 - y), src + rgba->pitch * y, rowBytes);
    return texture;
}

// Coordinates outside the texture read the nearest edge pixel, whereas SetPixel32 ignores them.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Widened before multiplying so that large textures don't overflow int. At width 4, pixel (1,
    // 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

// All or nothing: the count is checked before the first write. Pixels run left to right, starting
// with the bottom row.
bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Log::Error(
            fmt::format("Texture '{}': {} pixels given for a {}x{} texture; the pixels were not "
                        "changed",
                        name, pixels.size(), width_, height_));
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels_[i * 4] = pixels[i].r;
        pixels_[i * 4 + 1] = pixels[i].g;
        pixels_[i * 4 + 2] = pixels[i].b;
        pixels_[i * 4 + 3] = pixels[i].a;
    }
    return true;
}

void Texture2D::Fill(Color32 color) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r;
        pixels_[i + 1] = color.g;
        pixels_[i + 2] = color.b;
        pixels_[i + 3] = color.a;
    }
}

// Discards the old contents, leaving every byte zero, and keeps the serial. Unlike the pixel
// setters it calls Apply itself.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    Apply();
}

bool Texture2D::SavePNG(const std::string& path) const {
    return SaveRgbaPng(path, width_, height_, pixels_);
}

bool SaveRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The copy below trusts these sizes, so a mismatched buffer must be refused here or it would
    // be read past its end.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error(fmt::format("cannot write '{}': {} bytes do not make a {}x{} RGBA image", path,
                               rgba.size(), width, height));
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        Log::Error(fmt::format("cannot write '{}': {}", path, SDL_GetError()));
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    // Reverses the rows again, since PNG expects the top one first.
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + surface->pitch * y, rgba.data() + rowBytes * (height - 1 - y), rowBytes);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::string temporary = path + ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        // The message is built before the cleanup, so it reports the write's own error. A file
        // already at path is left as it was.
        Log::Error(fmt::format("cannot write the PNG '{}': {}", path, IMG_GetError()));
        std::remove(temporary.c_str());
        return false;
    }
    // Flushed before the rename; otherwise a crash could leave the final name on data that never
    // reached the disk.
    if (const int fd = ::open(temporary.c_str(), O_RDONLY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    // The temporary file sits in the target's directory, which keeps the rename within one file
    // system.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error(fmt::format("cannot write the PNG '{}': {}", path, std::strerror(errno)));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
