/*
 * Holds a line's points and style and copies them into a line record of the render scene. Setters
 * only store the value and raise shapeDirty_; SyncShape does the work later, so many edits between
 * two syncs cost one copy. The record always receives world-space points, whichever space the line
 * is defined in.
 */
#include "engine/render/LineRenderer.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

LineRenderer::LineRenderer() {
    SetSharedMaterial(EffectMaterials::Line());
}

// Makes a new material on each call, apart from the one the constructor assigns.
std::shared_ptr<Material> LineRenderer::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::UnlitTransparent());
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count is treated as zero and empties the line.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
    shapeDirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(
            fmt::format("LineRenderer on '{}': position index {} is out of range for {} positions; "
                        "set positionCount first",
                        gameObject().name(), index, positionCount()));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    shapeDirty_ = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return Vector3::zero;
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    shapeDirty_ = true;
}

void LineRenderer::SetLoop(bool loop) {
    loop_ = loop;
    shapeDirty_ = true;
}
void LineRenderer::SetUseWorldSpace(bool value) {
    useWorldSpace_ = value;
    shapeDirty_ = true;
}
void LineRenderer::SetStartWidth(float width) {
    startWidth_ = width;
    shapeDirty_ = true;
}
void LineRenderer::SetEndWidth(float width) {
    endWidth_ = width;
    shapeDirty_ = true;
}
void LineRenderer::SetWidth(float width) {
    startWidth_ = endWidth_ = width;
    shapeDirty_ = true;
}
void LineRenderer::SetWidthMultiplier(float multiplier) {
    widthMultiplier_ = multiplier;
    shapeDirty_ = true;
}
void LineRenderer::SetStartColor(const Color& color) {
    startColor_ = color;
    shapeDirty_ = true;
}
void LineRenderer::SetEndColor(const Color& color) {
    endColor_ = color;
    shapeDirty_ = true;
}
void LineRenderer::SetColor(const Color& color) {
    startColor_ = endColor_ = color;
    shapeDirty_ = true;
}

int LineRenderer::AddRecord(RenderScene& scene) {
    // A new record has none of this line's data yet, so the flag makes the next SyncShape fill it
    // even if nothing was edited or moved.
    shapeDirty_ = true;
    return scene.lines().Add();
}
void LineRenderer::RemoveRecord(RenderScene& scene, int handle) {
    scene.lines().Remove(handle);
}
RecordBase& LineRenderer::Record(RenderScene& scene, int handle) {
    return scene.lines()[handle];
}

void LineRenderer::SyncShape(RenderScene& scene, int handle, bool moved) {
    // World-space points do not care where the object is; local ones follow it.
    if (!shapeDirty_ && (useWorldSpace_ || !moved))
        return;
    shapeDirty_ = false;
    LineRecord& record = scene.lines()[handle];
    // The transform below is applied to this fresh copy and positions_ stays in local space, so
    // repeated moves do not add up.
    record.points = positions_;
    if (!useWorldSpace_) {
        const Matrix4x4& m = transform().localToWorldMatrix();
        for (Vector3& p : record.points)
            p = m.MultiplyPoint3x4(p);
    }
    record.loop = loop_;
    // Negative results become zero: a width of 0.1 with multiplier 2 gives 0.2, with multiplier -1
    // it gives 0. The object's own scale does not affect the width.
    record.startWidth = std::max(0.0f, startWidth_ * widthMultiplier_);
    record.endWidth = std::max(0.0f, endWidth_ * widthMultiplier_);
    record.startColor = startColor_;
    record.endColor = endColor_;
}

}  // namespace engine
