#include "engine/physics/Collider.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// Every enabled collider of every world; a cast filters by world. Entries keep their order:
// a removed entry leaves a hole that later enables do not fill out of turn.
struct Registry {
    std::vector<Collider*> entries;
    std::size_t holes = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

Collider::~Collider() {
    if (slot_ >= 0)
        Collider::OnDisable();  // never left in the registry, whatever path deleted it
}

void Collider::OnEnable() {
    Registry& r = TheRegistry();
    slot_ = static_cast<int>(r.entries.size());
    r.entries.push_back(this);
}

void Collider::OnDisable() {
    Registry& r = TheRegistry();
    if (slot_ < 0)
        return;
    r.entries[static_cast<size_t>(slot_)] = nullptr;
    slot_ = -1;
    if (++r.holes > 64 && r.holes * 2 > r.entries.size()) {
        std::size_t out = 0;
        for (Collider* c : r.entries) {
            if (!c)
                continue;
            c->slot_ = static_cast<int>(out);
            r.entries[out++] = c;
        }
        r.entries.resize(out);
        r.holes = 0;
    }
}

std::vector<Collider*> Collider::EnabledIn(const World& world) {
    std::vector<Collider*> out;
    for (Collider* c : TheRegistry().entries)
        if (c && &c->gameObject().world() == &world)
            out.push_back(c);
    return out;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() < 0.5f)
        return false;  // no distance, or a ray without a direction
    RaycastHit found;
    if (!CastRay(ray, maxDistance, found) || found.distance > maxDistance)
        return false;
    found.collider = const_cast<Collider*>(this);
    hit = found;
    return true;
}

bool Collider::ToLocal(const Ray& ray, LocalRay& local) const {
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    if (toLocal == Matrix4x4::zero)
        return false;
    local.origin = toLocal.MultiplyPoint3x4(ray.origin);
    local.direction = toLocal.MultiplyVector(ray.direction);
    return std::isfinite(local.origin.sqrMagnitude()) && std::isfinite(local.direction.sqrMagnitude());
}

Vector3 Collider::NormalToWorld(const Vector3& localNormal) const {
    // Normals go through the inverse transpose, so they stay perpendicular under uneven scale.
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    return toLocal.transpose().MultiplyVector(localNormal).normalized();
}

}  // namespace engine
