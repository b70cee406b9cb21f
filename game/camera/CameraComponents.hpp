#pragma once

namespace GameLogic::Map {

// Registers the camera components (CameraControl, CameraToWuXing, CameraUtil) so that
// templates and scenes can name them. Safe to call more than once.
void RegisterCameraComponents();

}  // namespace GameLogic::Map
