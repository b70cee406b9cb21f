/*
 * Fills the component registry and the UI action table under string names, so that a template can
 * refer to a class or a handler by text. The colour picker's actions share one shape: the target
 * picker arrives as the first parameter and a component argument as the second. A name has to be
 * registered before anything looks it up.
 */
#include "framework/widgets/FrameworkComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/ui/UiActions.hpp"
#include "framework/input/InputControlHelper.hpp"
#include "framework/input/InputIgnoreObject.hpp"
#include "framework/widgets/ColorPick.hpp"
#include "framework/widgets/ColorPickClick.hpp"
#include "framework/widgets/ExtendedInputModule.hpp"
#include "framework/widgets/LanguageText.hpp"
#include "framework/widgets/MeshImage.hpp"
#include "framework/widgets/UIAnimation.hpp"
#include "framework/widgets/UIList.hpp"
#include "framework/widgets/UIListItem.hpp"
#include "framework/widgets/UIPage.hpp"
#include "framework/widgets/UIPageItem.hpp"

namespace GameLib::UI {

namespace {

// The picker's handlers take the click area that fired as their argument.
void RegisterColorPickAction(const char* method, void (ColorPick::*handler)(const ColorPickClick&)) {
    // The handler pointer is captured by value because the stored lambda outlives this call. The
    // cast gives null for a missing argument or another component type, and the action then does
    // nothing.
    engine::UiActions::Register<ColorPick>(method, [handler](ColorPick& picker, engine::Component* argument) {
        if (const auto* sender = dynamic_cast<const ColorPickClick*>(argument))
            (picker.*handler)(*sender);
    });
}

}  // namespace

void RegisterFrameworkComponents() {
    // Lists and pages.
    engine::ComponentRegistry::Register<UIList>("UIList");
    engine::ComponentRegistry::Register<UIListItem>("UIListItem");
    engine::ComponentRegistry::Register<UIPage>("UIPage");
    engine::ComponentRegistry::Register<UIPageItem>("UIPageItem");
    // Small widgets.
    engine::ComponentRegistry::Register<UIAnimation>("UIAnimation");
    engine::ComponentRegistry::Register<ColorPick>("ColorPick");
    engine::ComponentRegistry::Register<ColorPickClick>("ColorPickClick");
    engine::ComponentRegistry::Register<MeshImage>("MeshImage");
    engine::ComponentRegistry::Register<LanguageText>("LanguageText");
    engine::ComponentRegistry::Register<ExtendedInputModule>("ExtendedInputModule");
    // Input: the screen elements pointers pass through to the gestures, and the object that
    // drives the input manager when the frame loop does not.
    engine::ComponentRegistry::Register<GameInput::InputIgnoreObject>("InputIgnoreObject");
    engine::ComponentRegistry::Register<GameInput::InputControlHelper>("InputControlHelper");
    // The string, spelling included, is the key a binding has to match, so renaming the method
    // leaves bindings intact only while the string stays the same.
    RegisterColorPickAction("OnStaurationClick", &ColorPick::OnStaurationClick);
    RegisterColorPickAction("OnHueClick", &ColorPick::OnHueClick);
    // UpdateColor needs no click area, so it bypasses the helper and ignores the argument.
    engine::UiActions::Register<ColorPick>(
        "UpdateColor", [](ColorPick& picker, engine::Component*) { picker.UpdateColor(); });
}

}  // namespace GameLib::UI
