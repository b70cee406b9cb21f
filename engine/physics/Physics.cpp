/*
 * Casts a ray at the current world's enabled colliders, keeping either the nearest hit or all of
 * them sorted. Both rely on EnabledIn returning colliders in the order they were enabled to settle
 * ties.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {
namespace {

bool OnMaskedLayer(const Collider& collider, std::uint32_t mask) {
    const int layer = collider.gameObject().layer;
    // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 or
    // more is undefined.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    if (!World::HasCurrent())
        return false;
    bool found = false;
    RaycastHit best;
    for (Collider* collider : Collider::EnabledIn(World::Current())) {
        if (!OnMaskedLayer(*collider, layerMask))
            continue;
        RaycastHit candidate;
        // Each hit shortens the reach for the colliders after it. A collider at exactly the best
        // distance still reports a hit, so the strict < is what keeps the earlier one.
        if (collider->Raycast(ray, candidate, found ? best.distance : maxDistance) &&
            (!found || candidate.distance < best.distance)) {
            best = candidate;
            found = true;
        }
    }
    if (found)
        hit = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (!World::HasCurrent())
        return hits;
    for (Collider* collider : Collider::EnabledIn(World::Current())) {
        RaycastHit hit;
        if (OnMaskedLayer(*collider, layerMask) && collider->Raycast(ray, hit, maxDistance))
            hits.push_back(hit);
    }
    // A stable sort leaves equally near hits in enabling order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
