/*
 * Builds the shared default materials and the soft particle texture on first use, and hands out
 * references to the same objects afterwards. Each accessor holds a function-local static, so C++
 * guarantees one construction even if threads race for the first call. Asking for the particle
 * material also creates the dot texture it uses.
 */
#include "engine/render/EffectMaterials.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

std::shared_ptr<Material> Make(const Shader& shader, const char* name) {
    auto material = std::make_shared<Material>(shader);
    material->name = name;
    return material;
}

}  // namespace

const std::shared_ptr<Material>& EffectMaterials::Sprite() {
    static const std::shared_ptr<Material> material = Make(Shader::Sprites(), "Sprites-Default");
    return material;
}

// Shares its shader with Billboard() but is a separate Material object.
const std::shared_ptr<Material>& EffectMaterials::Line() {
    static const std::shared_ptr<Material> material = Make(Shader::UnlitTransparent(), "Default-Line");
    return material;
}

const std::shared_ptr<Material>& EffectMaterials::Billboard() {
    static const std::shared_ptr<Material> material = Make(Shader::UnlitTransparent(), "Default-Billboard");
    return material;
}

const std::shared_ptr<Material>& EffectMaterials::Particle() {
    // The lambda finishes the material, texture included, before the static counts as initialised,
    // so no caller sees it half set up.
    static const std::shared_ptr<Material> material = [] {
        auto m = Make(Shader::ParticlesUnlit(), "Default-Particle");
        m->SetMainTexture(SoftDot());
        return m;
    }();
    return material;
}

const std::shared_ptr<Texture2D>& EffectMaterials::SoftDot() {
    static const std::shared_ptr<Texture2D> texture = [] {
        constexpr int kSize = 32;
        auto t = std::make_shared<Texture2D>(kSize, kSize);
        t->name = "soft-dot";
        // Clamping keeps filtering at one edge from blending in texels of the opposite edge.
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Samples the texel's centre, mapped to -1..1: column 0 gives -0.96875 and column
                // 31 gives 0.96875, so the dot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Solid to half the radius, so the middle of a particle shows its exact colour.
                const float alpha = Mathf::Clamp01((1.0f - r) / 0.5f);
                // A radius of 0.75 gives alpha 0.5, and corners beyond radius 1 clamp to 0. The
                // colour stays white throughout, so only alpha shapes the dot.
                t->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
            }
        return t;
    }();
    return texture;
}

}  // namespace engine
