// iconshot: draws object templates offscreen, each alone at a three-quarter view from above on a
// transparent background, into one PNG per template (the sprite sets' pictures).
//
//     iconshot [--size N] --out DIR name=template.json[@yaw[:zoom]] ...
//
// Each picture is square, N pixels a side (default 128), drawn at four times that and reduced,
// named <name>.png. The template is built with every component the game registers; its
// behaviours are switched off and its particles cleared, so only its model is drawn. Needs no
// display: without SDL_VIDEODRIVER it uses SDL's offscreen driver (EGL on Mesa).
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Renderer.hpp"
#include "game/GameComponents.hpp"
#include "tools/iconshot/IconShot.hpp"
#include "units/towers/TowerSkillIcon.hpp"

namespace {

constexpr const char* kUsage = "usage: iconshot [--size N] --out DIR name=template.json[@yaw[:zoom]] ...\n";
constexpr int kSupersample = 4;
constexpr float kFieldOfView = 30.0f;
constexpr float kPitch = 30.0f;  // degrees down from the horizon

struct Options {
    std::filesystem::path out;
    int size = 128;
    std::vector<IconShot::Shot> shots;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string text = argv[++i];
            std::size_t used = 0;
            try {
                options.size = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || options.size < 8 || options.size > 1024)
                throw std::invalid_argument("--size must be a number of pixels from 8 to 1024");
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else {
            options.shots.push_back(IconShot::ParseShot(arg));
        }
    }
    if (options.out.empty() || options.shots.empty())
        throw std::invalid_argument("an output folder and at least one template are needed");
    return options;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A hidden window with an OpenGL 3.3 core context, made current.
class Context final {
public:
    explicit Context(int side) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("iconshot", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_)
            throw std::runtime_error(std::string("window: ") + SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw std::runtime_error(std::string("OpenGL 3.3 core context: ") + SDL_GetError());
    }
    ~Context() {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// Only the model: no behaviour runs (a tower's logic wants a battle), no particle is drawn, and
// no skill sign floats over a tower (it shows the battle's state, not the tower).
void Still(engine::GameObject& object) {
    for (engine::ParticleSystem* particles : object.GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Stop(true);
    for (engine::Behaviour* behaviour : object.GetComponentsInChildren<engine::Behaviour>(true))
        if (!dynamic_cast<engine::Renderer*>(behaviour))
            behaviour->SetEnabled(false);
    for (GameLogic::Map::Unit::TowerSkillIcon* sign :
         object.GetComponentsInChildren<GameLogic::Map::Unit::TowerSkillIcon>(true))
        sign->gameObject().SetActive(false);
}

engine::Bounds ModelBounds(const engine::GameObject& object) {
    engine::Bounds bounds;
    bool any = false;
    for (const engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->bounds();
        if (b.extents == engine::Vector3::zero)
            continue;
        if (!any)
            bounds = b;
        else
            bounds.Encapsulate(b);
        any = true;
    }
    if (!any)
        throw std::runtime_error("the template draws no mesh");
    return bounds;
}

// Puts the camera where the whole box fills the square view: along the view direction from the
// box's centre, as near as every corner allows.
void Frame(engine::Transform& eye, const engine::Bounds& box) {
    eye.SetLocalEulerAngles({kPitch, 0.0f, 0.0f});
    const engine::Vector3 forward = eye.forward();
    const engine::Vector3 right = eye.right();
    const engine::Vector3 up = eye.up();
    const float slope = std::tan(kFieldOfView * 0.5f * engine::Mathf::Deg2Rad) / 1.08f;
    float distance = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 corner((i & 1) ? box.max().x : box.min().x, (i & 2) ? box.max().y : box.min().y,
                                     (i & 4) ? box.max().z : box.min().z);
        const engine::Vector3 c = corner - box.center;
        const float across =
            std::max(std::abs(engine::Vector3::Dot(c, right)), std::abs(engine::Vector3::Dot(c, up)));
        distance = std::max(distance, across / slope - engine::Vector3::Dot(c, forward));
    }
    eye.SetPosition(box.center - forward * distance);
}

void SavePng(const IconShot::Picture& picture, const std::filesystem::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    const int failed = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (failed != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

void Run(const Options& options) {
    const int side = options.size * kSupersample;
    Context context(side);
    GameLogic::RegisterGameComponents();
    engine::ManualClock clock;
    engine::World world{clock};
    engine::RenderScene scene;
    scene.SetScreenSize(side, side);
    auto backend = engine::GlRenderBackend::Create();
    if (!backend)
        throw std::runtime_error("no OpenGL backend");
    backend->SetPreserveFrames(true);

    // The battle's light: a warm sun from behind the viewer's left shoulder, a cool sky.
    engine::ObjectTemplate::Parse(
        R"({"name": "Sun", "transform": {"rotation": [48, 150, 0]},
            "components": [{"type": "Light", "color": "#FFF3DC", "intensity": 0.66, "ambient": "#8F9DB0"}]})",
        "iconshot-sun")
        ->Instantiate(world);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);

    // Models are made under an inactive stage and stilled before anything in them wakes: a
    // tower's skill sign would otherwise look for the skill pictures this tool is still drawing.
    engine::GameObject& stage = world.CreateGameObject("Stage");
    stage.SetActive(false);

    std::filesystem::create_directories(options.out);
    for (const IconShot::Shot& shot : options.shots) {
        const auto model = engine::ObjectTemplate::Parse(ReadText(shot.templateFile), shot.templateFile);
        engine::GameObject& made = model->Instantiate(world, &stage.transform());
        Still(made);
        stage.SetActive(true);
        made.transform().SetLocalEulerAngles({0.0f, shot.yaw, 0.0f});
        engine::Bounds framed = ModelBounds(made);
        if (shot.zoom > 1.0f) {
            engine::Vector3 low = framed.min();
            low.y = framed.max().y - (framed.max().y - low.y) / shot.zoom;
            framed.SetMinMax(low, framed.max());
        }
        Frame(eye.transform(), framed);

        std::vector<std::uint8_t> frames[2];
        const engine::Color backgrounds[2] = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
        for (int i = 0; i < 2; ++i) {
            camera.SetBackgroundColor(backgrounds[i]);
            world.Frame(0.0f);
            scene.Render(*backend);
            int w = 0;
            int h = 0;
            if (!backend->ReadPixels(w, h, frames[i]) || w != side || h != side)
                throw std::runtime_error("the frame of " + shot.name + " could not be read back");
        }
        SavePng(IconShot::Matte(side, side, frames[0], frames[1], kSupersample),
                options.out / (shot.name + ".png"));
        world.DestroyImmediate(made);
        stage.SetActive(false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(ParseOptions(argc, argv));
        return 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "iconshot: %s\n%s", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "iconshot: %s\n", error.what());
        return 1;
    }
}
