#pragma once

#include <memory>

namespace engine {

class Material;
class Texture2D;

// The materials effect renderers start with, one of each for the whole process so that effects
// without their own material share batches. Renderer::material() copies them before an edit.
class EffectMaterials final {
public:
    static const std::shared_ptr<Material>& Sprite();
    static const std::shared_ptr<Material>& Line();
    static const std::shared_ptr<Material>& Particle();
    static const std::shared_ptr<Material>& Billboard();
    // A round dot: opaque in the middle, fading to clear at the rim.
    static const std::shared_ptr<Texture2D>& SoftDot();
};

}  // namespace engine
