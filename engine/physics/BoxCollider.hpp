#pragma once

#include "engine/physics/Collider.hpp"

namespace engine {

// A box in the object's local space, turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    // Full edge lengths, local units.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& value) { size_ = Vector3::Max(value, Vector3::zero); }

    Bounds bounds() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("center", &BoxCollider::center_).Add("size", &BoxCollider::size_);
    }

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
