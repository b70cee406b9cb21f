/*
 * Builds UI geometry as shared vertex and index arrays split into runs, one per stretch of drawing
 * with the same texture. SetTexture opens a run, the Add methods append to the last one, and
 * indices count from that run's first vertex.
 */
#include "engine/ui/UiMesh.hpp"

namespace engine {

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

UiMesh::Run& UiMesh::Current() {
    // Drawing before any SetTexture goes into a run with a null texture.
    if (runs_.empty())
        runs_.push_back(Run{nullptr, vertices_.size(), indices_.size(), 0});
    return runs_.back();
}

void UiMesh::SetTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!runs_.empty() && runs_.back().texture == texture)
        return;
    if (!runs_.empty() && runs_.back().indexCount == 0) {
        // Nothing drawn with the previous texture: reuse its run.
        runs_.back().texture = texture;
        // Vertices may have been added without triangles, so the start moves past them; no indices
        // were, so the index start still holds.
        runs_.back().firstVertex = vertices_.size();
        return;
    }
    runs_.push_back(Run{texture, vertices_.size(), indices_.size(), 0});
}

std::uint32_t UiMesh::AddVertex(Vector2 position, const Color& color, Vector2 uv) {
    const Run& run = Current();
    vertices_.push_back(Vertex{position, color, uv});
    // In a run starting at vertex 4, the sixth vertex overall gets index 1.
    return static_cast<std::uint32_t>(vertices_.size() - 1 - run.firstVertex);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Run& run = Current();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    run.indexCount += 3;
}

void UiMesh::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], const Color& color) {
    const std::uint32_t first = AddVertex(corners[0], color, uvs[0]);
    for (int i = 1; i < 4; ++i)
        AddVertex(corners[i], color, uvs[i]);
    // A quad that follows four vertices in its run gives 4, 5, 6 and 6, 7, 4, sharing a diagonal.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    AddQuad(corners, uvs, color);
}

}  // namespace engine
