/*
 * Binds the camera component types to the strings that scene data uses for them; a string changed
 * here no longer matches data written with the old one.
 */
#include "game/camera/CameraComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/camera/CameraControl.hpp"
#include "game/camera/CameraToWuXing.hpp"
#include "game/camera/CameraUtil.hpp"

namespace GameLogic::Map {

void RegisterCameraComponents() {
    engine::ComponentRegistry::Register<CameraControl>("CameraControl");
    engine::ComponentRegistry::Register<CameraToWuXing>("CameraToWuXing");
    engine::ComponentRegistry::Register<CameraUtil>("CameraUtil");
}

}  // namespace GameLogic::Map
