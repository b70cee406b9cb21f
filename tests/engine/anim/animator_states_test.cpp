/*
 * Runs animator states written as JSON in an object template through parsing, playback, writing
 * back and refusal. A walker template is assembled as text around a list of states, parsed and
 * instantiated into a world, and the pose of its transforms is read after a fixed number of
 * frames. The fixture owns the clock and the world, and component registration has to come before
 * the first parse, because the template names its component by a type string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimComponents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

constexpr float kDelta = 1.0f / 30.0f;

// A walker whose legs swing in "walk" and whose body sinks once in "dead".
std::string Walker(const std::string& states) {
    // The states are pasted in as raw JSON text, neither quoted nor checked, so a test can hand
    // over a malformed list and leave it to the parser to object.
    return R"({"name": "walker",
      "components": [{"type": "Animator", "states": )" +
           states + R"(}],
      "children": [{"name": "Body", "children": [{"name": "Leg"}]}]})";
}

// Key times are fractions of one pass, not seconds: "dead" lasts 0.5 s, yet its keys run from 0 to
// 1. A track's path is looked up from the object that carries the Animator, and a track with no
// path, like the scale one, poses that object itself.
const std::string kStates = R"([
  {"name": "idle", "length": 2},
  {"name": "walk", "length": 1, "tracks": [
    {"path": "Body/Leg", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 40, 0, 0], [1, 0, 0, 0]]}]},
  {"name": "dead", "length": 0.5, "loop": false, "tracks": [
    {"path": "Body", "property": "position", "keys": [[0, 0, 1, 0], [1, 0, -1, 0]]},
    {"property": "scale", "keys": [[0, 1, 1, 1], [1, 0.5, 0.5, 0.5]]}]}
])";

class AnimatorStatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAnimComponents(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    // The world is built from the clock, and members are initialised in declaration order, so the
    // clock has to stay above the world.
    ManualClock clock;
    World world{clock};
};

TEST_F(AnimatorStatesTest, TheTemplatesStatesPlayOnEveryCopyAndPoseItsChildren) {
    const auto walker = ObjectTemplate::Parse(Walker(kStates), "walker.json");
    GameObject& a = walker->Instantiate(world);
    GameObject& b = walker->Instantiate(world);
    Animator& animator = *a.GetComponent<Animator>();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_TRUE(animator.HasState(0, "walk"));
    // A clone of a live model shares its states.
    EXPECT_EQ(Instantiate(a).GetComponent<Animator>()->controller(), animator.controller());

    animator.Play("walk", 0, 0.0f);
    // 15 frames of 1/30 s are 0.5 s of a 1 s state, which lands on the middle key of 40 degrees.
    // One frame moves the leg by about 2.7 degrees, so the tolerance of 1.5 still catches a pose
    // that is a frame off.
    Frames(15);  // half a pass: the leg at its widest swing
    EXPECT_NEAR(a.transform().Find("Body/Leg")->localEulerAngles().x, 40.0f, 1.5f);

    animator.Play("dead", 0, 0.0f);
    Frames(30);  // past its end: a state that does not loop holds its last pose
    EXPECT_NEAR(a.transform().Find("Body")->localPosition().y, -1.0f, 1e-4f);
    EXPECT_NEAR(a.transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).loop);
    // The other copy was never told to move.
    EXPECT_NEAR(b.transform().Find("Body/Leg")->localEulerAngles().x, 0.0f, 1e-4f);
}

TEST_F(AnimatorStatesTest, WrittenStatesReadBackTheSame) {
    const auto walker = ObjectTemplate::Parse(Walker(kStates), "walker.json");
    GameObject& a = walker->Instantiate(world);
    // The live object is written out and parsed as a second template, so whatever the writer drops
    // or renames shows up in the states checked below.
    const auto again = ObjectTemplate::FromJson(ObjectTemplate::Write(a), "again.json");
    GameObject& b = again->Instantiate(world);
    const auto& states = b.GetComponent<Animator>()->controller()->states(0);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[2].name, "dead");
    EXPECT_FALSE(states[2].loop);
    ASSERT_EQ(states[2].tracks.size(), 2u);
    // This track was written with no path and with the property "scale", so it covers both the
    // missing path and the mapping from JSON name to enum value.
    EXPECT_EQ(states[2].tracks[1].property, TransformTrack::Property::LocalScale);
    EXPECT_FLOAT_EQ(states[1].tracks[0].keys[1].value.x, 40.0f);
}

TEST_F(AnimatorStatesTest, BadStatesAreRefusedNamingWhatIsWrong) {
    const struct {
        const char* states;
        const char* says;
    } cases[] = {
        {R"({"name": "idle"})", "expected an array of states"},
        {R"([{"length": 1}])", "needs a name"},
        {R"([{"name": "idle"}, {"name": "idle"}])", "already has a state \"idle\""},
        {R"([{"name": "idle", "length": 0}])", "positive length"},
        {R"([{"name": "idle", "lenght": 1}])", "unknown key \"lenght\""},
        {R"([{"name": "walk", "tracks": [{"property": "colour", "keys": []}]}])",
         "\"position\", \"rotation\" or \"scale\""},
        {R"([{"name": "walk", "tracks": [{"keys": [[0, 1, 2]]}]}])", "[time, x, y, z]"},
        {R"([{"name": "walk", "tracks": [{"keys": [[1, 0, 0, 0], [0, 0, 0, 0]]}]}])", "walk"},
    };
    // A refusal has to carry the fragment that explains the mistake and also the source name given
    // to Parse, so that an author can find the template at fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.states);
        try {
            ObjectTemplate::Parse(Walker(c.states), "walker.json");
            ADD_FAILURE() << "accepted";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("walker.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
