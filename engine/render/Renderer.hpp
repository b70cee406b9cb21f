#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/RenderClient.hpp"
#include "engine/render/RenderFieldTraits.hpp"
#include "engine/render/RenderRecords.hpp"

namespace engine {

class Material;
class RenderScene;

// Base of everything that draws (meshes, sprites, billboards, lines, particles): a material,
// per-object property overrides and a sorting order, and the bookkeeping of a thin client of
// the render scene. While enabled on an active object it owns one record in the current
// RenderScene; each frame before drawing it pushes what changed (the placement when
// Transform::version() moved on, the material and overrides when set), and it gives the record
// back when disabled.
class Renderer : public Behaviour, public RenderClient {
public:
    // The material as assigned, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_.material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call replaces a shared material with a copy, so
    // edits through it change this renderer only (as on the engine the game was written for).
    // Without any material it creates one for the renderer's kind.
    Material& material();
    // Assigns a material this renderer treats as its own (material() will not copy it).
    void SetMaterial(std::shared_ptr<Material> material);

    // Copies the block; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // Among transparent things, a higher order draws later (on top), before distance counts.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The scene this renderer's record lives in and the record's handle, while registered.
    RenderScene* scene() const;
    int recordHandle() const { return handle_; }

    void SyncRender(RenderScene& scene) final;

protected:
    Renderer() = default;

    void OnEnable() override;
    void OnDisable() override;

    // The derived renderer's side of its record.
    virtual int AddRecord(RenderScene& scene) = 0;
    virtual void RemoveRecord(RenderScene& scene, int handle) = 0;
    virtual RecordBase& Record(RenderScene& scene, int handle) = 0;
    // Pushes the derived renderer's own state; `moved` when the transform changed since the
    // last push (always true right after registering).
    virtual void SyncShape(RenderScene& scene, int handle, bool moved) = 0;
    // The material a renderer of this kind starts with when material() finds none.
    virtual std::shared_ptr<Material> MakeDefaultMaterial() const;

    // The template fields every renderer has: "material" (see RenderFieldTraits; absent keeps
    // the kind's default) and "sortingOrder".
    template <class T, class F>
    static void DeclareRendererFields(F& fields) {
        fields
            .template Add<RendererMaterial>("material",
                                            static_cast<RendererMaterial T::*>(&Renderer::material_))
            .template Add<int>("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder_));
    }

    // Ask for a push of the whole record at the next sync.
    void MarkChanged() { pushedVersion_ = kNeverPushed; }

private:
    static constexpr std::uint64_t kNeverPushed = std::numeric_limits<std::uint64_t>::max();

    RendererMaterial material_;
    MaterialPropertyBlock block_;
    SurfaceOverrides overrides_;
    int sortingOrder_ = 0;
    bool surfaceDirty_ = true;

    RenderScene* scene_ = nullptr;
    std::uint64_t sceneSerial_ = 0;
    int handle_ = -1;
    std::uint64_t pushedVersion_ = kNeverPushed;
};

}  // namespace engine
