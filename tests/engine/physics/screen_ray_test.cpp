#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/RenderScene.hpp"
#include "tests/engine/render/KnownScene.hpp"

namespace engine {
namespace {

// The offscreen render test's scene: rays through the pixels where the camera shows each solid
// thing hit that thing, so what the player sees is what a tap picks.
class ScreenRayTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.SetScreenSize(320, 240);
        for (const KnownScene::Probe& probe : known.probes) {
            GameObject& o = *probe.object;
            if (probe.what == "green sphere")
                o.AddComponent<SphereCollider>();
            else if (probe.what.find("cube") != std::string::npos)
                o.AddComponent<BoxCollider>();
            else if (o.GetComponent<MeshFilter>())
                o.AddComponent<MeshCollider>();  // the cylinder, the cone and the tile, from their meshes
        }
    }

    RenderScene scene;
    ManualClock clock;
    World world{clock};
    KnownScene known{world};
};

TEST_F(ScreenRayTest, RaysThroughTheScreenPointsOfSolidThingsHitThoseThings) {
    int checked = 0;
    for (const KnownScene::Probe& probe : known.probes) {
        if (!probe.object->GetComponent<Collider>())
            continue;  // lines, particles and billboards take no pointer
        const Vector3 screen = known.camera->WorldToScreenPoint(probe.worldPoint);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(known.camera->ScreenPointToRay(screen), hit)) << probe.what;
        EXPECT_EQ(hit.gameObject(), probe.object) << probe.what;
        EXPECT_LT(hit.distance, known.camera->farClipPlane()) << probe.what;
        ++checked;
    }
    EXPECT_EQ(checked, 8) << "six solids, and both halves of the tile";
}

TEST_F(ScreenRayTest, RaysThroughTheBackgroundHitNothing) {
    for (Vector2 screen : {Vector2(2, 2), Vector2(318, 2), Vector2(160, 238)})
        EXPECT_FALSE(Physics::Raycast(known.camera->ScreenPointToRay(screen)))
            << screen.x << ", " << screen.y;
}

}  // namespace
}  // namespace engine
