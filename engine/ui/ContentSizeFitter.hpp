/*
 * Declares a layout controller whose two layout calls share one Fit routine, told apart by axis 0
 * for horizontal and 1 for vertical. A change of mode, and enabling or disabling, goes through
 * SetDirty, so the size follows in a later layout pass rather than at once.
 */
#pragma once

#include <utility>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

// Sizes its own object to what its layout elements want (a label to its text, a scroll view's
// content to its layout group), along each axis it is asked to.
class ContentSizeFitter final : public Behaviour, public LayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void DetectLayoutChanges(const Rect& rect) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit_)
            .Add("verticalFit", &ContentSizeFitter::verticalFit_);
    }

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    // Turning the fitter off asks for a rebuild too, but does not bring back the size from before
    // the fit.
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    // The size at the last DetectLayoutChanges call, against which an outside resize is noticed.
    // It is not among the declared fields.
    Vector2 lastSize_;
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ContentSizeFitter::FitMode, const char*> values[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};

}  // namespace engine
