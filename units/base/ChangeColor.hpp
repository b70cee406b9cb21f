#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/math/Color.hpp"

namespace GameLogic::Map::Unit {

// Tints its object's renderer when the object starts. The colour goes into the renderer's own
// property block, so the material that many units share keeps its colour.
class ChangeColor final : public engine::Behaviour {
public:
    ChangeColor() = default;

    engine::Color color;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("color", &ChangeColor::color);
    }

protected:
    // An object without a renderer is left as it is.
    void Start() override;
};

}  // namespace GameLogic::Map::Unit
