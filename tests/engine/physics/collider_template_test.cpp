/*
 * Loads a small level from JSON, casts rays straight down at its colliders and does the same to a
 * clone. A wrong size, centre or radius would show up as a missed ray or a wrong height. The
 * component types must be registered under the names the JSON uses before the template is
 * instantiated.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {
namespace {

const char* kLevel = R"({
  "name": "map1",
  "children": [
    {"name": "ground", "components": [{"type": "PlaneCollider", "size": [40, 30]}]},
    {"name": "base", "transform": {"position": [12, 0, 0]},
     "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2]}]},
    {"name": "gem", "transform": {"position": [-12, 0, 0]},
     "components": [{"type": "SphereCollider", "center": [0, 3, 0], "radius": 0.25}]}
  ]
})";

// Colliders come from templates: their declared fields load, and clones keep them.
TEST(ColliderTemplates, LoadTheirFieldsAndCloneWithThem) {
    ComponentRegistry::Register<PlaneCollider>("PlaneCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ManualClock clock;
    World world(clock);
    auto level = ObjectTemplate::Parse(kLevel, "map1.json");
    GameObject& root = level->Instantiate(world);

    RaycastHit hit;
    // Half of 40 x 30 is 20 x 15, so (19, 14) is just inside the edge.
    ASSERT_TRUE(Physics::Raycast(Ray({19, 10, 14}, Vector3::down), hit)) << "inside 40 x 30";
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    ASSERT_TRUE(Physics::Raycast(Ray({12.9f, 10, 0}, Vector3::down), hit));
    EXPECT_EQ(hit.gameObject()->name(), "base");
    // Centre 1 plus half the height of 2.
    EXPECT_FLOAT_EQ(hit.point.y, 2.0f);
    ASSERT_TRUE(Physics::Raycast(Ray({-12, 10, 0}, Vector3::down), hit));
    EXPECT_EQ(hit.gameObject()->name(), "gem");
    // Centre 3 plus the radius of 0.25.
    EXPECT_FLOAT_EQ(hit.point.y, 3.25f);

    GameObject& copy = Instantiate(root);
    // Moved away so that a ray at z = 100 can reach only the copy; the root comparison below
    // proves that it did.
    copy.transform().SetPosition({0, 0, 100});
    ASSERT_TRUE(Physics::Raycast(Ray({12.9f, 10, 100}, Vector3::down), hit));
    EXPECT_EQ(&hit.gameObject()->transform().root(), &copy.transform());
    EXPECT_FLOAT_EQ(hit.point.y, 2.0f);
}

}  // namespace
}  // namespace engine
