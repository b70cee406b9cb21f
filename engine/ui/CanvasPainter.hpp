#pragma once

namespace engine {

class Canvas;
class RenderBackend;
class RenderScene;

// Draws canvases through an overlay pass of the render scene: one pass per scene, which
// updates and paints every root canvas drawing into that scene, in sortingOrder. Each graphic
// builds its geometry in local units; the painter moves it to screen pixels, drops what is off
// the screen or outside its clip, and batches by texture and clip rectangle. Geometry may move
// ahead of earlier geometry it does not overlap (on the screen), so a screen of panels, icons and
// labels takes a few draws instead of one per widget while every overlap keeps its order.
class CanvasPainter final {
public:
    CanvasPainter() = delete;

    // Adds the scene's overlay pass unless it has one.
    static void Attach(RenderScene& scene);
    // Removes it (when its last canvas goes).
    static void Detach(RenderScene& scene);
    // Draws one canvas as of its last update.
    static void Paint(const Canvas& canvas, RenderBackend& backend);
};

}  // namespace engine
