/*
 * Checks three small components in a world whose clock is advanced by hand: one that tints a
 * renderer, one that orders objects by name, and one that plays and steps a list of effects.
 * Components are added and given their fields first; FlushStarts then runs their start, where the
 * tint is applied and the effects are collected and played. The timing test afterwards moves
 * through Frame alone, with CountingEffect recording what reaches it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderScene.hpp"
#include "units/base/ChangeColor.hpp"
#include "units/base/EffectPreview.hpp"
#include "units/base/Transfer.hpp"
#include "units/effects/IEffect.hpp"

namespace {

using GameLogic::Map::Unit::ChangeColor;
using GameLogic::Map::Unit::IEffect;
using GameLogic::Map::Unit::Transfer;

// An effect that counts what is done to it and reports over after its first step.
class CountingEffect final : public engine::Behaviour, public IEffect {
public:
    int played = 0;
    int steps = 0;

    void Play() override { ++played; }
    void Release() override {}
    void OnFrameUpdate() override { ++steps; }
    // Being over after one step lets the preview test show that finished effects are still
    // stepped.
    bool GetIsOver() const override { return steps > 0; }
};

class UnitIdleComponentsTest : public ::testing::Test {
protected:
    void Frame(float seconds) {
        // Clock and world move by the same amount, the clock first, so code reading either sees
        // the same frame.
        clock.Advance(seconds);
        world.Frame(seconds);
    }

    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(UnitIdleComponentsTest, TheColourGoesToTheRenderersOwnBlockAndTheSharedMaterialKeepsItsColour) {
    engine::RenderScene scene;
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(engine::Color::white);

    engine::GameObject& unit = world.CreateGameObject("unit");
    auto& renderer = unit.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    engine::MaterialPropertyBlock earlier;
    // A property unrelated to colour, set beforehand, so that a block written from scratch would
    // lose it and be noticed.
    earlier.SetFloat("_Glow", 0.5f);
    renderer.SetPropertyBlock(earlier);
    engine::GameObject& other = world.CreateGameObject("other");
    other.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);

    // The colour is assigned after AddComponent but before FlushStarts, so the start already sees
    // it.
    unit.AddComponent<ChangeColor>().color = engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    world.FlushStarts();

    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 0.5f) << "the block is read and written back, not replaced";
    EXPECT_EQ(renderer.sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), engine::Color::white);
    // The second renderer shares the material; having no block of its own shows that the tint
    // stayed with the first unit.
    EXPECT_FALSE(other.GetComponent<engine::MeshRenderer>()->HasPropertyBlock());

    // An object without a renderer starts without harm.
    world.CreateGameObject("bare").AddComponent<ChangeColor>();
    world.FlushStarts();
}

TEST_F(UnitIdleComponentsTest, NamesCompareOrdinally) {
    struct Case {
        const char* self;
        const char* other;
        int expected;
    };
    // Ordinal: capitals before small letters, shorter prefix first, bytes beyond ASCII last.
    const Case cases[] = {
        {"b", "a", 1},        {"a", "b", -1},        {"tower", "tower", 0}, {"Zed", "abc", -1},
        {"tower", "tow", 1},  {"tow", "tower", -1},  {"\xC3\xA9", "z", 1},  {"", "a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " vs " + c.other);
        Transfer& self = world.CreateGameObject(c.self).AddComponent<Transfer>();
        Transfer& other = world.CreateGameObject(c.other).AddComponent<Transfer>();
        EXPECT_EQ(self.CompareTo(&other), c.expected);
        // Swapping the sides must flip the sign, which a sort relies on; equal names give 0 both
        // ways.
        EXPECT_EQ(other.CompareTo(&self), -c.expected);
    }
    // Null counts as smaller than any object, so comparing against it gives 1.
    EXPECT_EQ(world.CreateGameObject("any").AddComponent<Transfer>().CompareTo(nullptr), 1);
}

TEST_F(UnitIdleComponentsTest, ThePreviewPlaysItsEffectsThenStepsThemOncePerFrameTimeAfterTheDelay) {
    engine::GameObject& a = world.CreateGameObject("a");
    CountingEffect& first = a.AddComponent<CountingEffect>();
    engine::GameObject& b = world.CreateGameObject("b");
    CountingEffect& second = b.AddComponent<CountingEffect>();
    engine::GameObject& plain = world.CreateGameObject("plain");

    auto& harness = world.CreateGameObject("harness").AddComponent<GameLogic::Map::Unit::test>();
    // The null slot and the object without an effect sit between the two real ones, so skipping
    // them must not end the collection early.
    harness.tmp = {&a, nullptr, &plain, &b};
    harness._frameTime = 0.125f;
    world.FlushStarts();
    EXPECT_EQ(first.played, 1);
    EXPECT_EQ(second.played, 1);
    ASSERT_EQ(harness.e.size(), 2u) << "an empty slot and an object without an effect are passed over";

    // Four frames of 0.25 use up the one-second delay exactly, with nothing left over to step
    // with. The times here are binary fractions, so their sums carry no rounding error.
    for (int i = 0; i < 4; ++i)
        Frame(0.25f);
    EXPECT_EQ(first.steps, 0) << "the one-second delay runs first";
    EXPECT_FLOAT_EQ(harness.delay, 0.0f);

    // One frame of 0.25 holds two frame times of 0.125, so each effect is stepped twice within it.
    Frame(0.25f);
    EXPECT_EQ(first.steps, 2);
    EXPECT_EQ(second.steps, 2);
    Frame(0.0625f);
    EXPECT_EQ(first.steps, 2) << "half a frame time steps nothing yet";
    Frame(0.0625f);
    EXPECT_EQ(first.steps, 3);

    // A finished effect goes on being stepped; one whose object is gone is skipped, not dropped.
    world.DestroyImmediate(b);
    Frame(0.125f);
    EXPECT_EQ(first.steps, 4);
    EXPECT_EQ(harness.e.size(), 2u);

    // No frame time: the time adds up and nothing is stepped (rather than looping for ever).
    harness._frameTime = 0.0f;
    Frame(0.25f);
    EXPECT_EQ(first.steps, 4);
}

}  // namespace
