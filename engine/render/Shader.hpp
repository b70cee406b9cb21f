#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class BlendMode : std::uint8_t {
    Opaque,
    AlphaBlend,  // src * a + dst * (1 - a)
    Additive,    // src * a + dst
};

// Render queues: lower draws first. Opaque geometry, then everything blended.
inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueTransparent = 3000;

// How a material is drawn. The engine has two programs, lit and unlit (both colour times
// texture times vertex colour); a Shader picks one of them with a blend mode, a queue and the
// depth and culling state. Materials keep a pointer: built-in shaders live for the process.
class Shader final {
public:
    // The built-in shader with this name, or nullptr (the engine's names: "Standard",
    // "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Transparent/Diffuse",
    // "Sprites/Default", "Particles/Standard Unlit", "Particles/Additive").
    static const Shader* Find(std::string_view name);
    // Lit, opaque: the default of meshes.
    static const Shader& Standard();
    // Unlit, alpha-blended, no depth writes, both faces: effects, lines, sprites, billboards.
    static const Shader& UnlitTransparent();
    static const Shader& Sprites();
    static const Shader& ParticlesUnlit();
    static const Shader& ParticlesAdditive();

    const std::string& name() const { return name_; }
    bool lit() const { return lit_; }
    BlendMode blend() const { return blend_; }
    int renderQueue() const { return renderQueue_; }
    bool depthWrite() const { return depthWrite_; }
    bool cullBackFaces() const { return cullBack_; }
    // Small id for sorting and batching.
    std::uint8_t id() const { return id_; }

    Shader(std::string name, bool lit, BlendMode blend, int queue, bool depthWrite, bool cullBack,
           std::uint8_t id)
        : name_(std::move(name)),
          lit_(lit),
          blend_(blend),
          renderQueue_(queue),
          depthWrite_(depthWrite),
          cullBack_(cullBack),
          id_(id) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

private:
    std::string name_;
    bool lit_;
    BlendMode blend_;
    int renderQueue_;
    bool depthWrite_;
    bool cullBack_;
    std::uint8_t id_;
};

}  // namespace engine
