#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/control/MapEditorControl.hpp"
#include "screens/editor/MapEditorUI.hpp"
#include "tests/screens/PackedScreens.hpp"

namespace EditorTest {

using GameLib::Data::DataManager;
using GameLib::Data::MapData;
using GameLib::Data::MapDatas;
using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Control::MapEditorControl;
using GameLogic::UI::MapEditorUI::MapEditorUI;

inline GameLib::Data::Point P(float x, float y) {
    GameLib::Data::Point point;
    point.set_X(x);
    point.set_Y(y);
    return point;
}

// A map of id `id` with `gold` and, when `nodes` is given, one road through them (lanes left
// empty: the editor makes them when it saves).
inline MapData Map(std::int32_t id, std::int32_t gold = 0, std::vector<GameLib::Data::Point> nodes = {}) {
    MapData map;
    map.set_Id(id);
    map.set_Gold(gold);
    if (!nodes.empty()) {
        GameLib::Data::Road& road = map.Road().emplace_back();
        for (const auto& node : nodes)
            road.Curve().push_back(node);
    }
    return map;
}

// The packed content's screens with the main camera, a fresh progress and a map table the test
// chooses; the editor is entered as the settings screen enters it.
template <int W, int H>
class EditorFixtureAt : public ScreenTest::PackedScreensAt<W, H> {
protected:
    using Base = ScreenTest::PackedScreensAt<W, H>;

    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        engine::GameObject& eye = this->world.CreateGameObject("Main Camera");
        eye.tag = std::string(engine::Camera::kMainCameraTag);
        camera = &eye.AddComponent<engine::Camera>();
        DataManager::langKey = "en";
        // As the start-up installs it, for the captions of the editor's layout.
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
    }

    void UseMaps(const std::vector<MapData>& maps) {
        this->holder->mapDatas = MapDatas{};
        for (const MapData& map : maps)
            this->holder->mapDatas.Data().Set(map.Id(), map);
    }

    MapEditorUI& OpenEditor() {
        GameControl::Start();
        GameControl::switchMapEditor();
        this->Step(3);
        engine::GameObject* screen = UIManager::getUI(UIName::mapeditorui);
        if (screen == nullptr || screen->GetComponent<MapEditorUI>() == nullptr)
            throw std::runtime_error("the map editor did not open");
        return *screen->GetComponent<MapEditorUI>();
    }

    std::string MapFile() const { return this->holder->mapFilePath(); }

    // The table in the map file, or none when there is no file.
    std::optional<MapDatas> FileTable() const {
        std::ifstream in(MapFile(), std::ios::binary);
        if (!in)
            return std::nullopt;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        return MapDatas::Parser().ParseFrom(bytes);
    }

    // Whether a floating tip shows exactly `text`.
    static bool TipShows(const std::string& text) {
        const engine::GameObject* prompt = UIManager::getUI(UIName::promptui);
        if (prompt == nullptr)
            return false;
        for (const engine::Text* label : prompt->GetComponentsInChildren<engine::Text>())
            if (label->text() == text && label->gameObject().activeInHierarchy())
                return true;
        return false;
    }

    // The map list and the road panel, for a person to look at: PNGs "editor_map_list<suffix>"
    // and "editor_road_panel<suffix>" in the test output folder.
    void ShootTheListAndTheRoadPanel(const std::string& suffix) {
        UseMaps({Map(1, 300, {P(-20, 10), P(0, 0), P(20, 10)}), Map(2, 500), Map(3, 800)});
        MapEditorUI& editor = OpenEditor();
        editor.mapListUI->list->setSelectIndex(1);
        this->Step(3);
        this->Shoot("editor_map_list" + suffix + ".png");

        editor.mapListUI->list->setSelectIndex(0);
        editor.mapListUI->openFun();
        this->Step(2);
        editor.roadFun();
        GameLogic::UI::MapEditorUI::RoadUI& roads = *editor.roadUI;
        roads.addFun();
        engine::PointerEventData drag;
        const engine::Vector3 at = camera->WorldToScreenPoint({16, 0, -12});
        drag.position = engine::Vector2(at.x, at.y);
        roads.rc->_roadNodes[3]->OnDrag(drag);
        this->Step(3);
        this->Shoot("editor_road_panel" + suffix + ".png");
    }

    void TearDown() override { GameLib::UI::ITextProvider::SetCurrent(nullptr); }

    engine::Camera* camera = nullptr;
};

using EditorFixture = EditorFixtureAt<1280, 720>;

}  // namespace EditorTest
