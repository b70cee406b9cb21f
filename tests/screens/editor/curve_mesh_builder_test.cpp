/*
 * Builds roads in a live world and compares their curve, edges, UVs, lanes and mesh with numbers
 * worked out by hand. The geometry runs as a chain: nodes are smoothed into a curve, the curve
 * gets a left and a right edge point per sample, and those points become the ribbon's vertices.
 * Some tests call the static steps on bare points, others read the finished mesh. A test that
 * writes nodeList directly calls BuildMesh itself, while edits through InsertNode, MoveNode,
 * RemoveNode and ClearNodes raise a flag and reach the mesh in the next Frame.
 */
#include "screens/editor/CurveMeshBuilder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace GameLogic::UI::MapEditorUI {
namespace {

using engine::Vector2;
using Points = std::vector<Vector2>;

class CurveMeshBuilderTest : public ::testing::Test {
protected:
    // Makes a new road object on each call, so a loop over cases leaves the earlier roads in the
    // world. The first build happens here, and with the default empty list it leaves an empty mesh
    // for the test to fill later.
    CurveMeshBuilder& Road(Points nodes = {}) {
        engine::GameObject& road = world_.CreateGameObject("road");
        CurveMeshBuilder& builder = road.AddComponent<CurveMeshBuilder>();
        builder.nodeList = std::move(nodes);
        builder.BuildMesh();
        return builder;
    }
    // Moves the clock and the world by the same 1/30 s, clock first, so the world's frame runs at
    // the new time.
    void Frame() {
        clock_.Advance(1.0f / 30.0f);
        world_.Frame(1.0f / 30.0f);
    }

    // Declared before world_, which is constructed from it; members are destroyed in reverse
    // order, so the clock also outlives the world.
    engine::ManualClock clock_;
    engine::World world_{clock_};
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_F(CurveMeshBuilderTest, BuildsTheRibbonOfTheWorkedCases) {
    struct Case {
        const char* name;
        Points nodes;
        std::size_t curvePoints;
        std::size_t vertices;
        std::size_t indices;
    };
    // With 3 samples per segment, n nodes give 3(n - 1) + 1 curve points, two vertices per point
    // and six indices per quad between points. Three nodes: 7 points, 14 vertices, 6 quads, 36
    // indices.
    const std::vector<Case> cases{
        {"two nodes", {{0, 0}, {9, 0}}, 4, 8, 18},
        {"three nodes", {{0, 0}, {10, 0}, {10, 10}}, 7, 14, 36},
        {"four nodes", {{0, 0}, {10, 0}, {10, 10}, {20, 10}}, 10, 20, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveMeshBuilder& builder = Road(c.nodes);
        const Points curve = CurveMeshBuilder::CalculateCurve(c.nodes, 3, false);
        ASSERT_EQ(curve.size(), c.curvePoints);
        ExpectNear(curve.front(), c.nodes.front(), "the curve starts at the first node");
        ExpectNear(curve.back(), c.nodes.back(), "and ends at the last");
        // Node i sits at curve index 3i, because the segments share their end points.
        for (std::size_t i = 0; i < c.nodes.size(); ++i)
            ExpectNear(curve[i * 3], c.nodes[i], "it passes through every node");
        EXPECT_EQ(builder.mesh()->vertexCount(), static_cast<int>(c.vertices));
        EXPECT_EQ(builder.mesh()->triangles().size(), c.indices);
        EXPECT_EQ(builder.mesh()->uv().size(), c.vertices);
        EXPECT_EQ(builder.mesh()->normals().size(), c.vertices);
        EXPECT_EQ(builder.mesh()->name, "CurveMesh");
    }
}

TEST_F(CurveMeshBuilderTest, TwoNodesStayOnTheChordAndTheQuadsWindAsGiven) {
    // End tangents of half the chord: s(t) = t/2 + 3t^2/2 - t^3 of the way, 8/27 and 19/27.
    const Points curve = CurveMeshBuilder::CalculateCurve({{0, 0}, {27, 9}}, 3, false);
    ASSERT_EQ(curve.size(), 4u);
    // 8/27 of the chord (27, 9) is (8, 8/3); the next sample, 19/27 of it, is (19, 19/3).
    ExpectNear(curve[1], {8, 8.0f / 3.0f}, "t = 1/3");
    ExpectNear(curve[2], {19, 19.0f / 3.0f}, "t = 2/3");

    CurveMeshBuilder& builder = Road({{0, 0}, {27, 9}});
    const std::vector<std::uint32_t> first(builder.mesh()->triangles().begin(),
                                           builder.mesh()->triangles().begin() + 6);
    // Vertices 0 and 1 are the two edges at the first curve point, 2 and 3 those at the second. In
    // this order the triangles face up, so reversing it would turn the road's face to the ground.
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
}

TEST_F(CurveMeshBuilderTest, AStraightRoadHasItsEdgesAndLanesAtFixedOffsetsAndUvAlongIt) {
    CurveMeshBuilder& builder = Road();
    // Set before the build, since the UVs are worked out while the mesh is built.
    builder.uvTiling = 4.0f;
    builder.nodeList = {{0, 0}, {10, 0}, {20, 0}};
    ASSERT_TRUE(builder.BuildMesh());
    const auto& vertices = builder.mesh()->vertices();
    const auto& uv = builder.mesh()->uv();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(vertices[i].y, 0.0f);
        // A node's y becomes the mesh's z. Even vertices lie on the left of the direction of
        // travel, here +z, and odd ones on the right.
        EXPECT_NEAR(vertices[i].z, i % 2 == 0 ? 2.5f : -2.5f, 1e-5f) << "vertex " << i;
        EXPECT_FLOAT_EQ(uv[i].y, i % 2 == 0 ? 1.0f : 0.0f);
        EXPECT_NEAR(uv[i].x, 4.0f * vertices[i].x / 20.0f, 1e-4f) << "u grows with the distance along";
    }
    EXPECT_FLOAT_EQ(uv.back().x, 4.0f);

    const auto lanes = builder.CalculateWayPoint(3);
    ASSERT_TRUE(lanes.has_value());
    ASSERT_EQ(lanes->size(), 3u);
    // Three lanes run along the middle and halfway to either edge: 2.5 / 2 = 1.25.
    const float offsets[] = {1.25f, 0.0f, -1.25f};
    for (int lane = 0; lane < 3; ++lane) {
        ASSERT_EQ((*lanes)[lane].size(), 7u);
        ExpectNear((*lanes)[lane].front(), {0, offsets[lane]}, "lanes start at the first node");
        ExpectNear((*lanes)[lane].back(), {20, offsets[lane]}, "and end at the last");
        for (const Vector2& p : (*lanes)[lane])
            EXPECT_NEAR(p.y, offsets[lane], 1e-5f);
    }
    EXPECT_EQ(builder.CalculateWayPoint(5)->at(4).size(), 0u) << "lanes past the third stay empty";
}

TEST_F(CurveMeshBuilderTest, ARightAngleTakesTheMitreCornersAndStraightRunsTheOffsetStart) {
    // Sampled once per segment, the curve is the polyline itself.
    const Points edges = CurveMeshBuilder::GetVertices({{0, 0}, {10, 0}, {10, 10}}, 2.5f);
    ASSERT_EQ(edges.size(), 6u);
    // Left of the first segment is the line y = 2.5 and left of the second is x = 10 - 2.5, so
    // they meet at (7.5, 2.5). On the right, y = -2.5 meets x = 12.5.
    ExpectNear(edges[2], {7.5f, 2.5f}, "inner corner: the offset lines cross");
    ExpectNear(edges[3], {12.5f, -2.5f}, "outer corner");

    const Points straight = CurveMeshBuilder::GetVertices({{0, 0}, {5, 0}, {10, 0.001f}}, 2.5f);
    // The second segment's normal leans by 2.5 * 0.001 / 5 = 0.0005 in x, which the wider
    // tolerance of 0.001 lets through.
    ExpectNear(straight[2], {5.0f, 2.5f}, "nearly collinear: the later segment's offset start", 1e-3f);
}

TEST_F(CurveMeshBuilderTest, LineCrossingRefusesParallelAndFoldingLines) {
    using Segment = CurveMeshBuilder::CurveSegment2D;
    Vector2 x{7, 7};
    EXPECT_TRUE(
        CurveMeshBuilder::TryCalculateLinesIntersection({{0, 0}, {2, 0}}, {{5, -1}, {5, 1}}, x, 0.1f));
    // x = 5 lies beyond the first segment's end at 2, so the segments themselves need not touch.
    ExpectNear(x, {5, 0}, "the crossing of the infinite lines");
    EXPECT_FALSE(CurveMeshBuilder::TryCalculateLinesIntersection(Segment{{0, 0}, {1, 0}},
                                                                 Segment{{0, 1}, {1, 1}}, x, 0.1f));
    // x still held (5, 0) from the crossing before, so zero shows that the failed call wrote to
    // it.
    EXPECT_EQ(x, Vector2::zero) << "a failed crossing leaves zero";
    EXPECT_FALSE(
        CurveMeshBuilder::TryCalculateLinesIntersection({{0, 0}, {1, 0}}, {{2, 0.0001f}, {1, 0}}, x, 0.1f))
        << "folding back within the angle limit";
    EXPECT_EQ(CurveMeshBuilder::GetSegments({{0, 0}, {1, 0}, {1, 2}}).at(1).SegmentVector(), Vector2(0, 2));
}

TEST_F(CurveMeshBuilderTest, ASharpBendKeepsItsEdgeCornerWithinTwiceTheOffset) {
    // A hairpin: the offset lines cross far off the road.
    const Points nodes{{0, 0}, {10, 0}, {0, 1}};
    const float expands = 2.5f;
    const Points edges = CurveMeshBuilder::GetVertices(nodes, expands);
    // Points 2 and 3 are the edges at the bend. Unlimited, their offset lines would cross about 50
    // units from the node; the limit here is 2 * 2.5 = 5.
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_LE(Vector2::Distance(edges[i], nodes[1]), 2.0f * expands + 1e-4f) << "edge point " << i;

    CurveMeshBuilder& builder = Road({{0, 0}, {20, 0}, {19, 3}, {0, 4}});
    const auto lanes = builder.CalculateWayPoint(3);
    ASSERT_TRUE(lanes.has_value());
    // Lane 1 is the centre line, so the side lanes are measured against it at the same curve
    // point.
    for (std::size_t i = 0; i < (*lanes)[0].size(); ++i)
        for (int side : {0, 2})
            EXPECT_LE(Vector2::Distance((*lanes)[side][i], (*lanes)[1][i]), builder.width * 0.5f + 1e-4f)
                << "a lane point stays on the road at curve point " << i;
}

TEST_F(CurveMeshBuilderTest, CoincidingPointsGiveZeroUAndAFewSamplesAtLeastOne) {
    CurveMeshBuilder& builder = Road();
    builder.uvTiling = 2.0f;
    const Points uv = builder.GetVerticesUV({{3, 3}, {3, 3}, {3, 3}});
    ASSERT_EQ(uv.size(), 6u);
    EXPECT_EQ(uv[2], Vector2(0, 1)) << "no 0/0 between coinciding points";
    EXPECT_EQ(uv[3], Vector2(0, 0));
    // With a total length of zero, the last point still gets the full tiling of 2.
    EXPECT_EQ(uv[4], Vector2(2, 1));

    builder.nodeList = {{3, 3}, {3, 3}};
    EXPECT_TRUE(builder.BuildMesh());
    for (const auto& v : builder.mesh()->vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));

    // Counts below one behave as one sample per segment, which returns the nodes themselves.
    for (int smooth : {0, -4, 1}) {
        SCOPED_TRACE(smooth);
        const Points curve = CurveMeshBuilder::CalculateCurve({{0, 0}, {4, 0}, {4, 4}}, smooth, false);
        EXPECT_EQ(curve, (Points{{0, 0}, {4, 0}, {4, 4}}));
    }
}

TEST_F(CurveMeshBuilderTest, FewerThanTwoNodesBuildNothing) {
    for (const Points& nodes : {Points{}, Points{{1, 2}}}) {
        CurveMeshBuilder& builder = Road(nodes);
        EXPECT_FALSE(builder.BuildMesh());
        // A refused build still leaves a mesh object, just with no vertices.
        EXPECT_EQ(builder.mesh()->vertexCount(), 0);
        EXPECT_FALSE(builder.CalculateWayPoint(3).has_value());
    }
    EXPECT_TRUE(CurveMeshBuilder::CalculateCurve({{1, 1}}, 3, false).empty());
}

TEST_F(CurveMeshBuilderTest, NodeEditsMarkTheMeshAndOneFrameRebuildsIt) {
    CurveMeshBuilder& builder = Road({{0, 0}, {10, 0}});
    builder.InsertNode(-5, {-10, 0});
    EXPECT_EQ(builder.nodeList.front(), Vector2(-10, 0)) << "below 0 inserts at the front";
    builder.InsertNode(3, {20, 0});
    EXPECT_EQ(builder.nodeList.back(), Vector2(20, 0)) << "at the count appends";
    builder.InsertNode(1, {-5, 0});
    // The list is now -10, -5, 0, 10, 20 in x. Index -1 moves the first node to -12, and removing
    // index 2 then takes out the 0.
    builder.MoveNode(-1, {-12, 0});
    builder.RemoveNode(2);
    EXPECT_EQ(builder.nodeList, (Points{{-12, 0}, {-5, 0}, {10, 0}, {20, 0}}));
    EXPECT_TRUE(builder.RefreshMesh());
    EXPECT_EQ(builder.mesh()->vertexCount(), 8) << "edits wait for the frame";

    Frame();
    EXPECT_FALSE(builder.RefreshMesh());
    // Four nodes give 10 curve points and so 20 vertices; the 8 before the frame belonged to the
    // first two nodes.
    EXPECT_EQ(builder.mesh()->vertexCount(), 20);

    const Points before = builder.nodeList;
    // Index 4 is one past the end of four nodes. RemoveNode ignores -1, unlike MoveNode, which
    // took it as the first node above.
    builder.MoveNode(4, {0, 0});
    builder.RemoveNode(-1);
    builder.RemoveNode(4);
    EXPECT_EQ(builder.nodeList, before);
    EXPECT_FALSE(builder.RefreshMesh()) << "edits that change nothing leave the flag";
    builder.ClearNodes();
    EXPECT_TRUE(builder.RefreshMesh());
    Frame();
    EXPECT_EQ(builder.mesh()->vertexCount(), 0);
}

TEST_F(CurveMeshBuilderTest, ABareObjectGetsItsMeshPartsAndTheRoadCanBeClicked) {
    CurveMeshBuilder& builder = Road({{-10, 0}, {10, 0}});
    engine::GameObject& road = builder.gameObject();
    auto* filter = road.GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_NE(road.GetComponent<engine::MeshRenderer>(), nullptr);
    auto* collider = road.GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(filter->mesh(), builder.mesh());
    EXPECT_EQ(collider->triangleCount(), 6);

    engine::RaycastHit hit;
    // No frame runs before the ray, so the collider must hold the ribbon as soon as BuildMesh
    // returns. The ray at z = 1 falls inside the half width of 2.5, the one at z = 4 outside.
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({0, 10, 1}, {0, -1, 0}), hit));
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 10, 4}, {0, -1, 0}), hit)) << "beside the road";
}

}  // namespace
}  // namespace GameLogic::UI::MapEditorUI
