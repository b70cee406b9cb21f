#pragma once

#include <utility>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiEventHandlers.hpp"
#include "engine/ui/UiSprites.hpp"

namespace engine {

// How a widget shows its state on its target graphic.
enum class SelectableTransition {
    None,
    ColorTint,   // the target graphic is tinted with the state's colour
    SpriteSwap,  // the target image shows the state's sprite instead of its own
};

// The look of a widget: Disabled when not interactable, else Pressed while a pointer holds it
// down, else Selected while it is the event system's selection, else Highlighted while the
// pointer is over it, else Normal.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

template <>
struct EnumNames<SelectableTransition> {
    static constexpr bool defined = true;
    static constexpr std::pair<SelectableTransition, const char*> values[] = {
        {SelectableTransition::None, "None"},
        {SelectableTransition::ColorTint, "ColorTint"},
        {SelectableTransition::SpriteSwap, "SpriteSwap"}};
};

// Base of the widgets a pointer works (Button, Toggle, Slider, InputField). A widget that is not
// interactable draws its disabled look and takes no pointer events: they go to its parents. With
// the colour tint, the disabled colour also tints the graphics drawn on it (icon, label), except
// those of widgets inside it.
// State changes apply at once (no fade), so a test sees the look of the frame it caused.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    // Turning it off also ends its selection.
    void SetInteractable(bool value);
    virtual bool IsInteractable() const { return interactable_; }

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition value);

    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef selectedSprite;
    SpriteRef disabledSprite;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;

    // Adds the RectTransform when missing and takes the object's graphic as the target when
    // none was given. Overrides call this first.
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;

    // Shows the current state on the target graphic.
    void ApplyState();

    template <class T, class F>
    static void DeclareSelectableFields(F& fields) {
        fields.Add("interactable", static_cast<bool T::*>(&Selectable::interactable_))
            .Add("transition", static_cast<SelectableTransition T::*>(&Selectable::transition_))
            .Add("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic_))
            .Add("normalColor", static_cast<Color T::*>(&Selectable::normalColor))
            .Add("highlightedColor", static_cast<Color T::*>(&Selectable::highlightedColor))
            .Add("pressedColor", static_cast<Color T::*>(&Selectable::pressedColor))
            .Add("selectedColor", static_cast<Color T::*>(&Selectable::selectedColor))
            .Add("disabledColor", static_cast<Color T::*>(&Selectable::disabledColor))
            .Add("highlightedSprite", static_cast<SpriteRef T::*>(&Selectable::highlightedSprite))
            .Add("pressedSprite", static_cast<SpriteRef T::*>(&Selectable::pressedSprite))
            .Add("selectedSprite", static_cast<SpriteRef T::*>(&Selectable::selectedSprite))
            .Add("disabledSprite", static_cast<SpriteRef T::*>(&Selectable::disabledSprite));
    }

private:
    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
