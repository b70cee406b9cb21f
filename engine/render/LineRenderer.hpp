#pragma once

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A polyline drawn as a flat ribbon that turns to face the camera, open or closed (`loop`),
// with a width and colour that run from the start to the end. Points are in world space unless
// useWorldSpace is off, then in the object's space (and move with it).
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (reads give zero) and logged.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value);

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetStartWidth(float width);
    void SetEndWidth(float width);
    // Both widths at once.
    void SetWidth(float width);
    // Scales both widths.
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier);

    const Color& startColor() const { return startColor_; }
    const Color& endColor() const { return endColor_; }
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);
    // Both colours at once.
    void SetColor(const Color& color);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<LineRenderer>(fields);
        fields.Add("positions", &LineRenderer::positions_)
            .Add("loop", &LineRenderer::loop_)
            .Add("useWorldSpace", &LineRenderer::useWorldSpace_)
            .Add("startWidth", &LineRenderer::startWidth_)
            .Add("endWidth", &LineRenderer::endWidth_)
            .Add("widthMultiplier", &LineRenderer::widthMultiplier_)
            .Add("startColor", &LineRenderer::startColor_)
            .Add("endColor", &LineRenderer::endColor_);
    }

protected:
    int AddRecord(RenderScene& scene) override;
    void RemoveRecord(RenderScene& scene, int handle) override;
    RecordBase& Record(RenderScene& scene, int handle) override;
    void SyncShape(RenderScene& scene, int handle, bool moved) override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    std::vector<Vector3> positions_;
    bool loop_ = false;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool shapeDirty_ = true;
};

}  // namespace engine
