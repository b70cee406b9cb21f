// The visuals a skill or buff leaves on a unit for some logic steps, and the shaman's haste.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/units/effects/EffectFixture.hpp"
#include "units/effects/EffectSamanSpeed.hpp"
#include "units/effects/UnitVisualEffects.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using namespace GameLogic::Map::Unit;

class UnitVisualsTest : public EffectFixture {
public:
    // Prepares a visual as its creators do: fields and total steps first, then Play, then
    // registration. A null unit is allowed; the visual then keeps its position and has no target,
    // which is how the test of a visual without a unit uses it.
    template <class T>
    BaseEffect& Show(const std::string& path, GameEntity* on, int totalFrame) {
        T& visual = Take<T>(path);
        if (on != nullptr)
            visual.transform().SetPosition(on->transform().position());
        visual.target = on;
        visual.self = on;
        visual.path = path;
        visual.delayFrame = 0;
        visual.SetTotalFrame(totalFrame);
        visual.Play();
        EffectManager::addEffect(visual);
        return visual;
    }
};

// Tells in which steps a visual follows its unit, which decides where it ends up. BeforeCounting
// also moves in the final step, WhileTimeIsLeft skips that one, and Never stays where it was
// placed.
enum class Moves { BeforeCounting, WhileTimeIsLeft, Never };

struct Kind {
    const char* name;
    std::string path;
    std::function<BaseEffect&(UnitVisualsTest&, const std::string&, GameEntity*, int)> show;
    int totalFrame;  // what its creator sets
    Moves moves;
    int lifeOfZero;  // the steps it lasts when its creator gives a life of 0
};

// Hides the visual's type behind one signature, so that the table can hold different effect
// classes side by side and the tests can loop over them.
template <class T>
auto Shows() {
    return [](UnitVisualsTest& t, const std::string& path, GameEntity* on, int total) -> BaseEffect& {
        return t.template Show<T>(path, on, total);
    };
}

const std::string kPrefab = "assets/gamelogic/res/prefab/effect/";

// The last number differs by kind: some visuals replace a life of 0 with a default length of their
// own, while the thorn ring and the blade armour simply end after one step.
std::vector<Kind> Kinds() {
    return {
        {"bleeding mark", kPrefab + "zixue.json", Shows<EffectBloodLoss>(), 30, Moves::BeforeCounting, 30},
        {"thorn ring", kPrefab + "towerEffect/jingjizhihuan.json", Shows<EffectThornsLoop>(), 90,
         Moves::BeforeCounting, 1},
        {"blade armour", kPrefab + "towerEffect/renjia.json", Shows<EffectReflectionDamage>(), 120,
         Moves::BeforeCounting, 1},
        {"black water", kPrefab + "towerEffect/heishuifushi.json", Shows<EffectBlackWaterTowerSkillA>(), 300,
         Moves::WhileTimeIsLeft, 300},
        {"ice storm", kPrefab + "towerEffect/bingxuejianglin.json", Shows<EffectIceTowerSkillA>(), 30,
         Moves::Never, 30},
        {"vines", kPrefab + "towerEffect/tengmanchanrao.json", Shows<EffectVineTowerSkillA>(), 300,
         Moves::Never, 300},
    };
}

// The unit walks 1 along x before each step. The bleeding mark lasts 30 steps and ends at x = 30;
// black water lasts 300 but misses the last move and ends at 299; the ice storm stays at 0.
TEST_F(UnitVisualsTest, EachVisualLastsItsStepsOnItsUnitAndGoesBackToThePool) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ProbeUnit& unit = Tower();
        BaseEffect& visual = kind.show(*this, kind.path, &unit, kind.totalFrame);
        int steps = 0;
        float lastX = 0.0f;  // where the unit stood in the step before the last
        // The cap of 1000 keeps a visual that never ends from hanging the test; the step count
        // below would then fail instead.
        while (EffectManager::isRegistered(visual) && steps < 1000) {
            lastX = unit.transform().position().x;
            unit.transform().SetPosition({lastX + 1.0f, 0, 0});
            EffectManager::OnFrameUpdate();
            ++steps;
        }
        EXPECT_EQ(steps, kind.totalFrame);
        const float expectedX = kind.moves == Moves::BeforeCounting    ? static_cast<float>(steps)
                                : kind.moves == Moves::WhileTimeIsLeft ? lastX
                                                                       : 0.0f;
        EXPECT_FLOAT_EQ(visual.transform().position().x, expectedX);
        EXPECT_FALSE(visual.gameObject().activeSelf());
        EXPECT_EQ(visual.target, nullptr);
        EXPECT_EQ(EffectPool::PooledCount(kind.path), 1u);
    }
}

// Five steps are fewer than the shortest life in the table, 30, so the release can only come from
// losing the unit. A dead unit still exists while a destroyed one does not, and the visual must
// cope with both in its next step.
TEST_F(UnitVisualsTest, AVisualEndsInTheStepItsUnitDiesOrIsGone) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (const bool destroyed : {false, true}) {
            SCOPED_TRACE(destroyed ? "destroyed" : "dead");
            ProbeUnit& unit = Tower();
            BaseEffect& visual = kind.show(*this, kind.path, &unit, kind.totalFrame);
            for (int i = 0; i < 5; ++i)
                EffectManager::OnFrameUpdate();
            ASSERT_TRUE(EffectManager::isRegistered(visual));
            if (destroyed)
                world.DestroyImmediate(unit.gameObject());
            else
                unit.SetDead();
            EXPECT_EQ(StepsUntilReleased(visual), 1);
            EXPECT_EQ(EffectPool::PooledCount(kind.path), 1u);
        }
    }
}

TEST_F(UnitVisualsTest, ALifeOfZeroNeverMeansForever) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        BaseEffect& visual = kind.show(*this, kind.path, &Tower(), 0);
        EXPECT_EQ(StepsUntilReleased(visual), kind.lifeOfZero);
    }
    // Without any unit it ends at once.
    BaseEffect& alone = Show<EffectBloodLoss>(kPrefab + "zixue.json", nullptr, 30);
    EXPECT_EQ(StepsUntilReleased(alone), 1);
}

// With no target set, the haste must not end at once as the bleeding mark without a unit does. A
// total of 0 gives it 30 steps, and the second use shows that the instance reused from the pool
// lasts just as long.
TEST_F(UnitVisualsTest, TheShamansHasteBurstsForOneSecondWithoutATarget) {
    const std::string path = kPrefab + "samanSpeed.json";
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        EffectSamanSpeed& haste = Take<EffectSamanSpeed>(path);
        haste.path = path;
        haste.SetTotalFrame(0);  // its creator sets only the path
        haste.Play();
        EffectManager::addEffect(haste);
        EXPECT_EQ(StepsUntilReleased(haste), 30);
        EXPECT_EQ(EffectPool::PooledCount(path), 1u);
    }
    EXPECT_EQ(made[path], 1);
}

}  // namespace
}  // namespace UnitTest
