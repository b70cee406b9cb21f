#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderRecords.hpp"

namespace engine {

class Shader;
class Texture2D;

// The camera directions camera-facing geometry is built against.
struct ViewBasis {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

// Collects CPU-built geometry for consecutive draws that share a shader and texture, and hands
// it to the backend as one batch when either changes (or when flushed).
class DynamicGeometry final {
public:
    // Starts or continues the batch for this shader, texture and texture tiling.
    void Use(RenderBackend& backend, const Shader& shader, const std::shared_ptr<Texture2D>& texture,
             const Vector4& textureST = Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    void Flush(RenderBackend& backend);

    void AddQuad(const Vector3 corners[4], const Rect& uv, const Color& color);
    // A view-aligned square (particles, billboards) of full size `size`, turned in the view plane.
    void AddFacingQuad(const ViewBasis& view, const Vector3& center, float width, float height,
                       float rotationDegrees, const Rect& uv, const Color& color);
    // A ribbon through the points that faces the camera, closed when `loop`.
    void AddRibbon(const ViewBasis& view, const LineRecord& line, const Color& tint);

    int batches() const { return batches_; }
    int verticesSent() const { return verticesSent_; }
    void ResetCounts() { batches_ = verticesSent_ = 0; }

private:
    std::vector<DynamicVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    const Shader* shader_ = nullptr;
    const std::shared_ptr<Texture2D>* texture_ = nullptr;
    Vector4 textureST_;
    int batches_ = 0;
    int verticesSent_ = 0;
};

}  // namespace engine
