#include "screens/PromptUI.hpp"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/anim/Tween.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"

void PromptUI::Awake() {
    UIView::Awake();
    if (TooltipItem* tip = item.Get())
        tip->gameObject().SetActive(false);
    q.clear();
}

void PromptUI::OnDestroy() {
    // The tips themselves are children of the screen and go with it.
    q.clear();
    UIView::OnDestroy();
}

TooltipItem& PromptUI::get() {
    while (!q.empty()) {
        TooltipItem* idle = q.front().Get();
        q.pop_front();
        // A tip destroyed behind the pool's back is simply forgotten.
        if (idle == nullptr)
            continue;
        idle->gameObject().SetActive(true);
        return *idle;
    }
    TooltipItem* original = item.Get();
    if (original == nullptr)
        throw std::logic_error("the prompt screen " + gameObject().name() +
                               " has no template tip: set its \"item\" field in the layout");
    // Made under the screen's own root as its last child, so it keeps the template's layout
    // place and draws above the tips made before it.
    engine::GameObject& clone = engine::Instantiate(original->gameObject(), &gameObject().transform());
    TooltipItem* tip = clone.GetComponent<TooltipItem>();
    clone.SetActive(true);
    return *tip;
}

void PromptUI::put(TooltipItem& tip) {
    tip.gameObject().SetActive(false);
    if (engine::RectTransform* rect = tip.gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(startPos);
    q.emplace_back(&tip);
}

void PromptUI::setTooltip(const std::string& text, float delay, float duration) {
    TooltipItem& tip = get();
    tip.setText(text);

    engine::RectTransform& rect = engine::RequireRectTransform(tip.gameObject());
    const engine::Ref<engine::RectTransform> rectRef(&rect);
    const engine::Ref<TooltipItem> tipRef(&tip);
    const engine::Ref<PromptUI> self(this);
    const engine::Vector2 to = endPos;
    // The slide starts from wherever the tip stands once its delay is over.
    auto from = std::make_shared<std::optional<engine::Vector2>>();
    engine::Tween::Value(
        tip.gameObject(), 0.0f, 1.0f, duration,
        [rectRef, from, to](float t) {
            engine::RectTransform* moving = rectRef.Get();
            if (moving == nullptr)
                return;
            if (!*from)
                *from = moving->anchoredPosition();
            const engine::Vector2 start = **from;
            moving->SetAnchoredPosition(engine::Vector2(engine::Mathf::LerpUnclamped(start.x, to.x, t),
                                                        engine::Mathf::LerpUnclamped(start.y, to.y, t)));
        })
        .SetDelay(delay)
        .OnComplete([self, tipRef] {
            PromptUI* screen = self.Get();
            TooltipItem* finished = tipRef.Get();
            if (screen != nullptr && finished != nullptr)
                screen->put(*finished);
        });
}
