/*
 * Checks what ray hits four collider shapes report, and how a scene-wide cast chooses among them.
 * The first tests hand a ray to one collider and compare distance, point, normal and triangle with
 * values worked out by hand. The later ones go through the static Physics functions, which bring
 * in layer masks, enabled and active state and the choice of world. Objects live in the fixture's
 * World, so it has to exist before anything is created or cast. One RaycastHit is reused between
 * casts, and its fields are read only after a cast that returned true.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/Primitives.hpp"
#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    return test::Near(a, b, 1e-4f);
}

class RaycastTest : public ::testing::Test {
protected:
    // The world owns the object; the returned reference is good until the object or the world is
    // destroyed.
    GameObject& Make(const char* name, Vector3 at, Vector3 euler = {}, Vector3 scale = Vector3::one) {
        GameObject& o = world.CreateGameObject(name);
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(euler);
        o.transform().SetLocalScale(scale);
        return o;
    }
    // Asks this one collider directly, so no layer mask applies and no other collider can get in
    // the way.
    static bool Cast(const Collider& c, Vector3 origin, Vector3 direction, RaycastHit& hit,
                     float maxDistance = Mathf::Infinity) {
        return c.Raycast(Ray(origin, direction), hit, maxDistance);
    }

    // Declared before the world, which is built from it and must be destroyed first.
    ManualClock clock;
    World world{clock};
};

TEST_F(RaycastTest, BoxesAreHitOnTheFaceTheRayEntersAndFollowTheirTransform) {
    auto& box = Make("box", {0, 0, 5}).AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2});
    RaycastHit hit;
    // The box spans z 4 to 6, so a ray from z = 0 enters after 4 units. The offset in x and y
    // shows that the hit point lies on the ray, not at the centre of the face.
    ASSERT_TRUE(Cast(box, {0.5f, 0.25f, 0}, Vector3::forward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_TRUE(Near(hit.point, {0.5f, 0.25f, 4}));
    EXPECT_TRUE(Near(hit.normal, Vector3::back));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.gameObject()->name(), "box");

    // The front face is 4 units away, just past the limit of 3.9.
    EXPECT_FALSE(Cast(box, {0, 0, 0}, Vector3::forward, hit, 3.9f)) << "beyond maxDistance";
    EXPECT_FALSE(Cast(box, {0, 0, 5}, Vector3::forward, hit)) << "from inside";
    EXPECT_FALSE(Cast(box, {0, 0, 10}, Vector3::forward, hit)) << "behind";
    EXPECT_FALSE(Cast(box, {1.5f, 0, 0}, Vector3::forward, hit)) << "beside";

    // Turned 45 degrees about y and stretched along its own x: the front corner sticks out.
    auto& turned = Make("turned", {10, 0, 0}, {0, 45, 0}, {2, 1, 1}).AddComponent<BoxCollider>();
    // Along the ray the short faces (z = +-0.5 locally) come first: 0.5 * sqrt(2) before the centre.
    ASSERT_TRUE(Cast(turned, {10, 0, -10}, Vector3::forward, hit));
    // The ray meets the plane of the long side 1.414 before the centre and that of the short side
    // 0.707 before it. It is inside the box only once past both, so the later one counts: 10 -
    // 0.707 = 9.293.
    EXPECT_NEAR(hit.distance, 10.0f - 0.5f * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Near(hit.normal, -turned.transform().forward()));
}

TEST_F(RaycastTest, SpheresStayRoundUnderUnevenScaleAndAreNotHitFromInside) {
    auto& ball = Make("ball", {0, 0, 10}, {}, {1, 3, 1}).AddComponent<SphereCollider>();
    ball.SetRadius(1.0f);
    // The largest axis scale sets the radius: 1 * 3 = 3, which puts the near side at z = 10 - 3 =
    // 7.
    EXPECT_FLOAT_EQ(ball.worldRadius(), 3.0f);
    RaycastHit hit;
    ASSERT_TRUE(Cast(ball, {0, 0, 0}, Vector3::forward, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);
    EXPECT_TRUE(Near(hit.normal, Vector3::back));
    ASSERT_TRUE(Cast(ball, {2.9f, 0, 0}, Vector3::forward, hit)) << "the radius is 3 on every axis";
    EXPECT_FALSE(Cast(ball, {0, 0, 10}, Vector3::up, hit));
    EXPECT_FALSE(Cast(ball, {0, 0, 20}, Vector3::forward, hit));
}

TEST_F(RaycastTest, PlanesAreHitFromAboveWithinTheirSizeOrEverywhereWhenEndless) {
    auto& ground = Make("ground", {0, 0, 0}).AddComponent<PlaneCollider>();
    RaycastHit hit;
    // The direction has length sqrt(2), not 1. The ray drops 10 while moving 10 along z, from -8
    // to 2, and the distance is the world length sqrt(200), about 14.14, not the 10 steps along
    // the raw direction.
    ASSERT_TRUE(Cast(ground, {1, 10, -8}, Vector3(0, -1, 1), hit));
    EXPECT_TRUE(Near(hit.point, {1, 0, 2}));
    EXPECT_NEAR(hit.distance, std::sqrt(200.0f), 1e-4f);
    EXPECT_TRUE(Near(hit.normal, Vector3::up));
    EXPECT_FALSE(Cast(ground, {1, -10, 2}, Vector3::up, hit)) << "from below";
    // An untouched plane reaches 5 units from its centre along each side, so x = 6 misses.
    EXPECT_FALSE(Cast(ground, {6, 10, 0}, Vector3::down, hit)) << "outside 10 x 10";
    ground.SetSize({Mathf::Infinity, Mathf::Infinity});
    EXPECT_TRUE(Cast(ground, {600, 10, -900}, Vector3::down, hit));

    auto& wall = Make("wall", {0, 0, 5}, {-90, 0, 0}).AddComponent<PlaneCollider>();  // faces -z
    ASSERT_TRUE(Cast(wall, {1, 1, 0}, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_TRUE(Near(hit.normal, Vector3::back));
    EXPECT_FALSE(Cast(wall, {1, 1, 10}, Vector3::back, hit)) << "its back";
}

TEST_F(RaycastTest, MeshesAreHitExactlyOnTheFrontOfTheirTriangles) {
    // The scale turns the unit square of the triangles into 2 x 2 world units, while hits must
    // still come back in world space.
    auto& mesh = Make("ribbon", {0, 0, 0}, {}, {2, 1, 2}).AddComponent<MeshCollider>();
    // Two triangles in the xz plane facing up (clockwise seen from above).
    ASSERT_TRUE(mesh.SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(mesh.triangleCount(), 2);
    RaycastHit hit;
    // World (0.5, 0.4) is local (0.25, 0.2). The sum 0.45 is below 1, which is the half covered by
    // triangle 0.
    ASSERT_TRUE(Cast(mesh, {0.5f, 5, 0.4f}, Vector3::down, hit));
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_TRUE(Near(hit.normal, Vector3::up));
    // Local (0.95, 0.95) lies beyond the shared diagonal, in triangle 1.
    ASSERT_TRUE(Cast(mesh, {1.9f, 5, 1.9f}, Vector3::down, hit)) << "scaled by 2 in x and z";
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_FALSE(Cast(mesh, {2.1f, 5, 1.0f}, Vector3::down, hit)) << "just outside";
    EXPECT_FALSE(Cast(mesh, {0.5f, -5, 0.5f}, Vector3::up, hit)) << "the back face";

    // A diagonal ray onto one triangle's edge region: exact, not a bounding-box answer.
    auto& tri = Make("tri", {0, 0, 10}).AddComponent<MeshCollider>();
    ASSERT_TRUE(tri.SetTriangles({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2}));  // facing -z
    // The slanted edge is x + y = 1: 0.98 is inside and 1.02 outside, though both points lie
    // within the bounding square.
    EXPECT_TRUE(Cast(tri, {0.49f, 0.49f, 0}, Vector3::forward, hit));
    EXPECT_FALSE(Cast(tri, {0.51f, 0.51f, 0}, Vector3::forward, hit));
}

TEST_F(RaycastTest, MeshCollidersTakeRenderMeshesAndRefuseBrokenTriangles) {
    GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube, "cube");
    cube.transform().SetPosition({0, 0, 5});
    // No mesh is handed over: the collider takes the one its object's MeshFilter already shows.
    auto& fromFilter = cube.AddComponent<MeshCollider>();
    EXPECT_EQ(fromFilter.sharedMesh(), cube.GetComponent<MeshFilter>()->sharedMesh());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.1f, 0}, Vector3::forward), hit));
    // The cube is one unit wide, so its front face is at 5 - 0.5.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.collider, &fromFilter);

    // Has to exist before the refused calls, as it counts the errors they log.
    LogCapture log;
    auto& broken = world.CreateGameObject("broken").AddComponent<MeshCollider>();
    // Index 2 needs a third vertex, but there are only 0 and 1.
    EXPECT_FALSE(broken.SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    // Two indices do not make up a whole triangle.
    EXPECT_FALSE(broken.SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}));
    EXPECT_EQ(broken.triangleCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("mesh collider refused its triangles: index 2 names vertex 2 of 2"));
}

TEST_F(RaycastTest, PhysicsFindsTheNearestEnabledColliderOnTheMaskedLayers) {
    auto& far = Make("far", {0, 0, 10}).AddComponent<BoxCollider>();
    auto& nearBox = Make("near", {0, 0, 5}).AddComponent<BoxCollider>();
    auto& ignored = Make("ignored", {0, 0, 2}).AddComponent<BoxCollider>();
    ignored.gameObject().layer = Physics::kIgnoreRaycastLayer;
    const Ray ray({0, 0, 0}, Vector3::forward);
    RaycastHit hit;
    // The box at z = 2 is nearer, but the default mask leaves out its layer, so the one at z = 5
    // wins.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &nearBox);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, &ignored);
    nearBox.gameObject().layer = 5;
    // A mask is one bit per layer. Only bit 0 is set, which drops both nearer boxes and leaves the
    // far one.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, 1u << 0));
    EXPECT_EQ(hit.collider, &far) << "layer 5 is not in the mask";
    nearBox.gameObject().layer = 0;

    nearBox.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &far);
    nearBox.SetEnabled(true);
    far.gameObject().SetActive(false);
    // The far box is inactive by now. The boxes were created far, near, ignored, so the order
    // checked below is by distance and not by creation.
    const auto all = Physics::RaycastAll(ray, Mathf::Infinity, Physics::kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &ignored);
    EXPECT_EQ(all[1].collider, &nearBox);
    EXPECT_FALSE(Physics::Raycast(ray, 1.0f));

    // With the far box still inactive, removing these two leaves nothing to hit. Neither reference
    // may be used after this.
    world.DestroyImmediate(nearBox.gameObject());
    world.DestroyImmediate(ignored.gameObject());
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::zero), hit)) << "a ray with no direction";
}

TEST_F(RaycastTest, EachWorldCastsOnlyAgainstItsOwnColliders) {
    Make("here", {0, 0, 5}).AddComponent<BoxCollider>();
    {
        // While this second world lives, the static casts look in it and miss the box at z = 5.
        // When the scope ends they return to the fixture's world.
        World other(clock);
        const Ray ray({0, 0, 0}, Vector3::forward);
        EXPECT_FALSE(Physics::Raycast(ray));
        other.CreateGameObject("there").AddComponent<SphereCollider>().transform().SetPosition({0, 0, 3});
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit));
        EXPECT_EQ(hit.gameObject()->name(), "there");
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
    EXPECT_EQ(hit.gameObject()->name(), "here");
}

}  // namespace
}  // namespace engine
