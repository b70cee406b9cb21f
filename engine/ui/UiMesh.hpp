#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

class Texture2D;

// The geometry a graphic builds for one frame, in its object's local units (relative to the
// pivot, as RectTransform::rect() is). Triangles are grouped in runs that share a texture; the
// canvas transforms the vertices to the screen and batches the runs in drawing order.
class UiMesh final {
public:
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 uv;
    };
    struct Run {
        std::shared_ptr<Texture2D> texture;  // null: white
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Clear();
    // Starts a run for this texture unless the current one already uses it.
    void SetTexture(const std::shared_ptr<Texture2D>& texture);
    // Returns the vertex's index within the current run.
    std::uint32_t AddVertex(Vector2 position, const Color& color, Vector2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A rectangle with its texture part; corners bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& rect, const Rect& uv, const Color& color);
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], const Color& color);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const {
        return indices_;
    }  // relative to the run's first vertex
    const std::vector<Run>& runs() const { return runs_; }
    bool empty() const { return indices_.empty(); }

private:
    Run& Current();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace engine
