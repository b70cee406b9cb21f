/*
 * Builds small object trees in a fresh world per test and checks what lookups, reparenting,
 * version counters and handles report about them. The hierarchy tests share a fixture whose world
 * reads a manual clock, and create objects directly, so most of them need no frame to run.
 * Expected positions are worked out by hand from the parent's rotation, scale and offset. Two
 * plain tests at the end cover frame timing, driven by explicit frame lengths, and the random
 * generator, driven by a fixed seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

// Two concrete behaviours under one common base, so a lookup by `Shape` can match either of them
// while a lookup by `Circle` must pass over a `Square`.
class Shape : public Behaviour {};
class Circle final : public Shape {};
class Square final : public Shape {};

class HierarchyTest : public ::testing::Test {
protected:
    // Declared before the world, which is built from it and still reads it later; members are
    // destroyed in reverse order, so the clock goes last.
    ManualClock clock;
    World world{clock};
};

// Compares each component with a tolerance of 1e-4, since positions that went through a rotation
// and a scale rarely come out bit-exact. The checks don't abort, so one failure still reports the
// other axes.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, GetComponentIsPolymorphicAndKeepsComponentOrder) {
    GameObject& object = world.CreateGameObject("O");
    Square& square = object.AddComponent<Square>();
    Circle& circle = object.AddComponent<Circle>();
    // Both components match the base type; the one added first wins.
    EXPECT_EQ(object.GetComponent<Shape>(), &square);
    EXPECT_EQ(object.GetComponent<Circle>(), &circle);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
    // The transform that comes with the object is found through the same lookup as added
    // components.
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
}

TEST_F(HierarchyTest, ComponentSearchesInChildrenAndParentsSkipInactiveUnlessAsked) {
    GameObject& root = world.CreateGameObject("Root");
    GameObject& a = world.CreateGameObject("A", &root.transform());
    GameObject& b = world.CreateGameObject("B", &root.transform());
    Circle& inA = a.AddComponent<Circle>();
    Circle& inB = b.AddComponent<Circle>();
    // The root has no circle of its own, so the search goes down, and A comes before B because it
    // was created first under the root.
    EXPECT_EQ(root.GetComponentInChildren<Circle>(), &inA);
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Circle>(), &inB);
    EXPECT_EQ(root.GetComponentInChildren<Circle>(true), &inA);
    // Passing true counts the circle on the inactive A as well: A and B make two.
    EXPECT_EQ(root.GetComponentsInChildren<Circle>(true).size(), 2u);
    // The upward search begins at the object itself, so B's own circle is the answer, not one from
    // an ancestor.
    EXPECT_EQ(b.GetComponentInParent<Circle>(), &inB);
}

TEST_F(HierarchyTest, FindByNameOrPathSeesOnlyActiveObjects) {
    GameObject& canvas = world.CreateGameObject("Canvas");
    GameObject& uiRoot = world.CreateGameObject("UIRoot", &canvas.transform());
    EXPECT_EQ(world.Find("UIRoot"), &uiRoot);
    // A slash separates parent from child; the bare name in the line above finds the same nested
    // object without a path.
    EXPECT_EQ(world.Find("Canvas/UIRoot"), &uiRoot);
    EXPECT_EQ(GameObject::Find("Canvas"), &canvas);
    EXPECT_EQ(world.Find("Missing"), nullptr);
    // UIRoot is not switched off itself, yet it drops out of the search because its parent is now
    // inactive.
    canvas.SetActive(false);
    EXPECT_EQ(world.Find("UIRoot"), nullptr);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPlacementUnlessTold) {
    GameObject& parent = world.CreateGameObject("Parent");
    parent.transform().SetPosition(Vector3(10, 0, 0));
    // A quarter turn about y takes local +x to world -z and local +z to world +x; both expected
    // placements below rest on this.
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale(Vector3(2, 2, 2));

    GameObject& child = world.CreateGameObject("Child");
    child.transform().SetPosition(Vector3(10, 0, 4));
    // By default the world placement is kept and the local values are recomputed: the offset
    // (0,0,4) turns back to (-4,0,0) and is halved by the scale to (-2,0,0). The local scale has
    // to become 0.5 for the world scale to stay 1.
    child.transform().SetParent(&parent.transform());
    ExpectNear(child.transform().position(), Vector3(10, 0, 4));
    ExpectNear(child.transform().localPosition(), Vector3(-2, 0, 0));  // (0,0,4) in a 90°-turned, 2x frame
    ExpectNear(child.transform().lossyScale(), Vector3(1, 1, 1));

    GameObject& other = world.CreateGameObject("Other");
    other.transform().SetLocalPosition(Vector3(1, 0, 0));
    // With false the local values are kept and the object moves instead: (1,0,0) is scaled to
    // (2,0,0), turned to (0,0,-2) and added to the parent's (10,0,0), giving (10,0,-2).
    other.transform().SetParent(&parent.transform(), false);
    ExpectNear(other.transform().localPosition(), Vector3(1, 0, 0));
    ExpectNear(other.transform().position(), Vector3(10, 0, -2));
}

TEST_F(HierarchyTest, MovingAParentMovesChildrenAndBumpsTheirVersion) {
    GameObject& parent = world.CreateGameObject("Parent");
    GameObject& child = world.CreateGameObject("Child", &parent.transform());
    child.transform().SetLocalPosition(Vector3(0, 1, 0));
    // Read before the parent moves; the child's own local position isn't touched afterwards, so a
    // higher version can come only from the parent.
    auto before = child.transform().version();
    parent.transform().SetPosition(Vector3(5, 0, 0));
    EXPECT_GT(child.transform().version(), before);
    ExpectNear(child.transform().position(), Vector3(5, 1, 0));
}

// Moves that nobody looks at in between may share one version bump, but a look (the version or
// the world matrix) followed by a move must always show the move, however the subtree was
// marked or grown before.
TEST_F(HierarchyTest, EveryMoveAfterALookShowsInTheVersionAndTheMatrix) {
    // The name goes into the failure trace, as the cases share the checks below and a failing line
    // alone wouldn't tell which one broke.
    struct Case {
        const char* name;
        // Done to the parent (root, 0 0 0) and its child (0 1 0) before the look at `watched`.
        std::function<void(GameObject& parent, GameObject& child)> before;
    };
    const std::vector<Case> cases{
        {"moved twice unseen", [](GameObject& p, GameObject&) {
             p.transform().SetPosition(Vector3(1, 0, 0));
             p.transform().SetPosition(Vector3(2, 0, 0));
         }},
        {"child seen between the parent's moves", [](GameObject& p, GameObject& c) {
             p.transform().SetPosition(Vector3(1, 0, 0));
             (void)c.transform().version();
             p.transform().SetPosition(Vector3(2, 0, 0));
         }},
        {"child's matrix read, then the parent moved", [](GameObject& p, GameObject& c) {
             p.transform().SetPosition(Vector3(1, 0, 0));
             (void)c.transform().position();
             p.transform().SetPosition(Vector3(2, 0, 0));
         }},
        {"the parent moved unseen, then a grandchild was made under the child", [](GameObject& p, GameObject& c) {
             p.transform().SetPosition(Vector3(1, 0, 0));
             // The new transform joins a subtree whose parent has moved with nobody looking, and
             // the later move must reach it too.
             GameObject& g = p.world().CreateGameObject("Grandchild", &c.transform());
             (void)g.transform().version();
         }},
    };
    // The cases share one world, so each builds its own parent and child and destroys them at the
    // end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.CreateGameObject("Parent");
        GameObject& child = world.CreateGameObject("Child", &parent.transform());
        child.transform().SetLocalPosition(Vector3(0, 1, 0));
        c.before(parent, child);
        // Only the deepest transform is looked at: the ones above it stay as `before` left them.
        Transform& watched =
            child.transform().childCount() > 0 ? *child.transform().GetChild(0) : child.transform();
        // A look at the version alone, as a renderer that has not drawn it yet makes.
        const std::uint64_t seen = watched.version();
        // 7 differs from the 1 and 2 used by the cases, so a matrix left over from an earlier move
        // can't pass the x check below.
        parent.transform().SetPosition(Vector3(7, 0, 0));
        EXPECT_NE(watched.version(), seen) << "the version shows the move";
        EXPECT_NEAR(watched.position().x, 7.0f, 1e-4f) << "and so does the matrix";
        // Destroyed at once, as no frame runs in this test to carry out a deferred destruction.
        world.DestroyImmediate(parent);
    }
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    GameObject& parent = world.CreateGameObject("Parent");
    GameObject& a = world.CreateGameObject("A", &parent.transform());
    GameObject& b = world.CreateGameObject("B", &parent.transform());
    GameObject& c = world.CreateGameObject("C", &parent.transform());
    // The order goes from A, B, C to C, A, B, and after the next line to C, B, A.
    c.transform().SetAsFirstSibling();
    a.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
    EXPECT_EQ(parent.transform().GetChild(1), &b.transform());
    EXPECT_EQ(parent.transform().GetChild(2), &a.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, ATransformCannotBecomeItsOwnDescendant) {
    GameObject& parent = world.CreateGameObject("Parent");
    GameObject& child = world.CreateGameObject("Child", &parent.transform());
    // The request would close a loop, so it has to be refused with both links left as they were:
    // the parent remains a root and the child remains under it.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(HierarchyTest, HandlesOfReusedSlotsDoNotResolveToTheNewObject) {
    GameObject& first = world.CreateGameObject("First");
    Ref<GameObject> stale = &first;
    // The immediate form frees the slot before the next object is created; a deferred one would
    // still hold it.
    world.DestroyImmediate(first);
    GameObject& second = world.CreateGameObject("Second");  // likely takes the freed slot
    EXPECT_FALSE(stale);
    // Guards the check above: a handle type that read as empty for everything would pass that one
    // but fail here.
    EXPECT_TRUE(Ref<GameObject>(&second));
}

TEST(TimeTest, DeltaIsClampedAndScaledAndFramesAreCounted) {
    ManualClock clock;
    World world(clock);
    // A two-second frame is cut to a third of a second, so one long hitch can't push the game far
    // ahead.
    world.Frame(2.0f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.0f / 3.0f);
    world.time().SetTimeScale(0.5f);
    // Half speed turns 0.1 into 0.05 of game time, while the unscaled delta stays 0.1. The total
    // is then 1/3 + 0.05, about 0.383, over two frames.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(world.time().time(), 1.0f / 3.0f + 0.05f);
    EXPECT_EQ(world.time().frameCount(), 2);
    // Real time follows the clock and not the frame lengths: the frames above add nothing to it,
    // so it reads exactly 5.5.
    clock.Advance(5.5);
    EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup(), 5.5);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesStayInBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // Asserted rather than expected, so a divergence stops the test instead of repeating for
        // the rest of the thousand rounds.
        ASSERT_EQ(a.NextUInt(), b.NextUInt());
        // Integer ranges exclude the upper end, giving 3 to 6 here, while float ranges and `value`
        // may return theirs.
        int n = a.Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);
        float f = a.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float v = a.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Makes the same draws on b and drops the results, to keep both generators at the same
        // point of the sequence for the next comparison.
        b.Range(3, 7), b.Range(-1.0f, 1.0f), b.value();
    }
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
