#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

struct CanvasNodeCache;
class Graphic;
class RenderBackend;
class RenderScene;
class World;

// The root of a screen layout: draws its widget tree on top of the 3D scene, in hierarchy
// order, and is what pointer raycasts search.
//
// Scale mode (the only one): "scale with the screen, matching width or height". The canvas is
// laid out at its reference resolution and scaled by
//     scaleFactor = 2 ^ lerp(log2(screenWidth / referenceWidth), log2(screenHeight / referenceHeight), match)
// with `matchWidthOrHeight` 0 following the width, 1 the height and 0.5 (the default) the
// geometric mean of both. The canvas rectangle is the screen size divided by scaleFactor, so
// its aspect is always the screen's; widgets anchored to its edges stay on the edges. Its
// Transform is placed at the screen's centre and scaled by scaleFactor, so world positions of
// widgets are screen pixels (origin bottom-left) and canvas units are screen pixels over
// scaleFactor.
//
// A canvas below another canvas is part of that canvas's tree; only root canvases draw.
// Root canvases draw in sortingOrder, then in the order they were enabled; the last is on top
// and is searched first by pointer raycasts.
class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value);
    // Sprites of this many pixels per unit show at one canvas unit per pixel.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }

    bool isRootCanvas() const;
    // The topmost canvas of this one's tree (itself when it is a root).
    Canvas* rootCanvas();

    // As of the last update (which every frame brings).
    float scaleFactor() const { return scaleFactor_; }
    Vector2 screenSize() const { return screenSize_; }
    // The canvas rectangle in canvas units: the screen size over scaleFactor.
    Vector2 size() const;
    // Screen pixels <-> canvas units measured from the canvas's bottom-left corner.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

    // Scales the canvas to the screen, places every RectTransform, runs the layouts that need it
    // and collects what to draw. Cheap enough to call more than once a frame: the canvas does it
    // after every LateUpdate, before drawing, and the event system before its raycasts.
    void UpdateCanvas(int screenWidth, int screenHeight);
    // At the current render scene's screen size.
    void UpdateCanvas();
    // Updates every enabled root canvas of the current world.
    static void ForceUpdateCanvases();

    // Enabled root canvases of a world, bottom of the drawing order first.
    static std::vector<Canvas*> RootCanvases(const World& world);
    // The same for the canvases that draw into a render scene (those enabled while it was current).
    static std::vector<Canvas*> RootCanvases(const RenderScene& scene);

    // One graphic to draw, as of the last update.
    struct DrawItem {
        Ref<Graphic> graphic;
        int clip = -1;      // index into clipRects(), or -1
        Rect rect;          // the graphic's rectangle, local units
        Rect screenBounds;  // its rectangle's bounds on the screen
    };
    const std::vector<DrawItem>& drawItems() const { return drawItems_; }
    // Screen-pixel rectangles that RectMask2D components clip their subtrees to.
    const std::vector<Rect>& clipRects() const { return clipRects_; }

    // Draws the last update's items (the overlay pass calls this).
    void Draw(RenderBackend& backend);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("referenceResolution", &Canvas::referenceResolution_)
            .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
            .Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_)
            .Add("sortingOrder", &Canvas::sortingOrder_);
    }

protected:
    void Awake() override;
    // Joins the drawing of the current render scene.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateCanvas(); }

private:
    friend class CanvasUpdater;

    void FitToScreen(Vector2 screen);

    Vector2 referenceResolution_{1280.0f, 720.0f};
    float matchWidthOrHeight_ = 0.5f;
    float referencePixelsPerUnit_ = 100.0f;
    int sortingOrder_ = 0;

    float scaleFactor_ = 1.0f;
    Vector2 screenSize_{1280.0f, 720.0f};
    std::uint64_t enableSerial_ = 0;
    RenderScene* scene_ = nullptr;
    std::uint64_t sceneSerial_ = 0;
    std::vector<DrawItem> drawItems_;
    std::vector<Rect> clipRects_;
    std::unique_ptr<CanvasNodeCache> nodes_;
};

}  // namespace engine
