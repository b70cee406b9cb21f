#pragma once

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/FieldTraits.hpp"

namespace engine {

// A model's animation states written inside its object template, so that content can give a
// model its own states without code registering a controller. Layer 0's states, in order (the
// first is where the animator begins):
//   [{"name": "walk", "length": 0.8, "loop": true, "speed": 1,
//     "tracks": [{"path": "Body/LegL", "property": "rotation",
//                 "keys": [[0, 20, 0, 0], [0.5, -20, 0, 0], [1, 20, 0, 0]]}]}]
// "path" is a child path below the animator's object ("" or absent: the object itself),
// "property" one of "position", "rotation" (Euler degrees) and "scale", and each key is
// [normalised time, x, y, z]. Only "name" is required; "loop" defaults to true. Bad values throw
// TemplateError naming the state and the key.
namespace anim_fields {

std::shared_ptr<const AnimatorController> ReadStates(const nlohmann::json& j);
nlohmann::json WriteStates(const AnimatorController& controller);

}  // namespace anim_fields

// Clones of a live model share its states.
template <>
struct FieldTraits<std::shared_ptr<const AnimatorController>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<const AnimatorController>& out,
                     const FieldContext&) {
        out = j.is_null() ? nullptr : anim_fields::ReadStates(j);
    }
    static nlohmann::json Write(const std::shared_ptr<const AnimatorController>& value, const FieldContext&) {
        return value ? anim_fields::WriteStates(*value) : nlohmann::json(nullptr);
    }
    static void Clone(const std::shared_ptr<const AnimatorController>& src,
                      std::shared_ptr<const AnimatorController>& dst, const FieldContext&) {
        dst = src;
    }
};

}  // namespace engine
