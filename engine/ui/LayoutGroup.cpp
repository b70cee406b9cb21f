#include "engine/ui/LayoutGroup.hpp"

#include <cstring>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// FNV-1a over the bytes of each value.
class Hasher final {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 1099511628211ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

void LayoutGroup::Awake() {
    RequireRectTransform(gameObject());
}

RectTransform& LayoutGroup::rectTransform() const {
    return RequireRectTransform(gameObject());
}

void LayoutGroup::SetPadding(const RectOffset& value) {
    if (value == padding_)
        return;
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment_)
        return;
    childAlignment_ = value;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    MarkLayoutDirty();
    if (RectTransform* rt = gameObject().GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (const Ref<RectTransform>& ref : children_)
        if (RectTransform* rt = ref.Get())
            out.push_back(rt);
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeInHierarchy())
            continue;
        RectTransform* rt = object.GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(object))
            continue;
        children_.emplace_back(rt);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return AnchorFraction(childAlignment_, axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical);
}

float LayoutGroup::GroupSize(int axis) const {
    return rectTransform().rect().size()[axis];
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float surplus = GroupSize(axis) - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, rect.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    rect.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

std::uint64_t LayoutGroup::Signature(const Rect& rect) const {
    Hasher h;
    h.Add(rect.width);
    h.Add(rect.height);
    for (Transform* child : transform().children()) {
        const GameObject& object = child->gameObject();
        h.Add(object.Id().index);
        h.Add(object.Id().generation);
        h.Add(object.activeSelf());
        if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
            const Vector2 size = rt->sizeDelta();
            h.Add(size.x);
            h.Add(size.y);
        }
    }
    return h.value();
}

void LayoutGroup::DetectLayoutChanges(const Rect& rect) {
    const std::uint64_t now = Signature(rect);
    if (TakeRebuilt()) {
        signature_ = now;
        return;
    }
    if (now != signature_) {
        signature_ = now;
        MarkLayoutDirty();
    }
}

}  // namespace engine
