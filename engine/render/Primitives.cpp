/*
 * Builds meshes by adding vertices and faces to a Builder, which settles each triangle's winding
 * from its vertex normals and then moves the finished arrays into a Mesh. Vertices at the same
 * place are repeated wherever their normal or uv must differ: at hard edges, at the seam where u
 * returns to its start, and at the tip of the cone. Shared makes one set of meshes on first use
 * and hangs coarser copies behind the round ones. CreatePrimitive gives a new object in the
 * current world one of those shared meshes.
 */
#include "engine/render/Primitives.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace engine {
namespace {

// The shared round primitives have 24 segments around, 16 below 100 pixels across on screen
// (their bounding sphere), 10 below 48 and 6 below 12: a circle of radius r drawn with n
// segments strays r * (1 - cos(pi / n)) from the true outline, under a pixel at each level.
struct Detail {
    int segments;
    float belowPixels;
};
// Finest first, since WithDetail links the levels in this order. Worked for the first entry: 100
// pixels across gives r = 50, and 16 segments stray 50 * (1 - cos(pi / 16)), about 0.96 pixels.
constexpr std::array<Detail, 3> kCoarser{{{16, 100.0f}, {10, 48.0f}, {6, 12.0f}}};

// Calls make with a segment count for each level and links the results as a chain, 24 to 16 to 10
// to 6, returning the head. Each mesh is handed to the next finer one, so the raw pointer in last
// relies on that finer mesh to keep it alive.
template <class Make>
std::shared_ptr<Mesh> WithDetail(Make make) {
    std::shared_ptr<Mesh> fine = make(24);
    Mesh* last = fine.get();
    for (const Detail& d : kCoarser) {
        std::shared_ptr<Mesh> coarser = make(d.segments);
        // Taken before the move below, which may leave coarser empty.
        Mesh* next = coarser.get();
        // The threshold goes on the finer mesh: it says when to leave that mesh for the coarser
        // one.
        last->SetLowDetail(std::move(coarser), d.belowPixels);
        last = next;
    }
    return fine;
}

// Accumulates vertices and triangles; every triangle is wound so that its face points the
// way its vertex normals do, which keeps the winding rule in one place.
class Builder final {
public:
    // Appends to the three arrays in step, so the returned index is valid in each of them. Equal
    // vertices are not merged; seams and hard edges depend on that.
    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        positions_.push_back(position);
        normals_.push_back(normal);
        uv_.push_back(uv);
        return static_cast<std::uint32_t>(positions_.size() - 1);
    }

    // Takes the corners in either order. The cross product's length is twice the area, so the
    // cutoff drops triangles under about 5e-7 square units, whatever the size of the mesh.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        if (face.sqrMagnitude() < 1e-12f)
            return;  // degenerate: nothing to draw
        // Exchanging two corners reverses the winding. The sum of the normals is used because on a
        // curved surface the three differ.
        if (Vector3::Dot(face, normals_[a] + normals_[b] + normals_[c]) < 0.0f)
            std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }

    // Corners in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Moves the arrays out, so a Builder is good for one mesh.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(positions_));
        mesh->SetNormals(std::move(normals_));
        mesh->SetUVs(std::move(uv_));
        mesh->SetTriangles(std::move(indices_));
        return mesh;
    }

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> indices_;
};

// Angle 0 lies on +x and a quarter turn on +z. With a radius and y that form a direction, the
// result serves as a normal too.
Vector3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A flat disc at height y facing up or down.
void Cap(Builder& b, float radius, float y, int segments, bool up) {
    const Vector3 normal = up ? Vector3::up : Vector3::down;
    // The disc has its own vertices because its normal differs from that of the side it meets. Its
    // uv is a circle inside the unit square: the rim at angle 0 gets (1, 0.5).
    const std::uint32_t center = b.Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 p = Ring(angle, radius, y);
        rim.push_back(b.Vertex(p, normal, {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f}));
    }
    // The same corner order serves both directions: from +x to +z the cross product points down,
    // so Triangle flips the upward cap and leaves the downward one.
    for (int i = 0; i < segments; ++i)
        b.Triangle(center, rim[i], rim[i + 1]);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(Vector3 size) {
    Builder b;
    const Vector3 half = size * 0.5f;
    struct Face {
        Vector3 normal, right, up;
    };
    // Right and up as seen from outside each face (right = Cross(up, viewing direction)).
    const std::array<Face, 6> faces{{{Vector3::forward, Vector3::left, Vector3::up},
                                     {Vector3::back, Vector3::right, Vector3::up},
                                     {Vector3::right, Vector3::forward, Vector3::up},
                                     {Vector3::left, Vector3::back, Vector3::up},
                                     {Vector3::up, Vector3::right, Vector3::forward},
                                     {Vector3::down, Vector3::right, Vector3::back}}};
    // Four vertices per face, 24 in all, give flat normals and the whole texture on each face.
    // Scaling a unit axis by half picks that axis's half size: for size (2, 1, 1) the right face
    // has c = (1, 0, 0), r = (0, 0, 0.5) and u = (0, 0.5, 0).
    for (const Face& f : faces) {
        const Vector3 c = Vector3::Scale(f.normal, half);
        const Vector3 r = Vector3::Scale(f.right, half);
        const Vector3 u = Vector3::Scale(f.up, half);
        const std::uint32_t bl = b.Vertex(c - r - u, f.normal, {0.0f, 0.0f});
        const std::uint32_t br = b.Vertex(c + r - u, f.normal, {1.0f, 0.0f});
        const std::uint32_t tr = b.Vertex(c + r + u, f.normal, {1.0f, 1.0f});
        const std::uint32_t tl = b.Vertex(c - r + u, f.normal, {0.0f, 1.0f});
        b.Quad(bl, br, tr, tl);
    }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    // The least that encloses a volume: a triangle around, and one ring between the poles.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    Builder b;
    std::vector<std::uint32_t> grid;
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = Mathf::PI * v;  // 0 at the bottom pole
        const float y = -std::cos(polar);
        const float r = std::sin(polar);
        // One column more than there are segments: the last lies on the first but has u = 1.
        // Sharing the first would run the texture backwards across the closing quads.
        for (int seg = 0; seg <= segments; ++seg) {
            const float u = static_cast<float>(seg) / static_cast<float>(segments);
            const Vector3 n = Ring(Mathf::PI * 2.0f * u, r, y);
            grid.push_back(b.Vertex(n * radius, n.normalized(), {u, v}));
        }
    }
    const int row = segments + 1;
    for (int ring = 0; ring < rings; ++ring)
        for (int seg = 0; seg < segments; ++seg) {
            // Vertex (ring, seg) is at ring * row + seg. At each pole two corners of the quad
            // coincide, so Triangle drops one of its halves: 24 segments and 16 rings give 768 -
            // 48 = 720 triangles.
            const std::uint32_t a = grid[ring * row + seg], c = grid[(ring + 1) * row + seg + 1];
            b.Quad(a, grid[ring * row + seg + 1], c, grid[(ring + 1) * row + seg]);
        }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const float top = height * 0.5f, bottom = -height * 0.5f;
    std::vector<std::uint32_t> lower, upper;
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = Mathf::PI * 2.0f * u;
        // Horizontal and of unit length whatever the radius, so the side shades as round while the
        // caps stay flat.
        const Vector3 n = Ring(angle, 1.0f, 0.0f);
        lower.push_back(b.Vertex(Ring(angle, radius, bottom), n, {u, 0.0f}));
        upper.push_back(b.Vertex(Ring(angle, radius, top), n, {u, 1.0f}));
    }
    for (int i = 0; i < segments; ++i)
        b.Quad(lower[i], lower[i + 1], upper[i + 1], upper[i]);
    Cap(b, radius, top, segments, true);
    Cap(b, radius, bottom, segments, false);
    return b.Build("Cylinder");
}

// The side normal has height outward and radius upward, which is perpendicular to the slope
// (-radius, height). The defaults 0.5 and 1 give about 0.894 outward and 0.447 up.
std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const float bottom = -height * 0.5f, top = height * 0.5f;
    // The side's normal leans up by the slope; the apex gets one vertex per segment so each
    // wedge keeps its own direction.
    auto sideNormal = [&](float angle) { return Ring(angle, height, radius).normalized(); };
    for (int i = 0; i < segments; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const float a0 = Mathf::PI * 2.0f * u0, a1 = Mathf::PI * 2.0f * u1;
        const std::uint32_t p0 = b.Vertex(Ring(a0, radius, bottom), sideNormal(a0), {u0, 0.0f});
        const std::uint32_t p1 = b.Vertex(Ring(a1, radius, bottom), sideNormal(a1), {u1, 0.0f});
        // Normal and u are taken halfway through the wedge: the first of four segments has its
        // apex at u = 0.125, facing 45 degrees.
        const std::uint32_t apex =
            b.Vertex({0.0f, top, 0.0f}, sideNormal((a0 + a1) * 0.5f), {(u0 + u1) * 0.5f, 1.0f});
        b.Triangle(p0, p1, apex);
    }
    Cap(b, radius, bottom, segments, false);
    return b.Build("Cone");
}

std::shared_ptr<Mesh> Primitives::Plane(Vector2 size, int subdivisions) {
    // Keeps the divisions below from dividing by zero. The default 10 gives 11 * 11 = 121 vertices
    // and 200 triangles.
    subdivisions = std::max(1, subdivisions);
    Builder b;
    std::vector<std::uint32_t> grid;
    for (int j = 0; j <= subdivisions; ++j)
        for (int i = 0; i <= subdivisions; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(j) / static_cast<float>(subdivisions);
            grid.push_back(b.Vertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, Vector3::up, {u, v}));
        }
    const int row = subdivisions + 1;
    for (int j = 0; j < subdivisions; ++j)
        for (int i = 0; i < subdivisions; ++i)
            b.Quad(grid[j * row + i], grid[j * row + i + 1], grid[(j + 1) * row + i + 1],
                   grid[(j + 1) * row + i]);
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(Vector2 size) {
    Builder b;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The corners run so that their cross product points to +z, against the normal, and Triangle
    // reverses them.
    const std::uint32_t bl = b.Vertex({-hx, -hy, 0.0f}, Vector3::back, {0.0f, 0.0f});
    const std::uint32_t br = b.Vertex({hx, -hy, 0.0f}, Vector3::back, {1.0f, 0.0f});
    const std::uint32_t tr = b.Vertex({hx, hy, 0.0f}, Vector3::back, {1.0f, 1.0f});
    const std::uint32_t tl = b.Vertex({-hx, hy, 0.0f}, Vector3::back, {0.0f, 1.0f});
    b.Quad(bl, br, tr, tl);
    return b.Build("Quad");
}

const std::shared_ptr<Mesh>& Primitives::Shared(PrimitiveType type) {
    // Built together on the first call. The order must match PrimitiveType, whose value is the
    // index. The sphere's rings follow its segments: 24, 16, 10 and 6 give 16, 10, 6 and 4.
    static const std::array<std::shared_ptr<Mesh>, 6> meshes{
        Box(),
        WithDetail([](int n) { return Sphere(0.5f, n, std::max(4, n * 2 / 3)); }),
        WithDetail([](int n) { return Cylinder(0.5f, 2.0f, n); }),
        WithDetail([](int n) { return Cone(0.5f, 1.0f, n); }),
        Plane(),
        Quad()};
    return meshes[static_cast<std::size_t>(type)];
}

GameObject& Primitives::CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    // Indexed by type like the meshes in Shared, so a new PrimitiveType needs an entry in both.
    static const char* const kNames[] = {"Cube", "Sphere", "Cylinder", "Cone", "Plane", "Quad"};
    if (name.empty())
        name = kNames[static_cast<std::size_t>(type)];
    GameObject& object = World::Current().CreateGameObject(std::move(name), parent);
    object.AddComponent<MeshFilter>(Shared(type));
    object.AddComponent<MeshRenderer>();
    return object;
}

}  // namespace engine
