#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/Billboard.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"

// A scene with one thing of each kind the renderer draws, each at a known place and in a known
// colour, seen by a main camera. Built into the current World and RenderScene. Each probe names a
// world point whose pixel (WorldToScreenPoint) must show the probe's colour, and the object
// there, so a ray through that pixel (ScreenPointToRay) can be checked to hit it once the
// objects have colliders.
struct KnownScene {
    struct Probe {
        std::string what;
        engine::GameObject* object;
        engine::Vector3 worldPoint;
        engine::Color color;
    };

    engine::Camera* camera = nullptr;
    std::vector<Probe> probes;
    engine::Color background{0.1f, 0.1f, 0.15f, 1.0f};

    // Flat light (ambient white, no key light), so lit colours are the material colours exactly.
    static void UseFlatLight(engine::RenderScene& scene) {
        scene.light().ambient = engine::Color::white;
        scene.light().color = engine::Color::black;
    }

    explicit KnownScene(engine::World& world) {
        using namespace engine;
        GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = std::string(Camera::kMainCameraTag);
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<Camera>();
        camera->SetBackgroundColor(background);

        auto solid = [&](PrimitiveType type, const char* name, Vector3 at, Color color,
                         Vector3 scale = Vector3::one) {
            GameObject& object = Primitives::CreatePrimitive(type, name);
            object.transform().SetPosition(at);
            object.transform().SetLocalScale(scale);
            object.GetComponent<MeshRenderer>()->material().SetColor(color);
            probes.push_back({name, &object, at, color});
            return &object;
        };
        solid(PrimitiveType::Cube, "red cube", {-3.0f, 1.5f, 0.0f}, Color::red);
        solid(PrimitiveType::Sphere, "green sphere", {0.0f, 1.5f, 0.0f}, Color::green, {1.5f, 1.5f, 1.5f});
        solid(PrimitiveType::Cylinder, "blue cylinder", {3.0f, 1.5f, 0.0f}, Color::blue, {1.0f, 0.5f, 1.0f});
        solid(PrimitiveType::Cone, "yellow cone", {-3.0f, -1.0f, 0.0f}, Color(1.0f, 1.0f, 0.0f),
              {1.5f, 1.5f, 1.5f});

        // Two cubes sharing one material and one instanced batch; the property block colours them.
        auto shared = std::make_shared<Material>(Shader::Standard());
        for (auto [name, at, color] :
             {std::tuple{"orange cube", Vector3(0.0f, -1.0f, 0.0f), Color(1.0f, 0.5f, 0.0f)},
              std::tuple{"purple cube", Vector3(3.0f, -1.0f, 0.0f), Color(0.5f, 0.0f, 1.0f)}}) {
            GameObject& object = Primitives::CreatePrimitive(PrimitiveType::Cube, name);
            object.transform().SetPosition(at);
            auto& renderer = *object.GetComponent<MeshRenderer>();
            renderer.SetSharedMaterial(shared);
            MaterialPropertyBlock block;
            block.SetColor("_BaseColor", color);
            renderer.SetPropertyBlock(block);
            probes.push_back({name, &object, at, color});
        }

        GameObject& lineObject = world.CreateGameObject("magenta line");
        auto& line = lineObject.AddComponent<LineRenderer>();
        line.SetPositions({{-5.0f, -3.2f, 0.0f}, {0.0f, -3.2f, 0.0f}, {5.0f, -3.2f, 0.0f}});
        line.SetWidth(0.3f);
        line.SetColor(Color::magenta);
        probes.push_back({"magenta line", &lineObject, {-2.5f, -3.2f, 0.0f}, Color::magenta});

        GameObject& loopObject = world.CreateGameObject("white loop");
        auto& loop = loopObject.AddComponent<LineRenderer>();
        loop.SetPositions({{5.0f, 2.5f, 0.0f}, {6.5f, 2.5f, 0.0f}, {6.5f, 4.0f, 0.0f}, {5.0f, 4.0f, 0.0f}});
        loop.SetLoop(true);
        loop.SetWidth(0.2f);
        // The closing side exists only if the loop is drawn closed.
        probes.push_back({"closing side of the white loop", &loopObject, {5.0f, 3.25f, 0.0f}, Color::white});

        GameObject& burstObject = world.CreateGameObject("cyan burst");
        burstObject.transform().SetPosition({-5.5f, 3.2f, 0.0f});
        auto& burst = burstObject.AddComponent<ParticleSystem>();
        burst.playOnAwake = false;
        burst.Stop(true);
        burst.shape = ParticleShape::Sphere;
        burst.startSpeed = 0.4f;
        burst.startLifetime = 10.0f;
        burst.startSize = burst.endSize = 0.6f;
        burst.startColor = burst.endColor = Color::cyan;
        burst.Emit(40);
        // A quarter second out, each particle is within 0.1 of the middle, and its solid core
        // (0.15 across) covers it.
        burst.Simulate(0.25f);
        probes.push_back({"cyan burst", &burstObject, {-5.5f, 3.2f, 0.0f}, Color::cyan});

        GameObject& signObject = world.CreateGameObject("orange billboard");
        signObject.transform().SetPosition({0.0f, 3.6f, 0.0f});
        // Turned away from the camera: a billboard faces the camera whatever its rotation.
        signObject.transform().SetEulerAngles({0.0f, 80.0f, 0.0f});
        auto& sign = signObject.AddComponent<Billboard>();
        sign.SetSize({1.2f, 0.6f});
        sign.SetColor(Color(1.0f, 0.6f, 0.2f));
        probes.push_back({"orange billboard", &signObject, {0.0f, 3.6f, 0.0f}, Color(1.0f, 0.6f, 0.2f)});

        // Left half red, right half blue; an offset of half the width swaps them on screen.
        auto halves = std::make_shared<Texture2D>(2, 1);
        halves->filterMode = FilterMode::Point;
        halves->SetPixel(0, 0, Color::red);
        halves->SetPixel(1, 0, Color::blue);
        halves->Apply();
        GameObject& tile = Primitives::CreatePrimitive(PrimitiveType::Quad, "offset tile");
        tile.transform().SetPosition({3.0f, 3.6f, 0.0f});
        tile.transform().SetLocalScale({1.6f, 1.0f, 1.0f});
        auto tileMaterial = std::make_shared<Material>(*Shader::Find("Unlit/Texture"));
        tileMaterial->SetMainTexture(halves);
        tileMaterial->SetMainTextureOffset({0.5f, 0.0f});
        tile.GetComponent<MeshRenderer>()->SetSharedMaterial(tileMaterial);
        probes.push_back({"left of the offset tile", &tile, {2.6f, 3.6f, 0.0f}, Color::blue});
        probes.push_back({"right of the offset tile", &tile, {3.4f, 3.6f, 0.0f}, Color::red});
    }
};
