#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

// A ball around a local centre. It stays round under uneven scale: its radius grows with the
// largest scale of the object.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value > 0.0f ? value : 0.0f; }

    Vector3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("center", &SphereCollider::center_).Add("radius", &SphereCollider::radius_);
    }

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
