/*
 * Writes the colour once, at start, so a later change to color has no effect.
 */
#include "units/base/ChangeColor.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Renderer.hpp"

namespace GameLogic::Map::Unit {

void ChangeColor::Start() {
    engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
    if (renderer == nullptr)
        return;
    engine::MaterialPropertyBlock block;
    // Reading the current block first keeps the values already in it when it is written back.
    renderer->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    renderer->SetPropertyBlock(block);
}

}  // namespace GameLogic::Map::Unit
