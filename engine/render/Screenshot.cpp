/*
 * Reads back the backend's frame, overwrites its alpha and passes the buffer to SaveRgbaPng;
 * either step can fail the call.
 */
#include "engine/render/Screenshot.hpp"

#include <cstdint>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

bool SaveScreenshot(RenderBackend& backend, const std::string& path) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (!backend.ReadPixels(width, height, rgba)) {
        Log::Error(std::string("no frame to save as '") + path + "': the " + backend.name() +
                   " backend keeps no pixels (screenshots need the window, not --headless)");
        return false;
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    // SaveRgbaPng takes rows bottom first and rejects a buffer that is not width * height * 4
    // bytes.
    return SaveRgbaPng(path, width, height, rgba);
}

}  // namespace engine
