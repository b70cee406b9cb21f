#include "engine/input/Input.hpp"
#include "engine/core/StaticResets.hpp"

namespace engine {
namespace {

InputSource* g_source = nullptr;

InputSource& IdleSource() {
    static InputSource idle;
    return idle;
}

}  // namespace

void Input::SetSource(InputSource* source) {
    g_source = source;
}

InputSource& Input::source() {
    return g_source ? *g_source : IdleSource();
}

}  // namespace engine

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset = engine::StaticResets::Register(
    engine::StaticLayer::Engine, "engine::Input", [] { engine::Input::SetSource(nullptr); });

}  // namespace
