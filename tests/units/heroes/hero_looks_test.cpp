// The hero templates the content ships, as a player sees them: every hero builds with its kind,
// the planner agent and its actions in the planner's order, the states the hero code plays, its
// attack point and (for the spirits) its glow ring, and stands taller than any soldier.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "game/GameComponents.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroAnimation.hpp"
#include "units/heroes/HeroSpirits.hpp"
#include "units/heroes/goap/GoapAction.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"

namespace {

// Built from the source root given at compile time, so the test finds the shipped content whatever
// directory it is started from.
const std::filesystem::path kBundles = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles";

// Reads the whole file as bytes and parses it under its path relative to the bundles. The stream
// is not checked: a file that cannot be opened hands an empty text to Parse.
std::shared_ptr<const engine::ObjectTemplate> LoadHero(int id) {
    const std::string relative = "hero/" + std::to_string(id) + ".json";
    std::ifstream in(kBundles / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return engine::ObjectTemplate::Parse(text.str(), relative);
}

// The lookup goes by the dynamic type, since typeid on a reference to a polymorphic object looks
// at the object itself. A Hero reference therefore yields the name of its concrete kind. A type
// missing from the registry yields a readable text instead of a null pointer, so a failed
// comparison can still be printed.
const char* TypeNameOf(const engine::Component& component) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(component)));
    return type ? type->name.c_str() : "(unregistered)";
}

// The height of the meshes of the active parts of a model.
void Grow(const engine::Transform& t, float& low, float& high) {
    // Returning here leaves out the children too, so a hidden part adds nothing to the height, and
    // neither does anything below it.
    if (!t.gameObject().activeSelf())
        return;
    if (const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>(); filter && filter->mesh())
        for (const engine::Vector3& vertex : filter->mesh()->vertices()) {
            // Vertices are stored in the part's own space. They are measured after the transform,
            // so the scale, rotation and offset of the parents count.
            const float y = t.TransformPoint(vertex).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    for (int i = 0; i < t.childCount(); ++i)
        Grow(*t.GetChild(i), low, high);
}

class HeroLooksTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The registration has to come before LoadHero
    // and TypeNameOf, which depend on the registered types.
    static void SetUpTestSuite() { GameLogic::RegisterGameComponents(); }
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(HeroLooksTest, EveryHeroCarriesItsKindItsPlannerItsStatesAndStandsTall) {
    struct Look {
        int id;
        const char* kind;
        std::vector<std::string> actions;
    };
    const std::vector<std::string> common = {"FindEnemyAction", "AttackEnemyAction", "IdleAction",
                                             "MoveToPosAction"};
    // The captain's own two actions stand before the common four. The comparison below covers
    // order as well as content, so moving an action within a template fails the test.
    std::vector<std::string> captain = {"HeroCaptainTenTalentSummonAction", "HeroCaptainTenAssaultAction"};
    captain.insert(captain.end(), common.begin(), common.end());
    const std::vector<Look> looks = {{1, "HeroCaptainTen", captain}, {2, "HeroJinLing", common},
                                     {3, "HeroMuLing", common},      {4, "HeroShuiLing", common},
                                     {5, "HeroHuoLing", common},     {6, "HeroTuLing", common}};
    const char* states[] = {"idle", "walk", "attack", "dead", "skill1"};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.kind);
        // Each hero is built into the same world and stays there. This does not mix the
        // measurements, because they start from the hero's own transform.
        engine::GameObject& made = LoadHero(look.id)->Instantiate(world);
        const auto* hero = made.GetComponent<GameLogic::Map::Unit::Hero>();
        ASSERT_NE(hero, nullptr);
        EXPECT_STREQ(TypeNameOf(*hero), look.kind);
        EXPECT_NE(made.GetComponent<GameLogic::Map::Unit::HeroGoapAgent>(), nullptr);
        std::vector<std::string> actions;
        for (const GoapAction* action : made.GetComponents<GoapAction>())
            actions.emplace_back(TypeNameOf(*action));
        EXPECT_EQ(actions, look.actions);

        const auto* animation = made.GetComponent<GameLogic::Map::Unit::HeroAnimation>();
        ASSERT_NE(animation, nullptr);
        // The asserts stop the test before a null pointer is followed; the checks that nothing
        // later depends on use EXPECT and let the loop go on.
        ASSERT_NE(animation->animator(), nullptr);
        for (const char* state : states)
            EXPECT_TRUE(animation->animator()->HasState(0, state)) << state;
        EXPECT_NE(hero->AttackStartPos.Get(), nullptr);
        // The cast gives null for a hero that is not an element spirit, and the check of the ring
        // is then skipped.
        if (const auto* spirit = dynamic_cast<const GameLogic::Map::Unit::HeroElementSpirit*>(hero)) {
            EXPECT_NE(spirit->guangquan.Get(), nullptr);
        }
        EXPECT_NE(made.GetComponent<engine::BoxCollider>(), nullptr);

        // Taller than any soldier (about 2 units), standing on the ground.
        float low = 1e9f;
        // The two bounds start crossed, so the first vertex replaces both. A model without an
        // active mesh keeps low at 1e9 and fails the ground check instead of passing unnoticed.
        float high = -1e9f;
        Grow(made.transform(), low, high);
        EXPECT_NEAR(low, 0.0f, 0.1f);
        EXPECT_GT(high - low, 3.0f);
    }
}

}  // namespace
