#include "screens/editor/MapPlane.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "screens/editor/MapPartUI.hpp"

namespace GameLogic::UI::MapEditorUI {

void TintBaseColor(engine::GameObject& object, const engine::Color& c) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr)
        return;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetColor("_BaseColor", c);
    renderer->SetPropertyBlock(block);
}

void MapPlane::Start() {
    const engine::Vector3 at = transform().position();
    transform().SetPosition(engine::Vector3(at.x, kHeight, at.z));
}

void MapPlane::updateColor(const engine::Color& c) {
    TintBaseColor(gameObject(), c);
}

void MapPlane::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (MapPartUI* panel = mapPartui.Get())
        panel->showMPT(nullptr, false);
}

}  // namespace GameLogic::UI::MapEditorUI
