/*
 * Stores local placement as the source of truth and derives world values from the parent chain.
 * Setters of world values convert into the parent's space and end in the local setters, whose
 * MarkDirty makes the next matrix read rebuild it. Parent and child links are raw pointers that
 * must change together on both sides. Objects without a parent are listed by the World instead, so
 * re-parenting updates that list as well.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

Vector3 Transform::localEulerAngles() const {
    return localRotation_.eulerAngles();
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

// Multiplies rotations only, so scale never enters. Each ancestor goes on the left: for
// grandparent G, parent P and local L the result is G * P * L.
Quaternion Transform::rotation() const {
    Quaternion result = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_)
        result = p->localRotation_ * result;
    return result;
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

// A per-axis product that ignores rotations between levels, so it is only an approximation when a
// rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        scale = Vector3::Scale(scale, p->localScale_);
    return scale;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

// With parent rotation P the local part is inverse(P) * value, so that rotation() gives P *
// inverse(P) * value = value.
void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward;
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right;
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    // MarkDirty reaches the whole subtree, so a clean flag here also means that no ancestor has
    // changed. When dirty, the recursion brings stale ancestors up to date first.
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
        // The parents computed above are clean too: an unobserved one is dirty.
        unobserved_ = false;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

// A local delta is rotated but not scaled: (1, 0, 0) on a transform with scale 2 still moves it
// one world unit.
void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // The side of the product picks the axes: q on the left turns about the world's axes, q on the
    // right about the transform's own.
    if (inWorldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 direction = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // Starts at newParent itself, so parenting a transform to itself is refused too, before any
    // link has changed.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this)
            return;  // a transform cannot become its own descendant

    // Taken before the links change, because these getters read through parent_. position() also
    // rebuilds a stale matrix, which clears unobserved_, so the MarkDirty at the end is not
    // skipped.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    GameObject& self = gameObject();
    bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = newParent;
    if (newParent) {
        // The new parent's subtree now holds transforms that may have been looked at.
        newParent->Observe();
        newParent->children_.push_back(this);
    }
    World& world = self.world();
    if (wasRoot && newParent)
        world.RemoveRoot(self);
    if (!wasRoot && !newParent)
        world.AddRoot(self);

    if (worldPositionStays) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ =
            newParent ? Quaternion::Inverse(newParent->rotation()) * worldRotation : worldRotation;
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one;
        // World scale 2 under parent scale 4 becomes local scale 0.5. A zero parent axis cannot be
        // divided out, so the world value is stored as it is.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
    }
    MarkDirty();
    // Comes last because it can run OnEnable and OnDisable hooks, which then see the final parent
    // and placement.
    world.RefreshActive(self);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Roots have no sibling vector, so their position comes from the world's root list.
int Transform::GetSiblingIndex() const {
    if (!parent_)
        return gameObject().world().RootIndex(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the erase: among 4 siblings, 3 remain, so index 4 (what SetAsLastSibling
    // passes) becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

// Takes the first child that matches at each level and does not backtrack: for "a/b" with two
// children named "a", only the first is searched for "b". An empty path returns this transform,
// and inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::MarkDirty() {
    // Children inherit dirtiness. A subtree marked since anyone last looked at any of it has
    // nothing new to mark: its matrices are dirty and its versions already moved on from what
    // was seen.
    if (unobserved_)
        return;
    ++version_;
    worldDirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
    // Set only after the children are marked, since a set flag vouches for the entire subtree.
    unobserved_ = true;
}

// Only unlinks. The caller takes care of the root list and of marking the transform dirty.
void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

}  // namespace engine
