#pragma once

#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// What the window shows while the content update runs at start-up: a progress bar with the
// bundles done and the one being downloaded, or, while the server cannot be reached, that it is
// retrying. No bundle is loaded yet, so it is built in code from plain widgets. It appears once
// there is something to wait for (bundles to download, a failed attempt, or a list that takes
// longer than a moment) and removes itself when the update completes.
class UpdateProgressView final : public engine::Behaviour {
public:
    // Builds the view under `canvas`, the first scene's screen canvas.
    static UpdateProgressView& Create(engine::GameObject& canvas);

    // The texts for a state of the update, in the saved language's family (Chinese for "zh",
    // English otherwise): a title, the progress line and the line below it.
    struct Lines {
        std::string title;
        std::string progress;
        std::string detail;
        bool trouble = false;  // the server cannot be reached
    };
    static Lines LinesFor(const GameLib::Assets::UpdateStatus& status, bool chinese);

    // Shows the given state now (the frame's own refresh shows the update's).
    void Show(const GameLib::Assets::UpdateStatus& status);
    bool visible() const;

protected:
    void Update() override;

private:
    void Build();

    engine::Ref<engine::GameObject> content_;
    engine::Ref<engine::RectTransform> fill_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> progress_;
    engine::Ref<engine::Text> detail_;
    float waited_ = 0.0f;
};
