#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class World;

// A shape on a scene object that rays can hit. Only enabled colliders on active objects take
// part in Physics::Raycast. Shapes follow the object's transform (position, rotation, scale).
// A ray that starts inside a closed shape does not hit it, and surfaces (planes, meshes) are hit
// from their front only, as on the engine the game was written for.
class Collider : public Behaviour {
public:
    // The shape's world-space box.
    virtual Bounds bounds() const = 0;

    // Casts against this collider alone, whether enabled or not.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The colliders taking part in ray casts in `world`, in the order they were enabled.
    static std::vector<Collider*> EnabledIn(const World& world);

protected:
    Collider() = default;
    ~Collider() override;

    // The shape's own test with the ray in world space; fills point, normal and distance.
    virtual bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The ray in the object's local space. Its direction is not unit: a local point at t along
    // it is the world point at distance t along the world ray, for any scale and rotation.
    struct LocalRay {
        Vector3 origin;
        Vector3 direction;
    };
    // False when the transform squashes the shape flat (a zero scale), which nothing can hit.
    bool ToLocal(const Ray& ray, LocalRay& local) const;
    // A local normal turned into a world unit normal.
    Vector3 NormalToWorld(const Vector3& localNormal) const;

private:
    int slot_ = -1;  // place in the registry while enabled
};

}  // namespace engine
