#pragma once

#include <string>

namespace engine {

class RenderBackend;

// Writes the backend's last finished frame as an opaque PNG (alpha forced to 255: the frame's
// alpha is whatever blending left there, not transparency). False, logged, when the backend
// keeps no frame or the file cannot be written.
bool SaveScreenshot(RenderBackend& backend, const std::string& path);

}  // namespace engine
