/*
 * Builds a flat ribbon mesh along a smooth curve through a list of nodes, and derives lanes for
 * waypoints from the same curve. The node methods only edit nodeList and set _refreshMesh; Update
 * then rebuilds once, however many edits came before it. CalculateCurve samples the centre line,
 * GetVertices offsets it to both sides, and GetVerticesUV lays the texture along it. Vertices and
 * texture coordinates both come as left and right pairs, one pair per curve point, and the
 * triangles and lanes depend on that order.
 */
#include "screens/editor/CurveMeshBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace GameLogic::UI::MapEditorUI {

using engine::Vector2;

namespace {

constexpr float kRadToDeg = 57.29578f;

// The edge corner between two offset segments: their crossing, kept within the mitre limit of
// the curve point they share; the start of the later segment when the lines do not cross.
Vector2 EdgeCorner(const CurveMeshBuilder::CurveSegment2D& before,
                   const CurveMeshBuilder::CurveSegment2D& after, Vector2 curvePoint, float expands) {
    Vector2 corner;
    if (!CurveMeshBuilder::TryCalculateLinesIntersection(before, after, corner,
                                                         CurveMeshBuilder::kCornerAngleLimit))
        return after.point1;
    // The right side passes a negative expands, so its size is what counts. Without the limit, a
    // sharp bend would throw the corner far away from the curve.
    const float limit = CurveMeshBuilder::kMitreLimit * std::abs(expands);
    const Vector2 offset = corner - curvePoint;
    const float distance = offset.magnitude();
    if (distance > limit)
        return curvePoint + offset * (limit / distance);
    return corner;
}

// One side's edge: the offset segments of that side turned into one point per curve point.
void AddSide(const std::vector<Vector2>& points,
             const std::vector<CurveMeshBuilder::CurveSegment2D>& segments, float expands,
             std::vector<Vector2>& side) {
    std::vector<CurveMeshBuilder::CurveSegment2D> offsets;
    offsets.reserve(segments.size());
    for (const auto& segment : segments) {
        const Vector2 d = segment.SegmentVector();
        // The direction turned by 90 degrees counter-clockwise: for direction (1, 0) and expands
        // 0.5 this gives (0, 0.5), and with -0.5 the opposite side.
        const Vector2 n = Vector2::Normalize({-d.y, d.x}) * expands;
        offsets.push_back({segment.point1 + n, segment.point2 + n});
    }
    // Needs at least one segment, which GetVertices ensures. First point, inner corners and last
    // point together give exactly one entry per curve point.
    side.push_back(offsets.front().point1);
    for (std::size_t k = 1; k < offsets.size(); ++k)
        side.push_back(EdgeCorner(offsets[k - 1], offsets[k], points[k], expands));
    side.push_back(offsets.back().point2);
}

}  // namespace

void CurveMeshBuilder::Awake() {
    engine::GameObject& object = gameObject();
    // The components must exist before Init, which looks them up just once, when it creates the
    // mesh.
    if (object.GetComponent<engine::MeshFilter>() == nullptr)
        object.AddComponent<engine::MeshFilter>();
    if (object.GetComponent<engine::MeshRenderer>() == nullptr)
        object.AddComponent<engine::MeshRenderer>();
    if (object.GetComponent<engine::MeshCollider>() == nullptr)
        object.AddComponent<engine::MeshCollider>();
    Init();
    BuildMesh();
}

void CurveMeshBuilder::Update() {
    if (!_refreshMesh)
        return;
    BuildMesh();
    _refreshMesh = false;
}

void CurveMeshBuilder::Init() {
    if (_mesh)
        return;
    _mesh = std::make_shared<engine::Mesh>("CurveMesh");
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>())
        filter->SetMesh(_mesh);
    _mc = gameObject().GetComponent<engine::MeshCollider>();
    if (engine::MeshCollider* collider = _mc.Get())
        collider->SetSharedMesh(_mesh);
}

bool CurveMeshBuilder::BuildMesh() {
    Init();
    // Cleared before the node check, so that dropping below two nodes leaves an empty mesh instead
    // of the old ribbon.
    _mesh->Clear();
    if (nodeList.size() < 2)
        return false;
    const std::vector<Vector2> curve = CalculateCurve(nodeList, smooth, false);
    // Half the width, as the offset is applied to both sides of the centre line.
    const std::vector<Vector2> edges = GetVertices(curve, width * 0.5f);
    std::vector<Vector2> uv = GetVerticesUV(curve);

    std::vector<engine::Vector3> vertices;
    vertices.reserve(edges.size());
    // The curve lies in the ground plane: its y becomes the mesh's z.
    for (const Vector2& p : edges)
        vertices.emplace_back(p.x, 0.0f, p.y);
    const std::uint32_t count = static_cast<std::uint32_t>(vertices.size());
    std::vector<std::uint32_t> triangles;
    // Six indices for each quad between neighbouring pairs. Three curve points give 6 vertices and
    // 2 quads, so 6 * 3 - 6 = 12. Two nodes give at least 4 vertices, so this cannot go below
    // zero.
    triangles.reserve(count * 3 - 6);
    for (std::uint32_t q = 0; 2 * q + 3 < count; ++q) {
        const std::uint32_t a = 2 * q;
        // a and a + 1 are the left and right vertex of one pair, a + 2 and a + 3 those of the
        // next. Both triangles wind the same way, so that their normals agree.
        triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetTriangles(std::move(triangles));
    _mesh->SetUVs(std::move(uv));
    _mesh->RecalculateNormals();
    if (engine::MeshCollider* collider = _mc.Get())
        collider->SetSharedMesh(_mesh);
    return true;
}

void CurveMeshBuilder::AddNode(Vector2 position) {
    nodeList.push_back(position);
    _refreshMesh = true;
}

void CurveMeshBuilder::InsertNode(int index, Vector2 position) {
    // A negative index inserts at the front, and one past the end appends.
    index = std::max(index, 0);
    if (static_cast<std::size_t>(index) < nodeList.size())
        nodeList.insert(nodeList.begin() + index, position);
    else
        nodeList.push_back(position);
    _refreshMesh = true;
}

void CurveMeshBuilder::MoveNode(int index, Vector2 position) {
    // A negative index moves the first node, while one past the end is ignored; RemoveNode ignores
    // both.
    index = std::max(index, 0);
    if (static_cast<std::size_t>(index) >= nodeList.size())
        return;
    nodeList[static_cast<std::size_t>(index)] = position;
    _refreshMesh = true;
}

void CurveMeshBuilder::RemoveNode(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= nodeList.size())
        return;
    nodeList.erase(nodeList.begin() + index);
    _refreshMesh = true;
}

void CurveMeshBuilder::ClearNodes() {
    nodeList.clear();
    _refreshMesh = true;
}

std::optional<CurveMeshBuilder::Lanes> CurveMeshBuilder::CalculateWayPoint(int num) const {
    if (nodeList.size() < 2)
        return std::nullopt;
    const std::vector<Vector2> curve = CalculateCurve(nodeList, smooth, false);
    // A quarter of the width puts the outer lanes midway between the centre line and the ribbon's
    // edges: with width 4 they run 1 unit to each side.
    const std::vector<Vector2> edges = GetVertices(curve, width * 0.25f);
    // Lanes 0 to 2 are written below, so there are at least three; with a larger num the further
    // lanes stay empty.
    Lanes lanes(static_cast<std::size_t>(std::max(num, 3)));
    engine::Log::Debug(std::to_string(curve.size()));
    engine::Log::Debug(std::to_string(edges.size()));
    lanes[1] = curve;
    // Even entries are the left side and go to lane 0, odd ones the right side and go to lane 2.
    for (std::size_t i = 0; i < edges.size(); ++i)
        lanes[i % 2 == 0 ? 0 : 2].push_back(edges[i]);
    return lanes;
}

std::vector<Vector2> CurveMeshBuilder::CalculateCurve(const std::vector<Vector2>& points, int smooth,
                                                      bool curveClose) {
    std::vector<Vector2> result;
    const int n = static_cast<int>(points.size());
    const int segments = curveClose ? n : n - 1;
    if (segments < 1)
        return result;
    const int samples = std::max(smooth, 1);
    const float step = 1.0f / static_cast<float>(samples);
    auto at = [&](int index) {
        // The second modulo brings negative indices back into range: with 4 points, index -1 gives
        // 3.
        if (curveClose)
            return points[static_cast<std::size_t>(((index % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
    };
    result.reserve(static_cast<std::size_t>(segments * samples + 1));
    for (int i = 0; i < segments; ++i) {
        const Vector2 p1 = at(i);
        const Vector2 p2 = at(i + 1);
        // An open curve has no neighbour beyond its ends, so the end point itself stands in for
        // it.
        const Vector2 p0 = (!curveClose && i == 0) ? p1 : at(i - 1);
        const Vector2 p3 = (!curveClose && i == segments - 1) ? p2 : at(i + 2);
        float t = 0.0f;
        for (int j = 0; j <= samples; ++j) {
            // Each segment starts where the previous one ended, so its first sample is skipped
            // except at the very start. Three open nodes with smooth 4 give 2 * 4 + 1 = 9 points,
            // with no zero-length segments from repeated joints.
            if (j > 0 || result.empty()) {
                // A Catmull-Rom cubic in t: it yields p1 at t = 0 and p2 at t = 1, so the curve
                // passes through the nodes themselves.
                const Vector2 a = (p2 - p0) * 0.5f;
                const Vector2 b = p0 - p1 * 2.5f + p2 * 2.0f - p3 * 0.5f;
                const Vector2 c = (p1 * 3.0f - p0 - p2 * 3.0f + p3) * 0.5f;
                result.push_back(p1 + (a + (b + c * t) * t) * t);
            }
            t += step;
        }
    }
    return result;
}

std::vector<CurveMeshBuilder::CurveSegment2D> CurveMeshBuilder::GetSegments(
    const std::vector<Vector2>& points) {
    std::vector<CurveSegment2D> segments;
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1], points[i]});
    return segments;
}

std::vector<Vector2> CurveMeshBuilder::GetVertices(const std::vector<Vector2>& points, float expands) {
    std::vector<Vector2> result;
    if (points.size() < 2)
        return result;
    const std::vector<CurveSegment2D> segments = GetSegments(points);
    std::vector<Vector2> left;
    std::vector<Vector2> right;
    left.reserve(points.size());
    right.reserve(points.size());
    AddSide(points, segments, expands, left);
    AddSide(points, segments, -expands, right);
    result.reserve(points.size() * 2);
    // Both sides have one entry per curve point, so a single index serves both.
    for (std::size_t i = 0; i < left.size(); ++i) {
        result.push_back(left[i]);
        result.push_back(right[i]);
    }
    return result;
}

std::vector<Vector2> CurveMeshBuilder::GetVerticesUV(const std::vector<Vector2>& points) const {
    std::vector<Vector2> uv;
    if (points.empty())
        return uv;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Vector2::Distance(points[i - 1], points[i]);
    uv.reserve(points.size() * 2);
    float along = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float u = 0.0f;
        if (i > 0)
            along += Vector2::Distance(points[i - 1], points[i]);
        // The last point gets uvTiling itself, free of the rounding in the running sum. With
        // uvTiling 2 and points at lengths 0, 1 and 4, u is 0, 0.5 and 2.
        if (i + 1 == points.size() && i > 0)
            u = uvTiling;
        else if (i > 0 && total > 0.0f)
            u = uvTiling / total * along;
        // Left vertex first, then right, to match the order of GetVertices.
        uv.emplace_back(u, 1.0f);
        uv.emplace_back(u, 0.0f);
    }
    return uv;
}

bool CurveMeshBuilder::TryCalculateLinesIntersection(const CurveSegment2D& segment1,
                                                     const CurveSegment2D& segment2, Vector2& intersection,
                                                     float angleLimit) {
    // Stays zero on a false return, so callers must test the result before using the point.
    intersection = Vector2::zero;
    const Vector2 p1 = segment1.point1;
    const Vector2 p2 = segment1.point2;
    const Vector2 q1 = segment2.point1;
    const Vector2 q2 = segment2.point2;
    const float det = (p2.y - p1.y) * (q2.x - q1.x) - (p1.x - p2.x) * (q1.y - q2.y);
    // Zero for parallel lines and for a segment without length; d below is the same value with the
    // opposite sign, so the division is protected here.
    if (det == 0.0f)
        return false;
    const Vector2 a = p2 - p1;
    const Vector2 b = q2 - q1;
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    float angle = 0.0f;
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
    // Nearly parallel lines, in the same or the opposite direction, cross far away and
    // imprecisely, so they count as not crossing.
    if (angle < angleLimit || 180.0f - angle < angleLimit)
        return false;
    // The two lines as A x + B y = C.
    const float a1 = p2.y - p1.y;
    const float b1 = p1.x - p2.x;
    const float c1 = a1 * p1.x + b1 * p1.y;
    const float a2 = q2.y - q1.y;
    const float b2 = q1.x - q2.x;
    const float c2 = a2 * q1.x + b2 * q1.y;
    const float d = a1 * b2 - a2 * b1;
    // Cramer's rule. The line from (0, 0) to (2, 0) and the one from (1, -1) to (1, 1) give d = 4
    // and the point (1, 0). The lines are unbounded, so the crossing may lie outside both
    // segments.
    intersection = {(b2 * c1 - b1 * c2) / d, (a1 * c2 - a2 * c1) / d};
    return true;
}

}  // namespace GameLogic::UI::MapEditorUI
