#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/UIList.hpp"
#include "framework/widgets/UIListItem.hpp"
#include "screens/editor/MapEditorMapPart.hpp"
#include "screens/editor/MapPartTransform.hpp"

namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::UI::MapEditorUI {

// A row of the decoration palette: the picture of its map part.
class MapPartListItem final : public GameLib::UI::UIListItem {
public:
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> icon;

    void selected(bool b) override;
    void SetData(const std::any& entry) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("selectImage", &MapPartListItem::selectImage).Add("icon", &MapPartListItem::icon);
    }

protected:
    void Awake() override;

private:
    void loadSprites();

    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
};

// The decoration panel of the map editor: a palette of the map-part table and the pieces placed
// on the editing ground, each dragged, and turned, scaled, copied or deleted through the
// transform panel over the selected one. The pieces reach the map through saveFun.
class MapPartUI final : public engine::Behaviour {
public:
    static constexpr float kFacing = 180.0f;

    // The editor's scene root, under which the pieces are made.
    engine::Ref<engine::Transform> parent;
    engine::Ref<GameLib::UI::UIList> partList;
    engine::Ref<engine::Button> addBtn;
    engine::Ref<MapPartTransform> mpT;

    MapEditorMapPart& createPart(const GameLib::Data::MapPartConfig& mpc);
    void addFun();
    void delFun();
    void copyFun();
    void saveFun();
    void selectedChangeFun(int index);
    void selectedPart(MapEditorMapPart& mp);
    // Hides the transform panel (b false) or shows it over `t`.
    void showMPT(engine::Transform* t, bool b);
    void loadPart();

    // Where the transform panel goes for a piece seen at screen pixel `p` on a screen of `screen`
    // pixels: its anchored position in the units of a parent rectangle of `parentSize` about that
    // rectangle's centre, kept wholly inside it for a panel of `panelSize`.
    static engine::Vector2 PanelPosition(engine::Vector2 p, engine::Vector2 screen, engine::Vector2 parentSize,
                                         engine::Vector2 panelSize);

    std::vector<MapEditorMapPart*> parts() const;
    MapEditorMapPart* selected() const { return _selectePart.Get(); }
    const std::optional<GameLib::Data::MapPartConfig>& selectedData() const { return _selecteData; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("parent", &MapPartUI::parent)
            .Add("partList", &MapPartUI::partList)
            .Add("addBtn", &MapPartUI::addBtn)
            .Add("mpT", &MapPartUI::mpT);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void adopt(MapEditorMapPart& part);

    std::shared_ptr<std::vector<GameLib::Data::MapPartConfig>> rows_ =
        std::make_shared<std::vector<GameLib::Data::MapPartConfig>>();
    std::optional<GameLib::Data::MapPartConfig> _selecteData;
    std::vector<engine::Ref<MapEditorMapPart>> _parts;
    engine::Ref<MapEditorMapPart> _selectePart;
};

}  // namespace GameLogic::UI::MapEditorUI
