#pragma once

#include "engine/render/RenderRecords.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A renderer drawn as one textured quad of the scene's quad table (sprites, billboards). It
// keeps the record placed with its transform; derived classes fill the quad's shape, picture and
// colour when they have marked it changed.
class QuadRenderer : public Renderer {
protected:
    QuadRenderer() = default;

    // Asks for FillQuad before the next draw.
    void MarkShapeDirty() { shapeDirty_ = true; }
    // Runs before every draw, ahead of the dirty check (a renderer may redraw its picture here
    // and mark the shape dirty).
    virtual void PrepareQuad() {}
    // Writes the quad's shape, texture, uv and colour; the placement is kept by this class.
    virtual void FillQuad(QuadRecord& record) = 0;

    int AddRecord(RenderScene& scene) final;
    void RemoveRecord(RenderScene& scene, int handle) final;
    RecordBase& Record(RenderScene& scene, int handle) final;
    void SyncShape(RenderScene& scene, int handle, bool moved) final;

private:
    bool shapeDirty_ = true;
};

}  // namespace engine
