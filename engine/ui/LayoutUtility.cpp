/*
 * Settles on one layout size for an object by scanning its components for listening layout
 * elements. The size getters share that scan and differ in the reader function they pass in, with
 * 0 as the answer when no element has one. Nothing is cached, so each call reflects the components
 * as they are now.
 */
#include "engine/ui/LayoutUtility.hpp"

#include <climits>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {
namespace {

bool Listening(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

}  // namespace

// Example with (priority, value) in component order: (0, 50) gives 50, (1, -1) is skipped, (0, 80)
// raises it to 80, and (1, 30) then replaces it with 30, although that is smaller.
float LayoutUtility::GetLayoutProperty(const GameObject& object, float (*read)(const ILayoutElement&),
                                       float defaultValue) {
    float result = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& component : object.components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !Listening(*component))
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority)
            continue;
        const float value = read(*element);
        // This test comes before bestPriority is raised, so a high-priority element without an
        // opinion does not silence those below it.
        if (value < 0.0f)
            continue;
        if (priority > bestPriority) {
            result = value;
            bestPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const GameObject& object, RectAxis axis) {
    if (axis == RectAxis::Horizontal)
        return GetLayoutProperty(
            object, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
    return GetLayoutProperty(
        object, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, RectAxis axis) {
    const float min = GetMinSize(object, axis);
    const float preferred =
        axis == RectAxis::Horizontal
            ? GetLayoutProperty(
                  object, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
            : GetLayoutProperty(
                  object, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The two values may come from different components, so they can disagree: a minimum of 50 and
    // a preferred 30 give 50.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, RectAxis axis) {
    if (axis == RectAxis::Horizontal)
        return GetLayoutProperty(
            object, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    return GetLayoutProperty(
        object, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && Listening(*component) && ignorer->ignoreLayout())
            return true;
    }
    return false;
}

}  // namespace engine
