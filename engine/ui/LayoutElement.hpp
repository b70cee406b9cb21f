#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

// Overrides the sizes a layout group reads for its object (a negative value leaves the other
// components' say), or takes the object out of its group's layout altogether.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ignoreLayout", &LayoutElement::ignoreLayout_)
            .Add("minWidth", &LayoutElement::minWidth_)
            .Add("minHeight", &LayoutElement::minHeight_)
            .Add("preferredWidth", &LayoutElement::preferredWidth_)
            .Add("preferredHeight", &LayoutElement::preferredHeight_)
            .Add("flexibleWidth", &LayoutElement::flexibleWidth_)
            .Add("flexibleHeight", &LayoutElement::flexibleHeight_)
            .Add("layoutPriority", &LayoutElement::layoutPriority_);
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
