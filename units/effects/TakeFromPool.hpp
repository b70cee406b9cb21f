#pragma once

#include <string_view>

#include "engine/math/Vector3.hpp"

namespace engine {
class GameObject;
}

namespace GameLogic::Map::Unit {

// The effect pool's object for `path`, switched on and put at `at`. A visual the content cannot
// make is left out (the first miss of each path is logged) so that the battle goes on without
// it: null then. The content validator is where a missing template is caught.
engine::GameObject* TakeFromPool(std::string_view path, const engine::Vector3& at);

}  // namespace GameLogic::Map::Unit
