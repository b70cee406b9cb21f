#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "framework/view/UIView.hpp"
#include "screens/TooltipItem.hpp"

// The prompt layer, screen "promptui": the floating tips. Each tip comes up where its layout
// puts it, stands for `delay` seconds, slides to `endPos` in `duration` seconds and vanishes.
// Tips are clones of the layout's template tip, kept for reuse in a first-in-first-out pool
// that grows to the largest number of tips ever shown at once. Tips are neither stacked nor
// offset: tips shown together follow the same path, the newest drawn on top.
//
// The game controller is its only caller (GameControl::showTooltip). Main thread only.
class PromptUI final : public GameLib::View::UIView {
public:
    PromptUI() = default;

    // The template tip of the layout; hidden when the screen is made and only ever cloned.
    engine::Ref<TooltipItem> item;
    // Anchored positions, canvas units: where a tip ends its slide, and where a finished tip
    // is put back for its next use.
    engine::Vector2 endPos{0.0f, -200.0f};
    engine::Vector2 startPos{0.0f, -300.0f};

    // Shows one tip with `text` (seconds for both times). Throws std::logic_error when the
    // layout gave no template tip.
    void setTooltip(const std::string& text, float delay, float duration);

    // A tip ready to show: the oldest idle one, or a new clone of the template.
    TooltipItem& get();
    // Takes a finished tip back: hidden, at startPos, at the end of the idle queue.
    void put(TooltipItem& tip);

    // Tips waiting for reuse.
    std::size_t idleTipCount() const { return q.size(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("item", &PromptUI::item)
            .Add("endPos", &PromptUI::endPos)
            .Add("startPos", &PromptUI::startPos);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::deque<engine::Ref<TooltipItem>> q;
};
