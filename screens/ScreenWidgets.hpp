#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// Small conveniences the meta screens share: labels and objects that a layout may leave unset,
// and button handlers that are removed again when the screen goes.
namespace ScreenWidgets {

// Sets the label's text; nothing when the layout left it unset.
inline void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (Widget* target = widget.Get())
        target->gameObject().SetActive(shown);
}

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* target = button.Get())
        target->SetInteractable(on);
}

// Button handlers attached by a screen, removed together when it is destroyed.
class ButtonHandlers final {
public:
    void Attach(engine::Behaviour& owner, const engine::Ref<engine::Button>& button, std::function<void()> handler) {
        engine::Button* target = button.Get();
        if (target == nullptr)
            return;
        entries_.push_back({button, target->onClick.AddListener(owner, std::move(handler))});
    }
    void Clear() {
        for (const Entry& entry : entries_)
            if (engine::Button* button = entry.button.Get())
                button->onClick.RemoveListener(entry.id);
        entries_.clear();
    }

private:
    struct Entry {
        engine::Ref<engine::Button> button;
        int id;
    };
    std::vector<Entry> entries_;
};

}  // namespace ScreenWidgets
