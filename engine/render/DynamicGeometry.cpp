/*
 * Gathers camera-facing quads and ribbons on the CPU and turns them into as few backend draws as
 * their state changes allow. A caller names the shader, texture and tiling with Use(), then adds
 * shapes, which append vertices and indices to two shared arrays; the batch goes out when Use()
 * sees a different state or Flush() is called. Shapes added with no Use() since the last flush are
 * dropped, so Use() comes first and a final Flush() comes last. Triangles wind clockwise as the
 * camera sees them.
 */
#include "engine/render/DynamicGeometry.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

// Textures are compared by the object they point to, so two different shared_ptrs to one texture
// still share a batch. Only the address of the caller's shared_ptr is kept, so that pointer, like
// the shader, has to stay alive and in place until the batch is flushed.
void DynamicGeometry::Use(RenderBackend& backend, const Shader& shader,
                          const std::shared_ptr<Texture2D>& texture, const Vector4& textureST) {
    if (shader_ == &shader && texture_ && texture_->get() == texture.get() && textureST_ == textureST)
        return;
    // Flushing has to precede the assignments below, because the waiting vertices belong to the
    // old state.
    Flush(backend);
    shader_ = &shader;
    texture_ = &texture;
    textureST_ = textureST;
}

void DynamicGeometry::Flush(RenderBackend& backend) {
    if (!indices_.empty() && shader_ && texture_) {
        DynamicBatch batch;
        batch.shader = shader_;
        batch.texture = texture_;
        batch.textureST = textureST_;
        // The batch borrows the arrays, so the backend must consume them before DrawDynamic
        // returns; they are emptied right after.
        batch.vertices = vertices_.data();
        batch.vertexCount = vertices_.size();
        batch.indices = indices_.data();
        batch.indexCount = indices_.size();
        backend.DrawDynamic(batch);
        ++batches_;
        verticesSent_ += static_cast<int>(vertices_.size());
    }
    // Clearing keeps the vectors' capacity, so later batches can reuse the memory.
    vertices_.clear();
    indices_.clear();
    // With no shader set, the next Use() cannot match and always starts a new batch.
    shader_ = nullptr;
    texture_ = nullptr;
}

// Corners run bottom-left, bottom-right, top-right, top-left, matching the UV corners given to
// them.
void DynamicGeometry::AddQuad(const Vector3 corners[4], const Rect& uv, const Color& color) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({corners[0], color, {uv.xMin(), uv.yMin()}});
    vertices_.push_back({corners[1], color, {uv.xMax(), uv.yMin()}});
    vertices_.push_back({corners[2], color, {uv.xMax(), uv.yMax()}});
    vertices_.push_back({corners[3], color, {uv.xMin(), uv.yMax()}});
    // Indices are relative to the quad's first vertex: a second quad in the batch has base 4 and
    // yields 4, 6, 5, 4, 7, 6.
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u})
        indices_.push_back(base + i);
}

void DynamicGeometry::AddFacingQuad(const ViewBasis& view, const Vector3& center, float width, float height,
                                    float rotationDegrees, const Rect& uv, const Color& color) {
    Vector3 right = view.right;
    Vector3 up = view.up;
    if (rotationDegrees != 0.0f) {
        // Positive angles turn counter-clockwise as seen by the camera.
        const float c = std::cos(rotationDegrees * Mathf::Deg2Rad);
        const float s = std::sin(rotationDegrees * Mathf::Deg2Rad);
        // Both axes are built from the untouched view axes. At 90 degrees right becomes view.up
        // and up becomes -view.right.
        right = view.right * c + view.up * s;
        up = view.up * c - view.right * s;
    }
    right *= width * 0.5f;
    up *= height * 0.5f;
    const Vector3 corners[4] = {center - right - up, center + right - up, center + right + up,
                                center - right + up};
    AddQuad(corners, uv, color);
}

void DynamicGeometry::AddRibbon(const ViewBasis& view, const LineRecord& line, const Color& tint) {
    const std::vector<Vector3>& p = line.points;
    const std::size_t n = p.size();
    if (n < 2)
        return;
    // Two points cannot enclose anything, so a loop of two is drawn as an open line.
    const bool loop = line.loop && n > 2;
    // A closed line repeats its first point at the end so the colour and width run once around.
    const std::size_t count = loop ? n + 1 : n;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // The ribbon lies in planes facing the view direction (not the camera's position), so its
    // width reads the same along its length and its ends are square on screen.
    const Vector3 toCamera = -view.forward;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& here = p[i % n];
        Vector3 prev, next;
        if (loop) {
            prev = p[(i + n - 1) % n];
            next = p[(i + 1) % n];
        } else {
            // An end point stands in for its missing neighbour, which leaves the tangent along the
            // single adjoining segment.
            prev = i == 0 ? here : p[i - 1];
            next = i + 1 == n ? here : p[i + 1];
        }
        const Vector3 tangent = (next - prev).normalized();
        Vector3 side = Vector3::Cross(tangent, toCamera).normalized();
        if (side == Vector3::zero)
            side = view.up;  // the line points straight at the camera
        // Widen the joint so both segments keep their width, within reason at sharp corners.
        float miter = 1.0f;
        if (loop || (i > 0 && i + 1 < n)) {
            const Vector3 segment = (next - here).normalized();
            const Vector3 segmentSide = Vector3::Cross(segment, toCamera).normalized();
            const float cosine = Vector3::Dot(side, segmentSide);
            // With equal segments, a right-angle corner gives a cosine of about 0.707 and a width
            // factor of about 1.41. At 0.5 the factor reaches 2 and stays there, which also covers
            // zero and negative cosines.
            miter = cosine > 0.5f ? 1.0f / cosine : 2.0f;
        }
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float width = Mathf::Lerp(line.startWidth, line.endWidth, t) * miter;
        const Color color = Color::Lerp(line.startColor, line.endColor, t) * tint;
        const Vector3 offset = side * (width * 0.5f);
        vertices_.push_back({here - offset, color, {t, 0.0f}});
        vertices_.push_back({here + offset, color, {t, 1.0f}});
    }
    // Each point left two vertices, so segment i joins vertices 2i to 2i + 3, and three open
    // points make two quads.
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        const std::uint32_t a = base + i * 2;
        for (std::uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u})
            indices_.push_back(a + k);
    }
}

}  // namespace engine
