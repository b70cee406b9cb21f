#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

// A flat rectangle in the object's local xz plane, facing local +y, hit from above only: the
// ground of a level. 10 x 10 by default, like the plane primitive; a size of Mathf::Infinity
// makes it endless along that axis.
class PlaneCollider final : public Collider {
public:
    PlaneCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }
    // Extent along local x and local z.
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value) { size_ = {Mathf::Max(value.x, 0.0f), Mathf::Max(value.y, 0.0f)}; }

    Bounds bounds() const override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("center", &PlaneCollider::center_).Add("size", &PlaneCollider::size_);
    }

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    Vector3 center_;
    Vector2 size_{10.0f, 10.0f};
};

}  // namespace engine
