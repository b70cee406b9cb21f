#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/editor/ColorPickUI.hpp"
#include "screens/editor/MapPlane.hpp"
#include "screens/editor/WaveMonsterAttr.hpp"

namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::UI::MapEditorUI {

// One tower of the attributes panel: its picture and a switch that is on when the map forbids it.
class MapAttrTowerIcon final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    // On: the tower is not allowed on this map.
    engine::Ref<engine::Toggle> t;
    std::int32_t id = 0;
    std::int32_t level = 0;

    void setData(const GameLib::Data::TowerConfig& tc);
    void selectT(bool b);
    bool forbidden() const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &MapAttrTowerIcon::icon).Add("t", &MapAttrTowerIcon::t);
    }

protected:
    void Awake() override;

private:
    void loadSprites();

    std::shared_ptr<GameLib::UI::TextureAtals> ta;
};

// The attributes panel of the map editor: the map's starting gold, its tower limits (a highest
// level and single towers forbidden) and its ground and road colours, which show at once on the
// editing ground and the roads and reach the map only by OK (lives become 20 then). A map without
// colours shows the colours the panel's template gives, which OK then stores.
class MapAttrUI final : public engine::Behaviour {
public:
    // Towers above this id (the element links' own towers) get no switch.
    static constexpr std::int32_t kLastListedTower = 10055;
    static constexpr std::int32_t kLife = 20;

    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Button> mapColorBtn;
    engine::Ref<engine::Image> roadImage;
    engine::Ref<engine::Button> roadColorBtn;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<WaveMonsterAttr> goldAttr;
    engine::Ref<WaveMonsterAttr> limitTowerLv;
    // The tower cell copied once per tower; kept hidden.
    engine::Ref<MapAttrTowerIcon> temp;
    engine::Ref<ColorPickUI> cpUI;
    // The editing ground, set by the editor screen.
    engine::Ref<MapPlane> mp;
    // Tints every road of the road panel; set by the editor screen.
    std::function<void(const engine::Color&)> tintRoads;

    void loadAttr();
    void limitTowerLvChangeFun();
    void okFun();
    void mapColorFun();
    void roadColorFun();
    void setMapColor(const engine::Color& c);
    void setRoadColor(const engine::Color& c);

    const std::vector<engine::Ref<MapAttrTowerIcon>>& icons() const { return _icons; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("mapImage", &MapAttrUI::mapImage)
            .Add("mapColorBtn", &MapAttrUI::mapColorBtn)
            .Add("roadImage", &MapAttrUI::roadImage)
            .Add("roadColorBtn", &MapAttrUI::roadColorBtn)
            .Add("okBtn", &MapAttrUI::okBtn)
            .Add("goldAttr", &MapAttrUI::goldAttr)
            .Add("limitTowerLv", &MapAttrUI::limitTowerLv)
            .Add("temp", &MapAttrUI::temp)
            .Add("cpUI", &MapAttrUI::cpUI);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void makeIcons();

    std::vector<engine::Ref<MapAttrTowerIcon>> _icons;
    engine::Color defaultMapColor_ = engine::Color::white;
    engine::Color defaultRoadColor_ = engine::Color::white;
};

}  // namespace GameLogic::UI::MapEditorUI
