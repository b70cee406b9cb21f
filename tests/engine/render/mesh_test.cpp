/*
 * Tests the mesh container and the built-in shapes on the CPU alone. A mesh takes vertices first
 * and then triangles and attributes that have to fit them; data that does not fit is refused with
 * a logged error and the old data stays. Front faces are wound clockwise, and the normals, the
 * primitives and the culling in a renderer depend on that convention. Meshes also link to coarser
 * versions of themselves, and the primitive tests walk this chain to check every level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Primitives.hpp"

namespace engine {
namespace {

// Vertices go in before triangles, because indices are checked against the vertex count at the
// time of the call.
std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>("triangle");
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST(MeshTest, TrianglesThatNameMissingVerticesOrAreNotTriplesAreRefusedAndLogged) {
    auto mesh = Triangle();
    const auto version = mesh->version();
    // The first list names vertex 3 where only 0 to 2 exist; the second is not a multiple of three
    // long.
    for (const std::vector<std::uint32_t>& bad : {std::vector<std::uint32_t>{0, 1, 3}, {0, 1}}) {
        // Declared inside the loop so that the error count starts at zero for each bad list.
        LogCapture log;
        EXPECT_FALSE(mesh->SetTriangles(bad));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    }
    // Refused calls must not count as a change of the mesh.
    EXPECT_EQ(mesh->version(), version);
}

TEST(MeshTest, AttributesOfTheWrongLengthAreRefusedAndEmptyOnesAccepted) {
    auto mesh = Triangle();
    LogCapture log;
    EXPECT_FALSE(mesh->SetNormals({Vector3::up}));
    EXPECT_FALSE(mesh->SetUVs({Vector2::zero, Vector2::one}));
    EXPECT_FALSE(mesh->SetColors(std::vector<Color>(4, Color::red)));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(mesh->SetColors(std::vector<Color>(3, Color::red)));
    // An empty list is valid for any vertex count: the mesh simply has no colours.
    EXPECT_TRUE(mesh->SetColors({}));
}

TEST(MeshTest, ShrinkingTheVerticesUnderTheTrianglesMakesTheMeshUndrawableNotUnsafe) {
    auto mesh = Triangle();
    mesh->SetNormals({Vector3::back, Vector3::back, Vector3::back});
    ASSERT_TRUE(mesh->IsDrawable());
    // The triangle list is kept although it still names vertex 2, so the mesh merely reports
    // itself undrawable.
    mesh->SetVertices({Vector3::zero, Vector3::one});
    EXPECT_FALSE(mesh->IsDrawable());
    EXPECT_TRUE(mesh->normals().empty()) << "attributes of the old length are dropped";
    // With three vertices again the kept indices fit, and the mesh is drawable without setting
    // triangles anew.
    mesh->SetVertices({Vector3::zero, Vector3::one, Vector3::up});
    EXPECT_TRUE(mesh->IsDrawable());
}

TEST(MeshTest, RecalculatedNormalsPointOutOfTheClockwiseFrontFace) {
    // Seen from -z (a camera at the origin looking +z) the vertices run clockwise.
    auto mesh = Triangle();
    // For vertices a, b, c the normal follows (b - a) x (c - a): (0.5, 1, 0) x (1, 0, 0) = (0, 0,
    // -1), which is Vector3::back.
    mesh->RecalculateNormals();
    for (const Vector3& n : mesh->normals())
        EXPECT_TRUE(Vector3::Approximately(n, Vector3::back));
}

TEST(MeshTest, BoundsFollowTheVertices) {
    auto mesh = Triangle();
    EXPECT_TRUE(Vector3::Approximately(mesh->bounds().min(), {-0.5f, -0.5f, 0.0f}));
    EXPECT_TRUE(Vector3::Approximately(mesh->bounds().max(), {0.5f, 0.5f, 0.0f}));
    mesh->Clear();
    // A mesh without vertices must report bounds of size zero, not leftovers of the old shape.
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero);
    EXPECT_FALSE(mesh->IsDrawable());
}

TEST(MeshTest, LowDetailIsChosenBelowItsScreenSizeAndLoopsAreRefused) {
    auto fine = Triangle(), medium = Triangle(), coarse = Triangle();
    // Each link carries the screen size below which the coarser mesh takes over. Size 80 keeps
    // fine, 30 is below 50 but not below 10 and gives medium, and 5 is below both and gives
    // coarse.
    medium->SetLowDetail(coarse, 10.0f);
    fine->SetLowDetail(medium, 50.0f);
    EXPECT_EQ(&fine->ForScreenSize(80.0f), fine.get());
    EXPECT_EQ(&fine->ForScreenSize(30.0f), medium.get());
    EXPECT_EQ(&fine->ForScreenSize(5.0f), coarse.get());
    LogCapture log;
    // This link would close the ring fine, medium, coarse, fine, and a walk along lowDetail()
    // would then never reach null.
    coarse->SetLowDetail(fine, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(coarse->lowDetail(), nullptr);
}

// Every primitive at every level of detail: indices in range, normals of unit length, every
// triangle wound clockwise seen from outside (its face normal agrees with its vertex normals),
// and the size of the engine the game was written for.
class PrimitiveTest : public ::testing::TestWithParam<std::tuple<PrimitiveType, Vector3>> {};

TEST_P(PrimitiveTest, IsClosedOverItsSizeAndWoundOutwards) {
    const auto [type, size] = GetParam();
    const Mesh& finest = *Primitives::Shared(type);
    EXPECT_TRUE(Vector3::Approximately(finest.bounds().size(), size, 1e-4f));
    for (const Mesh* mesh = &finest; mesh; mesh = mesh->lowDetail().get()) {
        SCOPED_TRACE(mesh->name + " with " + std::to_string(mesh->vertexCount()) + " vertices");
        // Fatal on purpose: the loop below indexes the arrays directly, so the indices must be
        // known to be in range, and likewise the normals must match the vertices in number.
        ASSERT_TRUE(mesh->IsDrawable());
        // Coarser polygons lie inside the finest outline.
        EXPECT_TRUE(finest.bounds().Contains(mesh->bounds().min()) &&
                    finest.bounds().Contains(mesh->bounds().max()));
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        for (const Vector3& n : mesh->normals())
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // Left unnormalised because only the sign of the dot products matters. A triangle
            // without area gives a zero vector and so fails the strict comparison as well.
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
            // Outwards from the centre too, which catches a primitive whose normals point in.
            const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // A flat shape through the origin has its centroids in its own plane, so this dot
            // product would be 0 for it.
            if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
                EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

// The enum's numeric value indexes the table, so the names must stay in the order in which
// PrimitiveType declares its values, and a new value needs a name here. Test names may hold only
// letters, digits and underscores.
std::string ShapeName(const ::testing::TestParamInfo<std::tuple<PrimitiveType, Vector3>>& param) {
    static const char* const kShapes[] = {"Cube", "Sphere", "Cylinder", "Cone", "Plane", "Quad"};
    return kShapes[static_cast<int>(std::get<0>(param.param))];
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(std::tuple{PrimitiveType::Cube, Vector3(1.0f, 1.0f, 1.0f)},
                                           std::tuple{PrimitiveType::Sphere, Vector3(1.0f, 1.0f, 1.0f)},
                                           std::tuple{PrimitiveType::Cylinder, Vector3(1.0f, 2.0f, 1.0f)},
                                           std::tuple{PrimitiveType::Cone, Vector3(1.0f, 1.0f, 1.0f)},
                                           std::tuple{PrimitiveType::Plane, Vector3(10.0f, 0.0f, 10.0f)},
                                           std::tuple{PrimitiveType::Quad, Vector3(1.0f, 1.0f, 0.0f)}),
                         ShapeName);

TEST(PrimitivesTest, PlaneFacesUpAndQuadFacesTheCameraBehindIt) {
    for (const Vector3& n : Primitives::Shared(PrimitiveType::Plane)->normals())
        EXPECT_EQ(n, Vector3::up);
    // Facing -z, the quad shows its front to an unrotated camera that stands at negative z and
    // looks along +z.
    for (const Vector3& n : Primitives::Shared(PrimitiveType::Quad)->normals())
        EXPECT_EQ(n, Vector3::back);
}

TEST(PrimitivesTest, SizedBuildersScaleTheShape) {
    EXPECT_TRUE(
        Vector3::Approximately(Primitives::Box({2.0f, 3.0f, 4.0f})->bounds().size(), {2.0f, 3.0f, 4.0f}));
    // Sphere takes a radius, so 2 gives a width of 4. Cone takes a radius and a height, so (1, 3)
    // gives 2 by 3 by 2.
    EXPECT_TRUE(Vector3::Approximately(Primitives::Sphere(2.0f)->bounds().size(), {4.0f, 4.0f, 4.0f}, 1e-4f));
    EXPECT_TRUE(
        Vector3::Approximately(Primitives::Cone(1.0f, 3.0f)->bounds().size(), {2.0f, 3.0f, 2.0f}, 1e-4f));
}

}  // namespace
}  // namespace engine
