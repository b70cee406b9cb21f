#include "engine/input/Input.hpp"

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
