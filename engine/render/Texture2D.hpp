#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Color32.hpp"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp };

// An RGBA8 image the renderers sample, loaded from a PNG or filled with pixels at run time.
// Row 0 is the bottom row (texture coordinate v = 0), as in the engine the game targets. Pixel
// edits take effect on screen after Apply().
class Texture2D final {
public:
    // A texture of the given size, all pixels transparent black; sizes below 1 become 1.
    Texture2D(int width, int height);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Reads a PNG (or any format SDL2_image knows). Returns nullptr and logs the reason on
    // failure.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    // A 1x1 white texture, the default of every texture slot.
    static const std::shared_ptr<Texture2D>& white();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range coordinates are clamped for reads and ignored for writes.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, color.ToColor32()); }
    void SetPixel32(int x, int y, Color32 color);
    // Every pixel, bottom row first; a vector of another length is refused (logged).
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color32 color);
    // Changes the size; the content becomes transparent black.
    void Reinitialize(int width, int height);
    // Publishes the pixel edits to the GPU copy.
    void Apply() { ++version_; }

    // Tightly packed RGBA8, bottom row first.
    const std::vector<std::uint8_t>& rawData() const { return pixels_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t serial() const { return serial_; }

    // Writes the pixels as a PNG (top row first in the file, as images are viewed).
    bool SavePNG(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t serial_;
};

// Writes RGBA8 pixels given bottom row first (as OpenGL reads them back) to a PNG file.
bool SaveRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
