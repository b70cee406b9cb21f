#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

// Triangle geometry built from code: positions, and optionally per-vertex normals, UVs and
// colours (each either empty or one entry per vertex), with triangles as index triples.
// Shared between renderers through std::shared_ptr; the GPU copy follows version().
class Mesh final : public std::enable_shared_from_this<Mesh> {
public:
    Mesh();
    explicit Mesh(std::string meshName) : Mesh() { name = std::move(meshName); }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Replacing the vertices recalculates the bounds. Attribute arrays whose length does not
    // match the vertex count are refused (logged) and leave the mesh as it was.
    void SetVertices(std::vector<Vector3> vertices);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUVs(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> colors);
    // Refused (logged) unless the count is a multiple of 3 and every index names a vertex.
    bool SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // False when the vertices shrank below what the triangles index; such a mesh draws nothing.
    bool IsDrawable() const;

    // A coarser version drawn instead while this mesh's bounding sphere covers fewer than
    // `belowPixels` pixels across on screen (it may have a coarser one in turn). Null removes it.
    void SetLowDetail(std::shared_ptr<Mesh> coarser, float belowPixels);
    const std::shared_ptr<Mesh>& lowDetail() const { return lowDetail_; }
    float lowDetailBelowPixels() const { return lowDetailBelowPixels_; }
    // The mesh of the chain to draw at a given size on screen: this one or a coarser one.
    const Mesh& ForScreenSize(float pixelsAcross) const;

    // Changes with every edit, so the backend knows when to upload again.
    std::uint64_t version() const { return version_; }
    // Unique for the process; backends key their GPU copies by it.
    std::uint64_t serial() const { return serial_; }

private:
    void Touch() { ++version_; }
    bool CheckLength(std::size_t count, const char* what) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    std::uint32_t maxIndex_ = 0;
    Bounds bounds_;
    std::shared_ptr<Mesh> lowDetail_;
    float lowDetailBelowPixels_ = 0.0f;
    std::uint64_t version_ = 1;
    std::uint64_t serial_;
};

}  // namespace engine
