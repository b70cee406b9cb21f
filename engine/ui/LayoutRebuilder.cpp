/*
 * Finds the object a layout must start from by climbing through parents that carry a listening
 * layout group, then either marks its controllers dirty or runs them at once. A run makes four
 * recursive passes over the tree, measuring and placing horizontally, then vertically, so the
 * vertical measuring can rely on widths already set. Components are picked by interface and by
 * being active, and copied into lists of Ref handles before they are called, because those calls
 * run component code that may change the tree.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state, so it counts as listening.
bool Listening(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class I>
bool Has(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const I*>(c.get()) && Listening(*c))
            return true;
    return false;
}

// Returns a snapshot of handles, so a callback that adds or removes components cannot invalidate
// the caller's loop. Callers check each handle again through Get().
template <class I>
std::vector<Ref<Component>> All(const GameObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components())
        if (dynamic_cast<const I*>(c.get()) && Listening(*c))
            out.emplace_back(c.get());
    return out;
}

std::vector<Ref<GameObject>> Children(const GameObject& object) {
    std::vector<Ref<GameObject>> out;
    for (Transform* child : object.transform().children())
        out.emplace_back(&child->gameObject());
    return out;
}

// Children before parents: a group's size is built from its children's.
void Calculate(GameObject& object, bool horizontal) {
    if (!object.activeInHierarchy())
        return;
    const bool group = Has<ILayoutGroup>(object);
    const std::vector<Ref<Component>> elements = All<ILayoutElement>(object);
    // With neither a group nor an element the descent ends here, and nothing below the object is
    // measured in this pass.
    if (!group && elements.empty())
        return;
    // Only a group descends. A plain element with children is measured from its own components
    // alone.
    if (group)
        for (const Ref<GameObject>& child : Children(object))
            if (GameObject* c = child.Get())
                Calculate(*c, horizontal);
    for (const Ref<Component>& ref : elements) {
        // An earlier element's calculation may have removed this component. The cast of a null
        // pointer is null, so one check covers both cases.
        auto* element = dynamic_cast<ILayoutElement*>(ref.Get());
        if (!element)
            continue;
        Guarded(*ref.Get(), "CalculateLayoutInput", [&] {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        });
    }
}

// Parents before children: a group places its children, which may then place theirs. Controllers
// that size their own object go before the groups that place the object's children.
void Control(GameObject& object, bool horizontal) {
    if (!object.activeInHierarchy())
        return;
    std::vector<Ref<Component>> controllers = All<LayoutController>(object);
    if (controllers.empty())
        return;
    // The partition is stable, so component order holds within both halves: group A, sizer B,
    // sizer C run as B, C, A.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const Ref<Component>& c) { return !dynamic_cast<ILayoutGroup*>(c.Get()); });
    // The dirty mark survives the horizontal pass and is cleared in the vertical one, the last
    // placement of a rebuild.
    for (const Ref<Component>& ref : controllers) {
        auto* controller = dynamic_cast<LayoutController*>(ref.Get());
        if (!controller)
            continue;
        // Cleared before the call, so a controller that changes its own input marks itself again.
        if (!horizontal)
            controller->ClearLayoutDirty();
        Guarded(*ref.Get(), "SetLayout", [&] {
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        });
    }
    for (const Ref<GameObject>& child : Children(object))
        if (GameObject* c = child.Get())
            Control(*c, horizontal);
}

}  // namespace

// With groups on A and its child B, and a plain C under B, a change in C gives A. If a plain
// object sits between A and B, the climb stops there and gives B.
GameObject* LayoutRebuilder::LayoutRootOf(GameObject& object) {
    GameObject* root = Has<LayoutController>(object) ? &object : nullptr;
    for (Transform* parent = object.transform().parent(); parent; parent = parent->parent()) {
        if (!Has<ILayoutGroup>(parent->gameObject()))
            break;
        root = &parent->gameObject();
    }
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = LayoutRootOf(rect.gameObject());
    if (!root)
        return;
    // No activity check here: disabled controllers on the root are marked too.
    for (const auto& c : root->components())
        if (auto* controller = dynamic_cast<LayoutController*>(c.get()))
            controller->MarkLayoutDirty();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (GameObject* root = LayoutRootOf(rect.gameObject()))
        Rebuild(*root);
}

void LayoutRebuilder::Rebuild(GameObject& root) {
    // Controllers can destroy the root during a pass, so the handle is tested before the plain
    // reference is used again.
    const Ref<GameObject> keep(&root);
    Calculate(root, true);
    if (keep)
        Control(root, true);
    if (keep)
        Calculate(root, false);
    if (keep)
        Control(root, false);
}

}  // namespace engine
