#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/control/GameControl.hpp"
#include "screens/editor/EditedMap.hpp"
#include "tests/screens/PackedScreens.hpp"

namespace ScreenTest {

// The map editor's panels from the packed content, each made into the canvas on its own and
// editing `map`, a map record of the test's own; `saves` counts the writes of the map file. A
// main camera looks down on the editing ground from the south, as the editor's does.
template <int W, int H>
class EditorPanelsAt : public PackedScreensAt<W, H> {
protected:
    using Base = PackedScreensAt<W, H>;

    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        engine::GameObject& camera = this->world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.template AddComponent<engine::Camera>();
        camera.transform().SetPosition(engine::Vector3(0.0f, 34.0f, -26.0f));
        camera.transform().LookAt(engine::Vector3(0.0f, 0.0f, 2.0f), engine::Vector3::up);
        map.set_Id(7);
        GameLogic::UI::MapEditorUI::EditedMap::UseForTests([this] { return hasMap ? &map : nullptr; },
                                                          [this] { ++saves; });
        DataManager::langKey = "en";
        // The panels' captions come from the language table, as the start-up installs it.
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
        root = &this->world.CreateGameObject("mapEditorLevel").transform();
    }

    void TearDown() override {
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        GameLogic::Control::GameControl::ResetForTests();
        Base::TearDown();
    }

    // The panel of template `path` in a place like the editor screen's (the canvas below its row
    // of tabs), after
    // its first start (which hides the panels that hide themselves) and shown again.
    template <class T>
    T& Panel(std::string_view path) {
        T& panel = GameLogic::Control::GameControl::CreateFromTemplate<T>("panel", path);
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        panel.transform().SetParent(canvas != nullptr ? &canvas->transform() : nullptr, false);
        if (auto* rect = panel.gameObject().template GetComponent<engine::RectTransform>()) {
            rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(0.0f, -64.0f));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, -32.0f));
        }
        // The layouts start inactive: the first activation wakes the panel, its first start may
        // put it away again, and the tab then shows it.
        panel.gameObject().SetActive(true);
        this->Step(2);
        panel.gameObject().SetActive(true);
        this->Step(1);
        return panel;
    }

    // A pointer at the screen point where the main camera shows `world`.
    static engine::PointerEventData At(const engine::Vector3& world) {
        engine::PointerEventData data;
        const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(world);
        data.position = engine::Vector2(seen.x, seen.y);
        return data;
    }

    static GameLib::Data::Point P(float x, float y) {
        GameLib::Data::Point point;
        point.set_X(x);
        point.set_Y(y);
        return point;
    }

    GameLib::Data::MapData map;
    bool hasMap = true;
    int saves = 0;
    engine::Transform* root = nullptr;
};

using EditorPanels = EditorPanelsAt<1280, 720>;

}  // namespace ScreenTest
