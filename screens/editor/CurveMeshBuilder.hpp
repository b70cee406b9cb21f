#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/render/Mesh.hpp"

namespace GameLogic::UI::MapEditorUI {

// Turns a few 2-D control nodes into a road: a Catmull-Rom curve through the nodes, a flat
// ribbon of `width` around it (drawn, and the road's click surface) and the lanes monsters walk.
// A node (x, y) is the point (x, 0, y) of the object's local space. The object needs a mesh
// filter, a mesh renderer and a mesh collider; the builder adds the ones that are missing.
//
// Node edits only mark the mesh stale; the next rendered frame rebuilds it once, however many
// edits came before. Code that fills `nodeList` itself calls BuildMesh.
//
// Two guards the plain geometry lacks: an edge corner at a sharp bend is kept within
// kMitreLimit half-widths of its curve point (the crossing of two nearly opposite offset lines
// lies far off the road), and a `smooth` below 1 samples as 1.
class CurveMeshBuilder final : public engine::Behaviour {
public:
    using Lanes = std::vector<std::vector<engine::Vector2>>;

    // A segment of a point list; SegmentVector runs from point1 to point2.
    struct CurveSegment2D {
        engine::Vector2 point1;
        engine::Vector2 point2;
        engine::Vector2 SegmentVector() const { return point2 - point1; }
    };

    // How far an edge corner may lie from its curve point, in half-widths.
    static constexpr float kMitreLimit = 2.0f;
    // Offset lines closer than this to parallel (or to folding back) meet nowhere useful.
    static constexpr float kCornerAngleLimit = 0.1f;

    CurveMeshBuilder() = default;

    std::vector<engine::Vector2> nodeList;
    bool drawGizmos = true;
    std::int32_t smooth = 3;
    float width = 5.0f;
    float uvTiling = 1.0f;
    std::int32_t selectedNodeIndex = -1;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("nodeList", &CurveMeshBuilder::nodeList)
            .Add("drawGizmos", &CurveMeshBuilder::drawGizmos)
            .Add("smooth", &CurveMeshBuilder::smooth)
            .Add("width", &CurveMeshBuilder::width)
            .Add("uvTiling", &CurveMeshBuilder::uvTiling)
            .Add("selectedNodeIndex", &CurveMeshBuilder::selectedNodeIndex);
    }

    bool RefreshMesh() const { return _refreshMesh; }
    void SetRefreshMesh(bool value) { _refreshMesh = value; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

    // Creates the mesh "CurveMesh" and hands it to the filter and the collider, once.
    void Init();
    // Rebuilds the ribbon; false (and an empty mesh) with fewer than 2 nodes.
    bool BuildMesh();

    void AddNode(engine::Vector2 position);
    // Below 0 counts as 0; at or past the end appends.
    void InsertNode(int index, engine::Vector2 position);
    // Below 0 counts as 0; past the end changes nothing.
    void MoveNode(int index, engine::Vector2 position);
    void RemoveNode(int index);
    void ClearNodes();

    // Lane 1 is the centre line, lanes 0 and 2 a quarter of the width to its left and right;
    // every lane runs from the first node to the last. None with fewer than 2 nodes. `num` must
    // be at least 3; lanes past the third stay empty.
    std::optional<Lanes> CalculateWayPoint(int num) const;

    // (count - 1) * smooth + 1 points through every node for an open curve.
    static std::vector<engine::Vector2> CalculateCurve(const std::vector<engine::Vector2>& points, int smooth,
                                                       bool curveClose);
    static std::vector<CurveSegment2D> GetSegments(const std::vector<engine::Vector2>& points);
    // The two edge points of every curve point, left then right, `expands` off the curve.
    static std::vector<engine::Vector2> GetVertices(const std::vector<engine::Vector2>& points,
                                                    float expands);
    // u from 0 to uvTiling along the points; v 1 on the left edge, 0 on the right.
    std::vector<engine::Vector2> GetVerticesUV(const std::vector<engine::Vector2>& points) const;
    static bool TryCalculateLinesIntersection(const CurveSegment2D& segment1, const CurveSegment2D& segment2,
                                              engine::Vector2& intersection, float angleLimit);

protected:
    // Adds the missing mesh components, then Init and BuildMesh.
    void Awake() override;
    // The one rebuild for the edits since the last frame.
    void Update() override;

private:
    std::shared_ptr<engine::Mesh> _mesh;
    bool _refreshMesh = false;
    engine::Ref<engine::MeshCollider> _mc;
};

}  // namespace GameLogic::UI::MapEditorUI
