/*
 * Holds triangle geometry that is edited through setters and read back by renderers. Vertices come
 * first, because normals, UVs, colours and triangle indices are all checked against the current
 * vertex count, and a misfit is logged and leaves the mesh unchanged. Accepted edits to this data
 * end in Touch, which raises the version a GPU copy is compared with. The highest triangle index
 * is kept beside the triangles, so IsDrawable can tell cheaply whether they still fit the
 * vertices.
 */
#include "engine/render/Mesh.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
// Atomic, so meshes constructed on different threads still get distinct serials; the first one is
// 1.
std::atomic<std::uint64_t> g_nextSerial{1};
}

Mesh::Mesh() : serial_(g_nextSerial++) {}

// A count of zero passes, which is how a caller removes an attribute. With 4 vertices, 0 or 4
// entries are accepted and 3 are refused.
bool Mesh::CheckLength(std::size_t count, const char* what) const {
    if (count == 0 || count == vertices_.size())
        return true;
    Log::Error(
        fmt::format("Mesh '{}': {} has {} entries for {} vertices; set the vertices first, "
                    "with one {} entry per vertex",
                    name, what, count, vertices_.size(), what));
    return false;
}

// The triangles are kept even if they now index past the end; IsDrawable then reports false until
// enough vertices or new triangles are set.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Attributes of another length would index past the new vertices; drop them as the
    // engine the game was written for does when the vertex count changes.
    if (normals_.size() != vertices_.size())
        normals_.clear();
    if (uv_.size() != vertices_.size())
        uv_.clear();
    if (colors_.size() != vertices_.size())
        colors_.clear();
    RecalculateBounds();
    Touch();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckLength(normals.size(), "normals"))
        return false;
    normals_ = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!CheckLength(uv.size(), "uv"))
        return false;
    uv_ = std::move(uv);
    Touch();
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!CheckLength(colors.size(), "colors"))
        return false;
    colors_ = std::move(colors);
    Touch();
    return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(
            fmt::format("Mesh '{}': {} triangle indices is not a multiple of 3; the triangles "
                        "were not changed",
                        name, triangles.size()));
        return false;
    }
    // max_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the separate case.
    const std::uint32_t maxIndex =
        triangles.empty() ? 0 : *std::max_element(triangles.begin(), triangles.end());
    if (!triangles.empty() && maxIndex >= vertices_.size()) {
        Log::Error(
            fmt::format("Mesh '{}': triangle index {} is out of range for {} vertices; the "
                        "triangles were not changed",
                        name, maxIndex, vertices_.size()));
        return false;
    }
    triangles_ = std::move(triangles);
    maxIndex_ = maxIndex;
    Touch();
    return true;
}

// The name and the low-detail link survive a clear.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    maxIndex_ = 0;
    bounds_ = Bounds();
    Touch();
}

void Mesh::SetLowDetail(std::shared_ptr<Mesh> coarser, float belowPixels) {
    // Walks the whole chain before linking. A loop would make ForScreenSize run forever and keep
    // the shared pointers in it from ever being released.
    for (const Mesh* m = coarser.get(); m; m = m->lowDetail_.get()) {
        if (m == this) {
            Log::Error(
                fmt::format("Mesh '{}': a low-detail chain may not lead back to the mesh itself", name));
            return;
        }
    }
    lowDetail_ = std::move(coarser);
    lowDetailBelowPixels_ = belowPixels;
}

const Mesh& Mesh::ForScreenSize(float pixelsAcross) const {
    const Mesh* mesh = this;
    // With a threshold of 100 here and 40 on the coarser mesh, 60 pixels picks the second mesh and
    // 20 the third. A coarser mesh that cannot be drawn ends the walk, so the last usable one is
    // returned.
    while (mesh->lowDetail_ && pixelsAcross < mesh->lowDetailBelowPixels_ && mesh->lowDetail_->IsDrawable())
        mesh = mesh->lowDetail_.get();
    return *mesh;
}

bool Mesh::IsDrawable() const {
    return !triangles_.empty() && maxIndex_ < vertices_.size();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero);
    // Stale indices would read past the vertices, so an undrawable mesh skips the sums and its
    // normals start from zero.
    if (IsDrawable()) {
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            // Triangles wind clockwise seen from their front in this left-handed frame, so
            // Cross(b - a, c - a) points out of the front face; its length weights by area.
            const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals)
        n = n.normalized();
    normals_ = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than the origin keeps the box tight for a mesh that lies
    // away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
