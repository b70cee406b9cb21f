/*
 * Keeps the list of enabled canvases, fits root canvases to the screen, and hands layout to
 * CanvasUpdater and drawing to CanvasPainter. Enabling a canvas ties it to the render scene
 * current at that moment and makes sure the scene has an overlay pass; disabling the scene's last
 * canvas removes the pass. An update sets the scale and rectangle first and walks the widget tree
 * second, because the widgets are placed relative to that rectangle.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/ui/CanvasPainter.hpp"
#include "engine/ui/CanvasUpdater.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Enabled canvases, in the order they were enabled.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t g_nextEnableSerial = 1;

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Awake() {
    RequireRectTransform(gameObject());
}

void Canvas::OnEnable() {
    enableSerial_ = g_nextEnableSerial++;
    Enabled().push_back(this);
    RenderScene& scene = RenderScene::Current();
    scene_ = &scene;
    // Kept beside the pointer so that OnDisable can ask whether the scene still lives before it
    // uses the pointer.
    sceneSerial_ = scene.serial();
    CanvasPainter::Attach(scene);
}

void Canvas::OnDisable() {
    // This canvas leaves the list before the search below, which looks for other canvases still
    // drawing into the scene.
    std::erase(Enabled(), this);
    drawItems_.clear();
    clipRects_.clear();
    RenderScene* scene = scene_;
    scene_ = nullptr;
    if (!scene || !RenderScene::IsLive(scene, sceneSerial_))
        return;
    const bool stillUsed = std::any_of(Enabled().begin(), Enabled().end(),
                                       [scene](const Canvas* c) { return c->scene_ == scene; });
    if (!stillUsed)
        CanvasPainter::Detach(*scene);
}

void Canvas::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = std::clamp(value, 0.0f, 1.0f);
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the canvas does not find itself.
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top without stopping at the first match, so the highest canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    return root;
}

Vector2 Canvas::size() const {
    return screenSize_ / scaleFactor_;
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return screen / scaleFactor_;
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    return canvasPoint * scaleFactor_;
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A screen or reference without area has no usable logarithm; 1 also keeps the divisions by
    // the scale factor finite.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A 2560x720 screen against 1280x720 has logarithms 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

void Canvas::FitToScreen(Vector2 screen) {
    screenSize_ = screen;
    scaleFactor_ = ScaleFactorFor(screen, referenceResolution_, matchWidthOrHeight_);
    RectTransform& rt = RequireRectTransform(gameObject());
    const Vector2 size = screen / scaleFactor_;
    // Each value is written only when it differs, so an unchanged screen sets nothing.
    if (rt.anchorMin() != Vector2::zero || rt.anchorMax() != Vector2::zero)
        rt.SetAnchors(Vector2::zero, Vector2::zero);
    if (rt.pivot() != Vector2(0.5f, 0.5f))
        rt.SetPivot(Vector2(0.5f, 0.5f));
    if (rt.sizeDelta() != size)
        rt.SetSizeDelta(size);
    // With both anchors at zero and the pivot in the middle, this position is the screen's centre:
    // (640, 360) for 1280x720.
    if (rt.anchoredPosition() != screen / 2.0f)
        rt.SetAnchoredPosition(screen / 2.0f);
    const Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
    if (transform().localScale() != scale)
        transform().SetLocalScale(scale);
}

void Canvas::UpdateCanvas(int screenWidth, int screenHeight) {
    // A nested canvas returns here because the walk from its root already covers its widgets.
    if (!isActiveAndEnabled() || !isRootCanvas())
        return;
    FitToScreen(Vector2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
    CanvasUpdater::Update(*this);
}

void Canvas::UpdateCanvas() {
    const RenderScene& scene = RenderScene::Current();
    UpdateCanvas(scene.width(), scene.height());
}

void Canvas::ForceUpdateCanvases() {
    if (!World::HasCurrent())
        return;
    for (Canvas* canvas : RootCanvases(World::Current()))
        canvas->UpdateCanvas();
}

namespace {

template <class Keep>
std::vector<Canvas*> SortedRoots(Keep keep) {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (keep(*c) && c->isRootCanvas())
            out.push_back(c);
    // Stable, so canvases of equal order stay as they were enabled: A, B and C with orders 0, 1
    // and 0 come out as A, C, B.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    return SortedRoots([&world](const Canvas& c) { return &c.gameObject().world() == &world; });
}

std::vector<Canvas*> Canvas::RootCanvases(const RenderScene& scene) {
    return SortedRoots([&scene](const Canvas& c) { return c.scene_ == &scene; });
}

void Canvas::Draw(RenderBackend& backend) {
    CanvasPainter::Paint(*this, backend);
}

}  // namespace engine
