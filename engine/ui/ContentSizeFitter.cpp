/*
 * Resizes the object's RectTransform, along each constrained axis, to the minimum or preferred
 * size that LayoutUtility reports. The setters write no size themselves: they mark the layout
 * dirty and queue a rebuild, and the size is written when the layout calls reach Fit.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void ContentSizeFitter::Awake() {
    RequireRectTransform(gameObject());
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    verticalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    MarkLayoutDirty();
    if (RectTransform* rt = gameObject().GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained)
        return;
    const RectAxis a = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(gameObject(), a)
                                                : LayoutUtility::GetPreferredSize(gameObject(), a);
    RectTransform& rt = RequireRectTransform(gameObject());
    // An axis that already has the wanted size is not written again.
    if (rt.rect().size()[axis] != size)
        rt.SetSizeWithCurrentAnchors(a, size);
}

// A size change found when TakeRebuilt returns true is only recorded, so the fitter's own resize
// does not mark the layout dirty again.
void ContentSizeFitter::DetectLayoutChanges(const Rect& rect) {
    // Someone else resized the object: fit it again.
    if (!TakeRebuilt() && rect.size() != lastSize_)
        MarkLayoutDirty();
    lastSize_ = rect.size();
}

}  // namespace engine
