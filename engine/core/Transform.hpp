#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Child order is sibling order (and draw order for screen widgets). World values are
// derived from the parent chain on demand and cached until something above changes.
class Transform final : public Component {
public:
    // Local values, relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    Vector3 localEulerAngles() const;
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);
    void SetLocalEulerAngles(const Vector3& degrees);

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);

    // Hierarchy. Re-parenting keeps the world placement unless worldPositionStays is false.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A child by name, or a path of names separated by '/'. nullptr when absent.
    Transform* Find(std::string_view path) const;

    // Bumped whenever the world matrix of this transform changes; renderers compare it
    // with the version they last pushed instead of being told. A run of changes nobody looks at
    // in between bumps it once: reading it is what makes the next change count again.
    std::uint64_t version() const {
        Observe();
        return version_;
    }

private:
    friend class GameObject;
    friend class World;
    Transform() = default;
    void MarkDirty();
    void DetachFromParent();
    // Someone saw this transform's version or world matrix: the next change must bump it, so
    // neither it nor any transform above it may skip its subtree any more.
    void Observe() const {
        for (const Transform* t = this; t != nullptr && t->unobserved_; t = t->parent_)
            t->unobserved_ = false;
    }

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable bool worldDirty_ = true;
    // Set when this transform and every one below it have been marked dirty (and their versions
    // bumped) since anyone last read the version or world matrix of any of them; marking such a
    // subtree again changes nothing anyone could see, so MarkDirty stops there. A set flag
    // implies the same of every child, and a clear one of every parent.
    mutable bool unobserved_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace engine
