/*
 * Builds and drives the progress panel shown during the start-up content update. Create adds the
 * view to the canvas and Build makes its widgets once, hidden. From then on Update polls
 * AssetBundleUpdate::status() each frame, decides whether there is something worth showing, and
 * passes the status to Show, which takes its texts from LinesFor and sets the bar's width and
 * colours. When the update is complete, Update destroys the view's own object, so nobody has to
 * remove it.
 */
#include "startup/UpdateProgressView.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace {

using GameLib::Assets::AssetBundleUpdate;
using GameLib::Assets::UpdateStatus;

// A fetch of the list that ends sooner than this never shows the view, so a warm start does not
// flash it.
constexpr float kShowAfterSeconds = 0.5f;

const engine::Color kBackdrop(0.055f, 0.071f, 0.106f, 1.0f);
const engine::Color kPanel(0.106f, 0.133f, 0.184f, 1.0f);
const engine::Color kAccent(0.957f, 0.737f, 0.282f, 1.0f);
// Replaces kTitle on the title and kAccent on the bar while attempts are failing; Show sets the
// colours on each call, so the normal ones return by themselves.
const engine::Color kTrouble(0.957f, 0.463f, 0.322f, 1.0f);
const engine::Color kTrack(0.196f, 0.231f, 0.302f, 1.0f);
const engine::Color kTitle(0.957f, 0.961f, 0.973f, 1.0f);
const engine::Color kBody(0.757f, 0.788f, 0.851f, 1.0f);

engine::RectTransform& Widget(engine::GameObject& parent, std::string_view name, engine::Vector2 center,
                              engine::Vector2 size) {
    engine::GameObject& object = parent.world().CreateGameObject(std::string(name), &parent.transform());
    engine::RectTransform& rect = engine::RequireRectTransform(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
}

engine::Image& Panel(engine::GameObject& parent, std::string_view name, engine::Vector2 center,
                     engine::Vector2 size, const engine::Color& color) {
    engine::Image& image = Widget(parent, name, center, size).gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    // These widgets are display only, so they are taken out of pointer hit testing.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(engine::GameObject& parent, std::string_view name, float y, float height, int fontSize,
                    const engine::Color& color) {
    engine::Text& text =
        Widget(parent, name, {0.0f, y}, {660.0f, height}).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Bundle names can be longer than the line, so the text is cut with an ellipsis; with rich
    // text off, a name holding angle brackets is shown as it is.
    text.SetOverflow(engine::TextOverflow::Ellipsis);
    text.SetSupportRichText(false);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

bool ChineseFamily(std::string_view langKey) {
    // Matches the prefix case-sensitively, so "zh" with or without a region suffix counts, while
    // "ZH" or an empty key gives the English texts.
    return langKey.starts_with("zh");
}

}  // namespace

UpdateProgressView& UpdateProgressView::Create(engine::GameObject& canvas) {
    engine::GameObject& object = canvas.world().CreateGameObject("UpdateProgress", &canvas.transform());
    engine::RectTransform& rect = engine::RequireRectTransform(object);
    // Anchors from corner to corner with a zero size delta make the rectangle follow the canvas's
    // size.
    rect.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    rect.SetSizeDelta(engine::Vector2::zero);
    UpdateProgressView& view = object.AddComponent<UpdateProgressView>();
    view.Build();
    return view;
}

void UpdateProgressView::Build() {
    engine::GameObject& root = gameObject();
    // Everything visible hangs under this child. Hiding it leaves the view's own object active, so
    // Update can go on polling and show it later.
    engine::GameObject& content = root.world().CreateGameObject("Content", &root.transform());
    engine::RectTransform& stretched = engine::RequireRectTransform(content);
    stretched.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    stretched.SetSizeDelta(engine::Vector2::zero);
    content_ = &content;

    // The backdrop covers the whole canvas whatever the window's aspect.
    engine::Image& backdrop = content.AddComponent<engine::Image>();
    backdrop.SetColor(kBackdrop);

    engine::GameObject& panel = Panel(content, "Panel", {0.0f, 0.0f}, {720.0f, 240.0f}, kPanel).gameObject();
    // The panel is 240 high, so its top edge is at 120; a strip 4 high centred at 118 covers 116
    // to 120, flush with that edge.
    Panel(panel, "Accent", {0.0f, 118.0f}, {720.0f, 4.0f}, kAccent);
    title_ = &Label(panel, "Title", 62.0f, 48.0f, 34, kTitle);
    engine::GameObject& track = Panel(panel, "Track", {0.0f, 4.0f}, {600.0f, 20.0f}, kTrack).gameObject();
    engine::RectTransform& fill = *Panel(track, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, kAccent).rectTransform();
    // Both anchors start at the track's left edge and the size delta stays zero, so the bar's
    // width is purely the right anchor's fraction of the track. Show moves that anchor alone.
    fill.SetAnchors(engine::Vector2::zero, engine::Vector2(0.0f, 1.0f));
    fill.SetPivot(engine::Vector2(0.0f, 0.5f));
    fill.SetSizeDelta(engine::Vector2::zero);
    fill.SetAnchoredPosition(engine::Vector2::zero);
    fill_ = &fill;
    progress_ = &Label(panel, "Progress", -40.0f, 34.0f, 24, kBody);
    detail_ = &Label(panel, "Detail", -80.0f, 30.0f, 20, kBody);

    content.SetActive(false);
}

UpdateProgressView::Lines UpdateProgressView::LinesFor(const UpdateStatus& status, bool chinese) {
    Lines lines;
    // Failure is tested first, so the retry text wins even when a download was already under way.
    if (status.failedAttempts > 0) {
        lines.trouble = true;
        lines.title = chinese ? "无法连接内容服务器" : "Cannot reach the content server";
        lines.progress = chinese ? fmt::format("正在重试（已失败 {} 次）…", status.failedAttempts)
                                 : fmt::format("Retrying… ({} failed {} so far)", status.failedAttempts,
                                               status.failedAttempts == 1 ? "attempt" : "attempts");
        lines.detail = chinese ? "请检查网络连接，连接恢复后游戏会自动继续"
                               : "Check the network connection; the game goes on by itself";
        return lines;
    }
    // Without a known total there is no count to show, so a downloading phase with zero bundles
    // falls through to the checking text.
    if (status.phase == UpdateStatus::Phase::Downloading && status.bundlesTotal > 0) {
        lines.title = chinese ? "正在更新游戏内容" : "Updating game content";
        lines.progress = chinese
                             ? fmt::format("已完成 {} / {} 个资源包", status.bundlesDone, status.bundlesTotal)
                             : fmt::format("{} of {} bundles done", status.bundlesDone, status.bundlesTotal);
        if (!status.currentBundle.empty())
            lines.detail = (chinese ? "正在下载：" : "Downloading: ") + status.currentBundle;
        return lines;
    }
    lines.title = chinese ? "正在检查游戏内容更新" : "Checking for content updates";
    lines.progress = chinese ? "正在连接内容服务器…" : "Connecting to the content server…";
    return lines;
}

void UpdateProgressView::Show(const UpdateStatus& status) {
    engine::GameObject* content = content_.Get();
    // The widgets are held by Ref and may have been destroyed with the scene; without the content
    // there is nothing to show, and the others are tested one by one.
    if (content == nullptr)
        return;
    // The saved language is known once the data layer has started, after this view was built.
    const Lines lines = LinesFor(status, ChineseFamily(GameLib::Data::DataManager::langKey));
    if (engine::Text* title = title_.Get()) {
        title->SetText(lines.title);
        title->SetColor(lines.trouble ? kTrouble : kTitle);
    }
    if (engine::Text* progress = progress_.Get())
        progress->SetText(lines.progress);
    if (engine::Text* detail = detail_.Get())
        detail->SetText(lines.detail);
    if (engine::RectTransform* fill = fill_.Get()) {
        // With 3 of 12 bundles done this is 0.25, which fills 150 of the track's 600 units. A
        // total of 0 gives an empty bar instead of a division by zero, and the clamp keeps the bar
        // inside its track.
        const float done =
            status.bundlesTotal > 0
                ? std::clamp(static_cast<float>(status.bundlesDone) / static_cast<float>(status.bundlesTotal),
                             0.0f, 1.0f)
                : 0.0f;
        fill->SetAnchorMax(engine::Vector2(done, 1.0f));
        if (engine::Image* image = fill->gameObject().GetComponent<engine::Image>())
            image->SetColor(lines.trouble ? kTrouble : kAccent);
    }
    content->SetActive(true);
}

bool UpdateProgressView::visible() const {
    const engine::GameObject* content = content_.Get();
    return content != nullptr && content->activeSelf();
}

void UpdateProgressView::Update() {
    const UpdateStatus& status = AssetBundleUpdate::status();
    if (status.phase == UpdateStatus::Phase::Complete) {
        // Returns straight after the destroy so that nothing below refreshes a view that is on its
        // way out.
        gameObject().world().Destroy(gameObject());
        return;
    }
    if (status.phase == UpdateStatus::Phase::Idle || status.phase == UpdateStatus::Phase::Failed)
        return;
    // Unscaled time, so a changed or stopped time scale does not delay the view. Idle and failed
    // phases returned above and do not count as waiting.
    waited_ += engine::Time::Current().unscaledDeltaTime();
    // visible() comes first so that a view once shown keeps being refreshed. A failed attempt or a
    // known list of bundles shows it at once; otherwise it waits until half a second has added up.
    const bool worthShowing = visible() || status.failedAttempts > 0 || waited_ >= kShowAfterSeconds ||
                              (status.phase == UpdateStatus::Phase::Downloading && status.bundlesTotal > 0);
    if (worthShowing)
        Show(status);
}
