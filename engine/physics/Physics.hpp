#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Mathf.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

// Ray casts against the enabled colliders of the current world.
class Physics final {
public:
    Physics() = delete;

    // Objects on this layer are skipped unless a mask names it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // The nearest hit within maxDistance on a layer in layerMask (bit i for layer i). Equally
    // near hits go to the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider the ray meets (each once, at its nearest point), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
