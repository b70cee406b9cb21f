/*
 * Lets the user place decorations on the edited map and keeps the placed pieces in _parts. A
 * palette row picked in the list becomes _selecteData, from which addFun creates a piece; a click
 * on a piece makes it _selectePart and brings up the transform panel, whose delete and copy
 * buttons call back into delFun and copyFun. saveFun writes the live pieces into the map's
 * records, and loadPart replaces the pieces with those of the current map.
 */
#include "screens/editor/MapPartUI.hpp"

#include <algorithm>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "screens/editor/EditedMap.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

void MapPartListItem::Awake() {
    loadSprites();
}

// A set _ta makes further calls return at once, so Awake and SetData can both call this. After a
// failed load _ta stays empty and the next call tries again.
void MapPartListItem::loadSprites() {
    if (_ta)
        return;
    try {
        _ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::mapPartIcon_path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the decoration palette has no pictures: ") + failure.what());
    }
}

void MapPartListItem::selected(bool b) {
    if (engine::Image* image = selectImage.Get())
        image->gameObject().SetActive(b);
}

void MapPartListItem::SetData(const std::any& entry) {
    // The pointer form of any_cast gives null for an entry of another type instead of throwing, so
    // such a row keeps the picture it had.
    const auto* row = std::any_cast<GameLib::Data::MapPartConfig>(&entry);
    engine::Image* image = icon.Get();
    if (row == nullptr || image == nullptr)
        return;
    // A row may be bound before its first activation has woken it.
    loadSprites();
    image->SetSprite(_ta ? _ta->getSpriteByName(row->Key()) : nullptr);
}

void MapPartUI::Awake() {
    if (engine::Button* button = addBtn.Get())
        button->onClick.AddListener(*this, [this] { addFun(); });
}

void MapPartUI::Start() {
    rows_->clear();
    if (const GameLogic::Data::PBData* holder = GameControl::pb())
        for (const auto& [key, row] : holder->configs.MapPartConfigs())
            rows_->push_back(row);
    if (GameLib::UI::UIList* list = partList.Get()) {
        list->SetData(rows_);
        list->SelectedIndexChange = [this](int index) { selectedChangeFun(index); };
    }
    if (MapPartTransform* panel = mpT.Get()) {
        panel->delCall = [this] { delFun(); };
        panel->copyCall = [this] { copyFun(); };
    }
    gameObject().SetActive(false);
}

std::vector<MapEditorMapPart*> MapPartUI::parts() const {
    std::vector<MapEditorMapPart*> live;
    // A piece can still resolve while its destruction is pending; leaving it out keeps it from
    // being saved or destroyed a second time.
    for (const auto& ref : _parts)
        if (MapEditorMapPart* part = ref.Get(); part != nullptr && !part->gameObject().IsDestroyPending())
            live.push_back(part);
    return live;
}

// A piece needs both steps: the callback brings its clicks to selectedPart, and the entry in
// _parts lets saveFun and loadPart find it.
void MapPartUI::adopt(MapEditorMapPart& part) {
    part.call = [this](MapEditorMapPart& clicked) { selectedPart(clicked); };
    _parts.emplace_back(&part);
}

MapEditorMapPart& MapPartUI::createPart(const GameLib::Data::MapPartConfig& mpc) {
    auto& object = GameControl::CreateFromTemplate<engine::Transform>(mpc.Key(), mpc.Path());
    object.SetParent(parent.Get(), false);
    MapEditorMapPart* part = object.gameObject().GetComponent<MapEditorMapPart>();
    if (part == nullptr)
        part = &object.gameObject().AddComponent<MapEditorMapPart>();
    adopt(*part);
    return *part;
}

void MapPartUI::addFun() {
    if (!_selecteData)
        return;
    engine::Transform& t = createPart(*_selecteData).transform();
    const engine::Vector3 angles = t.eulerAngles();
    t.SetEulerAngles(engine::Vector3(angles.x, kFacing, angles.z));
    const engine::Vector3 at = t.position();
    t.SetPosition(engine::Vector3(at.x, 0.0f, at.z));
}

void MapPartUI::delFun() {
    MapEditorMapPart* part = _selectePart.Get();
    if (part == nullptr)
        return;
    // Entries are matched by resolved pointer, so the piece leaves the list before Destroy is
    // called on it.
    _parts.erase(std::remove_if(_parts.begin(), _parts.end(),
                                [part](const engine::Ref<MapEditorMapPart>& p) { return p.Get() == part; }),
                 _parts.end());
    engine::Destroy(part->gameObject());
    _selectePart = nullptr;
    showMPT(nullptr, false);
}

void MapPartUI::copyFun() {
    MapEditorMapPart* part = _selectePart.Get();
    if (part == nullptr)
        return;
    engine::GameObject& copy = engine::Instantiate(part->gameObject(), parent.Get());
    // saveFun stores the object's name as the decoration's key, so the copy must carry the name of
    // its source.
    copy.SetName(part->gameObject().name());
    copy.transform().SetRotation(part->transform().rotation());
    copy.transform().SetLocalScale(part->transform().localScale());
    // The copy starts at the origin, not beside its source, and the source stays selected.
    copy.transform().SetPosition(engine::Vector3::zero);
    if (MapEditorMapPart* copied = copy.GetComponent<MapEditorMapPart>())
        adopt(*copied);
}

void MapPartUI::saveFun() {
    GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr)
        return;
    // Emptied first, since the loop appends: saving 3 pieces twice leaves 3 records, not 6.
    map->Parts().clear();
    for (const MapEditorMapPart* part : parts()) {
        const engine::Transform& t = part->transform();
        GameLib::Data::MapPart& record = map->Parts().emplace_back();
        record.set_Key(part->gameObject().name());
        record.set_X(t.position().x);
        // The record's Y holds the scene's z: a piece at (3, 0, 7) is stored as X 3, Y 7. Height
        // is not stored, and loadPart puts pieces at 0.
        record.set_Y(t.position().z);
        record.set_Ry(t.eulerAngles().y);
        record.set_Sx(t.localScale().x);
        record.set_Sy(t.localScale().y);
        record.set_Sz(t.localScale().z);
    }
    EditedMap::save();
}

void MapPartUI::selectedChangeFun(int index) {
    // An index outside the rows, such as -1, keeps the earlier choice for addFun.
    if (index >= 0 && static_cast<std::size_t>(index) < rows_->size())
        _selecteData = (*rows_)[static_cast<std::size_t>(index)];
}

void MapPartUI::selectedPart(MapEditorMapPart& mp) {
    _selectePart = &mp;
    showMPT(&mp.transform(), true);
}

// Turns a pixel position into an offset from the middle of the parent, then limits it so the panel
// stays inside. With 1920 pixels, 1280 units and a panel of 200, pixel 1440 gives 320, while pixel
// 1920 gives 640 and is held at 540.
engine::Vector2 MapPartUI::PanelPosition(engine::Vector2 p, engine::Vector2 screen, engine::Vector2 parentSize,
                                         engine::Vector2 panelSize) {
    const auto place = [](float at, float pixels, float units, float panel) {
        const float position = (at - pixels / 2.0f) / pixels * units;
        // A panel larger than its parent gets room 0 and is centred; a negative room would hand
        // clamp a lower bound above its upper one.
        const float room = std::max(0.0f, (units - panel) / 2.0f);
        return std::clamp(position, -room, room);
    };
    return {place(p.x, screen.x, parentSize.x, panelSize.x), place(p.y, screen.y, parentSize.y, panelSize.y)};
}

void MapPartUI::showMPT(engine::Transform* t, bool b) {
    MapPartTransform* panel = mpT.Get();
    if (panel == nullptr)
        return;
    if (!b) {
        panel->gameObject().SetActive(false);
        return;
    }
    // Set before the placement below, whose early return leaves the panel shown where it last
    // stood.
    panel->t = t;
    panel->gameObject().SetActive(true);
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = panel->gameObject().GetComponent<engine::RectTransform>();
    auto* area = rect != nullptr && rect->transform().parent() != nullptr
                     ? rect->transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                     : nullptr;
    if (camera == nullptr || t == nullptr || rect == nullptr || area == nullptr)
        return;
    const engine::Vector3 seen = camera->WorldToScreenPoint(t->position());
    const engine::Vector2 screen(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    rect->SetAnchoredPosition(
        PanelPosition(engine::Vector2(seen.x, seen.y), screen, area->rect().size(), rect->rect().size()));
}

void MapPartUI::loadPart() {
    // The old pieces go even when there is no map to load, so they cannot be saved into another
    // map.
    for (MapEditorMapPart* part : parts())
        engine::Destroy(part->gameObject());
    _parts.clear();
    // A piece of the previous map must not stay selected under the panel.
    _selectePart = nullptr;
    showMPT(nullptr, false);
    const GameLib::Data::MapData* map = EditedMap::current();
    const GameLogic::Data::PBData* holder = GameControl::pb();
    if (map == nullptr || holder == nullptr)
        return;
    for (const GameLib::Data::MapPart& record : map->Parts()) {
        const GameLib::Data::MapPartConfig* row = holder->getMapPartConfig(record.Key());
        if (row == nullptr)
            continue;
        engine::Transform& t = createPart(*row).transform();
        t.SetPosition(engine::Vector3(record.X(), 0.0f, record.Y()));
        const engine::Vector3 angles = t.eulerAngles();
        t.SetEulerAngles(engine::Vector3(angles.x, record.Ry() == 0.0f ? kFacing : record.Ry(), angles.z));
        // A stored Sx of 0 keeps the template's own scale. A missing Sy or Sz takes Sx, so (2, 0,
        // 0) loads as (2, 2, 2) and (2, 1, 0) as (2, 1, 2).
        if (record.Sx() > 0.0f)
            t.SetLocalScale(engine::Vector3(record.Sx(), record.Sy() > 0.0f ? record.Sy() : record.Sx(),
                                            record.Sz() > 0.0f ? record.Sz() : record.Sx()));
    }
}

}  // namespace GameLogic::UI::MapEditorUI
