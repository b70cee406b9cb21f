#include "engine/ui/LayoutElement.hpp"

#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void LayoutElement::SetDirty() {
    if (RectTransform* rt = gameObject().GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    minWidth_ = value;
    SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    minHeight_ = value;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    preferredWidth_ = value;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    preferredHeight_ = value;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    flexibleWidth_ = value;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    flexibleHeight_ = value;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int value) {
    layoutPriority_ = value;
    SetDirty();
}

}  // namespace engine
