/*
 * Checks the static effect pool and the Effect wrapper against a real bundle written to a
 * temporary directory. A take goes through EffectPool to the bundle loader only when no usable
 * object is pooled under that path; a release puts the object back for the next take. Pool and
 * loader keep static state shared between tests, so the fixture clears both before and after each
 * one. Objects live in the fixture's world, and destroying them there changes the pool's counts
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/assets/Effect.hpp"
#include "framework/assets/EffectPool.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace wx_test {
namespace {

using GameLib::Assets::AssetBundleLoader;
using GameLib::GameEntity::Effect;
using GameLib::GameEntity::EffectPool;

constexpr const char* kBolt = "assets/gamelogic/res/effect/bolt.json";
constexpr const char* kBoom = "assets/gamelogic/res/effect/boom.json";

class EffectPoolTest : public ::testing::Test {
protected:
    // The directories must be configured and both static stores emptied before the loader is given
    // the freshly written tree; otherwise objects or bundles left by an earlier test could answer
    // for this one.
    void SetUp() override {
        engine::Directories::Configure(data.path(), {});
        AssetBundleLoader::Clear();
        EffectPool::clear();
        // One bundle holds both templates. Boom is saved inactive, so tests can tell whether a
        // take keeps the template's flag or switches the object on.
        tree.Add({"effects",
                  "effects.ab",
                  {{kBolt, R"({"name": "Bolt"})"}, {kBoom, R"({"name": "Boom", "active": false})"}},
                  {}});
        AssetBundleLoader::convertResPathToAssetBundlePath(tree.Write());
    }
    // Runs before the fixture's members are destroyed, so the pool is emptied while the world its
    // objects live in still exists.
    void TearDown() override {
        EffectPool::clear();
        AssetBundleLoader::Clear();
    }

    // Members are built in this order: the tree needs the directory's path and the world needs the
    // clock, so neither pair may be swapped.
    TempDir data{"wx-effects"};
    ContentTree tree{data.path()};
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(EffectPoolTest, AFirstTakeMakesAnObjectRecordedWithTheLoaderAndAReleasedOneComesBack) {
    engine::GameObject& bolt = EffectPool::getEffect(kBolt);
    EXPECT_EQ(bolt.name(), "Bolt(Clone)");
    EXPECT_TRUE(bolt.activeSelf());
    EXPECT_EQ(AssetBundleLoader::UserCount("effects.ab"), 1u);
    // Counted after the first take, so a second take that made a new object instead of reusing the
    // old one would raise the number.
    const std::size_t objects = world.ObjectCount();

    bolt.SetActive(false);
    EffectPool::release(kBolt, bolt);
    engine::GameObject& again = EffectPool::getEffect(kBolt);

    EXPECT_EQ(&again, &bolt);
    EXPECT_FALSE(again.activeSelf());  // the pool leaves the active flag to its callers
    EXPECT_EQ(world.ObjectCount(), objects);
    AssetBundleLoader::clearCache();
    EXPECT_TRUE(AssetBundleLoader::IsLoaded("effects.ab"));  // the live object keeps its bundle
}

TEST_F(EffectPoolTest, TheLentCountFollowsTakesAndReleasesAndForgetsDestroyedObjects) {
    engine::GameObject& a = EffectPool::getEffect(kBolt);
    engine::GameObject& b = EffectPool::getEffect(kBolt);
    EXPECT_EQ(EffectPool::LentCount(kBolt), 2u);
    EffectPool::release(kBolt, a);
    // The repeated release must not count twice: two are lent, and after both calls one still is,
    // not zero.
    EffectPool::release(kBolt, a);
    EXPECT_EQ(EffectPool::LentCount(kBolt), 1u);
    EXPECT_EQ(&EffectPool::getEffect(kBolt), &a);  // taken again from the pool: lent again
    EXPECT_EQ(EffectPool::LentCount(kBolt), 2u);
    // b is destroyed while lent and is never released. Once the flush has removed it the count
    // falls from 2 to 1, leaving only a.
    world.Destroy(b);
    world.FlushDestroyed();
    EXPECT_EQ(EffectPool::LentCount(kBolt), 1u);
    EffectPool::release(kBolt, a);
    EXPECT_EQ(EffectPool::LentCount(kBolt), 0u);
    EXPECT_EQ(EffectPool::LentCount(kBoom), 0u);
}

TEST_F(EffectPoolTest, TheTotalsSumEveryKeyAndCountOnlyLiveObjects) {
    engine::GameObject& bolt = EffectPool::getEffect(kBolt);
    engine::GameObject& boom = EffectPool::getEffect(kBoom);
    EffectPool::getEffect(kBolt);
    EXPECT_EQ(EffectPool::LentTotal(), 3u);
    EXPECT_EQ(EffectPool::PooledTotal(), 0u);
    EffectPool::release(kBolt, bolt);
    EffectPool::release(kBoom, boom);
    EXPECT_EQ(EffectPool::LentTotal(), 1u);
    EXPECT_EQ(EffectPool::PooledTotal(), 2u);
    // boom is destroyed while pooled, so the pooled total drops from 2 to 1 although nobody took
    // it.
    world.Destroy(boom);
    world.FlushDestroyed();
    EXPECT_EQ(EffectPool::PooledTotal(), 1u);
}

TEST_F(EffectPoolTest, ANewObjectComesAsItsTemplateIs) {
    EXPECT_FALSE(EffectPool::getEffect(kBoom).activeSelf());
}

TEST_F(EffectPoolTest, ReleasingTwiceIsHarmlessAndObjectsComeBackLastInFirstOut) {
    engine::GameObject& a = EffectPool::getEffect(kBolt);
    engine::GameObject& b = EffectPool::getEffect(kBolt);
    EffectPool::release(kBolt, a);
    EffectPool::release(kBolt, a);
    EffectPool::release(kBolt, b);
    // Three releases, two distinct objects: a is stored once. Were it stored twice, two later
    // takes would hand the same object to two callers.
    EXPECT_EQ(EffectPool::PooledCount(kBolt), 2u);

    EXPECT_EQ(&EffectPool::getEffect(kBolt), &b);
    EXPECT_EQ(&EffectPool::getEffect(kBolt), &a);
    // Both pooled objects are out again, so this take has to make a third one.
    engine::GameObject& fresh = EffectPool::getEffect(kBolt);
    EXPECT_NE(&fresh, &a);
    EXPECT_NE(&fresh, &b);
}

TEST_F(EffectPoolTest, PoolsAreKeyedByTheExactPath) {
    engine::GameObject& bolt = EffectPool::getEffect(kBolt);
    EffectPool::release(kBoom, bolt);  // released under another path: that pool hands it out
    EXPECT_EQ(&EffectPool::getEffect(kBoom), &bolt);

    // Differs from kBolt only in letter case. The loader finds the same template, but the pool
    // compares the text as given, so the two spellings never share objects.
    const std::string upper = "ASSETS/gamelogic/res/effect/bolt.json";
    engine::GameObject& other = EffectPool::getEffect(upper);  // another pool, the same template
    EffectPool::release(upper, other);
    EXPECT_EQ(EffectPool::PooledCount(kBolt), 0u);
    EXPECT_EQ(EffectPool::PooledCount(upper), 1u);
    EXPECT_EQ(other.name(), "Bolt(Clone)");
}

TEST_F(EffectPoolTest, APooledObjectDestroyedElsewhereIsDroppedNeverHandedOut) {
    engine::GameObject& kept = EffectPool::getEffect(kBolt);
    engine::GameObject& gone = EffectPool::getEffect(kBolt);
    engine::GameObject& dying = EffectPool::getEffect(kBolt);
    EffectPool::release(kBolt, kept);
    EffectPool::release(kBolt, gone);
    EffectPool::release(kBolt, dying);
    // Last in, first out means the next take meets dying, then gone, then kept. It must pass over
    // the marked one as well as the one already destroyed, and both leave the pool, which ends
    // empty.
    world.DestroyImmediate(gone);
    world.Destroy(dying);  // marked: it goes at the end of this frame

    EXPECT_EQ(&EffectPool::getEffect(kBolt), &kept);
    EXPECT_EQ(EffectPool::PooledCount(kBolt), 0u);
}

TEST_F(EffectPoolTest, ClearDestroysThePooledObjects) {
    engine::GameObject& bolt = EffectPool::getEffect(kBolt);
    engine::GameObject& inUse = EffectPool::getEffect(kBolt);
    // Ref turns false once its object is destroyed, so the outcome can be tested without touching
    // a C++ reference that may dangle.
    const engine::Ref<engine::GameObject> pooled(&bolt);
    const engine::Ref<engine::GameObject> taken(&inUse);
    EffectPool::release(kBolt, bolt);

    EffectPool::clear();
    // The check comes after a whole frame, by which time destruction requested by clear has been
    // carried out. The lent object is not the pool's to destroy and survives.
    world.Frame(1.0f / 30);

    EXPECT_FALSE(pooled);
    EXPECT_TRUE(taken);
    EXPECT_EQ(EffectPool::PooledCount(kBolt), 0u);
}

TEST_F(EffectPoolTest, AnUnknownTemplatePathFailsInTheLoader) {
    EXPECT_THROW(EffectPool::getEffect("assets/gamelogic/res/effect/none.json"),
                 GameLib::Assets::AssetLoadError);
}

TEST_F(EffectPoolTest, AnEffectTakesItsObjectSwitchedOnAndGivesItBackSwitchedOff) {
    Effect effect;
    effect.path = kBoom;
    effect.init();
    ASSERT_TRUE(effect.sceneObject);
    EXPECT_TRUE(effect.sceneObject->activeSelf());
    EXPECT_EQ(effect.transform(), &effect.sceneObject->transform());

    // The pointer is taken before the release, so the checks below do not depend on what the
    // effect still refers to afterwards.
    engine::GameObject* object = effect.sceneObject.Get();
    effect.release();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(&EffectPool::getEffect(kBoom), object);
}

TEST_F(EffectPoolTest, AnEffectRunsOutAfterItsLifeTimeAndOnlyWhileItsObjectLives) {
    struct Case {
        float lifeTime;
        bool over[3];  // after each step of 0.5 s
    };
    // A life time of 0 means the effect never runs out. With 1.0 the time after the steps is 0.5,
    // 1.0 and 1.5, so it is over from the second step: reaching the life time exactly is enough.
    for (const Case& c : {Case{0.0f, {false, false, false}}, Case{1.0f, {false, true, true}}}) {
        SCOPED_TRACE(c.lifeTime);
        Effect effect;
        effect.path = kBolt;
        effect.lifeTime = c.lifeTime;
        effect.init();
        for (int step = 0; step < 3; ++step) {
            effect.update(0.5f);
            EXPECT_EQ(effect.getIsOver(), c.over[step]) << "step " << step;
        }
    }
    // Never initialised, so it has no object. One step of 1.0 is well past its 0.1 life time, yet
    // neither the clock nor the over flag may move.
    Effect orphan;
    orphan.lifeTime = 0.1f;
    orphan.update(1.0f);
    EXPECT_FALSE(orphan.getIsOver());
    EXPECT_EQ(orphan.currentTime, 0.0f);
}

}  // namespace
}  // namespace wx_test
