#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

// The resident memory of this process, from the kernel's own accounting.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A hidden window's swap waits for nothing, and a software rasteriser draws on threads of its
// own: frames submitted faster than they are drawn queue up in the driver, each with its
// commands and buffers. The backend bounds how many frames may be in flight, so many frames of
// a scene of many draws leave the memory where it was.
TEST(FrameMemory, FramesSubmittedFasterThanDrawnDoNotPileUpInTheDriver) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    OffscreenGl gl(kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);

    ManualClock clock;
    World world(clock);
    RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(Camera::kMainCameraTag);
    eye.transform().SetPosition({0.0f, 0.0f, -12.0f});
    eye.AddComponent<Camera>();
    for (int i = 0; i < 400; ++i) {
        GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Sphere, "sphere");
        cube.transform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 10.0f, 0.0f});
        cube.GetComponent<MeshRenderer>()->material().SetColor(
            Color(static_cast<float>(i) / 400.0f, 0.5f, 0.5f));
    }

    auto frames = [&](int count) {
        for (int f = 0; f < count; ++f) {
            world.Frame(1.0f / 30.0f);
            scene.Render(*backend);
            SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        }
    };
    frames(30);
    const long warm = ResidentKilobytes();
    frames(300);
    const long later = ResidentKilobytes();
    ASSERT_GT(warm, 0);
    EXPECT_LT(later - warm, 48 * 1024)
        << "resident memory went from " << warm / 1024 << " MB to " << later / 1024 << " MB over 300 frames";
}

}  // namespace
}  // namespace engine
