/*
 * Shows the edited map's attributes in a panel and writes them back when OK is pressed. loadAttr
 * copies the map into the steppers, switches and colour images, and builds the tower cells the
 * first time it can. Until OK those widgets are the only place the edits live, and okFun reads
 * them back from there. Picked colours go through setMapColor and setRoadColor, which change the
 * panel's image and the scene together.
 */
#include "screens/editor/MapAttrUI.hpp"

#include <algorithm>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "screens/editor/EditedMap.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

namespace {

engine::Color ColorOf(const GameLib::Data::MapColor& c) {
    return {c.R(), c.G(), c.B(), c.A()};
}

GameLib::Data::MapColor RecordOf(const engine::Color& c) {
    GameLib::Data::MapColor record;
    record.set_R(c.r);
    record.set_G(c.g);
    record.set_B(c.b);
    record.set_A(c.a);
    return record;
}

// Reads the colour an image shows at this moment; an empty reference gives `otherwise`, so callers
// need no check of their own.
engine::Color Shown(const engine::Ref<engine::Image>& image, const engine::Color& otherwise) {
    const engine::Image* target = image.Get();
    return target != nullptr ? target->color() : otherwise;
}

}  // namespace

void MapAttrTowerIcon::Awake() {
    loadSprites();
}

// Returns at once when the atlas is already there. A failed load is only logged and leaves `ta`
// empty, so the next call tries again.
void MapAttrTowerIcon::loadSprites() {
    if (ta)
        return;
    try {
        ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::towerIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the attributes panel has no tower pictures: ") + failure.what());
    }
}

void MapAttrTowerIcon::setData(const GameLib::Data::TowerConfig& tc) {
    level = tc.Level();
    id = tc.Id();
    // A cell may be filled before its first activation has woken it.
    loadSprites();
    // Without an atlas the sprite is cleared, so the cell does not keep the picture of the
    // template it was copied from.
    if (engine::Image* image = icon.Get())
        image->SetSprite(ta ? ta->getSpriteByName(std::to_string(id)) : nullptr);
}

void MapAttrTowerIcon::selectT(bool b) {
    if (engine::Toggle* toggle = t.Get())
        toggle->SetIsOn(b);
}

// A cell without a switch counts as allowed, so okFun leaves its tower out of the forbidden list.
bool MapAttrTowerIcon::forbidden() const {
    const engine::Toggle* toggle = t.Get();
    return toggle != nullptr && toggle->isOn();
}

// The template's colours must be read here, before loadAttr paints the images for the first time;
// later the images hold a map's colours and the defaults could not be recovered.
void MapAttrUI::Awake() {
    defaultMapColor_ = Shown(mapImage, defaultMapColor_);
    defaultRoadColor_ = Shown(roadImage, defaultRoadColor_);
    if (engine::Button* button = mapColorBtn.Get())
        button->onClick.AddListener(*this, [this] { mapColorFun(); });
    if (engine::Button* button = roadColorBtn.Get())
        button->onClick.AddListener(*this, [this] { roadColorFun(); });
    if (engine::Button* button = okBtn.Get())
        button->onClick.AddListener(*this, [this] { okFun(); });
    if (WaveMonsterAttr* attr = limitTowerLv.Get())
        attr->call = [this] { limitTowerLvChangeFun(); };
}

void MapAttrUI::OnEnable() {
    loadAttr();
}

// The first activation only wakes the panel: once started, it puts the picker and itself away
// until a tab opens it.
void MapAttrUI::Start() {
    if (ColorPickUI* picker = cpUI.Get())
        picker->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

// Needs both the template cell and the tower configuration. If either is missing nothing is made
// and `_icons` stays empty, which lets a later loadAttr try again.
void MapAttrUI::makeIcons() {
    MapAttrTowerIcon* cell = temp.Get();
    const GameLogic::Data::PBData* holder = GameControl::pb();
    if (cell == nullptr || holder == nullptr)
        return;
    for (const auto& [towerId, row] : holder->getTowers()) {
        // The limit itself is included: tower 10055 gets a cell, tower 10056 does not.
        if (row.Id() > kLastListedTower)
            continue;
        engine::GameObject& copy = engine::Instantiate(cell->gameObject(), cell->transform().parent());
        copy.SetName("tower" + std::to_string(row.Id()));
        // loadAttr has hidden the template before it is copied, so each copy is switched on
        // explicitly.
        copy.SetActive(true);
        MapAttrTowerIcon* icon = copy.GetComponent<MapAttrTowerIcon>();
        if (icon == nullptr)
            continue;
        icon->setData(row);
        icon->selectT(false);
        _icons.emplace_back(icon);
    }
}

// The cells are made before the map is looked up, so they exist even when no map is open; the
// values shown then stay as they were.
void MapAttrUI::loadAttr() {
    if (MapAttrTowerIcon* cell = temp.Get())
        cell->gameObject().SetActive(false);
    if (_icons.empty())
        makeIcons();
    const GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr)
        return;
    if (WaveMonsterAttr* attr = goldAttr.Get())
        attr->setData(map->Gold(), 1, 10, 100, 0, 10000);
    // The level stepper resets the switches by level, so the map's own choices come after it.
    if (WaveMonsterAttr* attr = limitTowerLv.Get())
        attr->setData(map->LimitTowerLv(), 1, 2, 3, 0, 3);
    const auto& forbidden = map->LimitTowerIDs();
    // A switch goes on for either reason. With a level limit of 2, a level 3 tower is on even if
    // its id is not listed, while a level 1 tower is on only when it is.
    for (const auto& ref : _icons)
        if (MapAttrTowerIcon* icon = ref.Get())
            icon->selectT(icon->level > map->LimitTowerLv() ||
                          std::find(forbidden.begin(), forbidden.end(), icon->id) != forbidden.end());
    const GameLib::Data::MapColor* ground = map->MapBgColor();
    setMapColor(ground != nullptr ? ColorOf(*ground) : defaultMapColor_);
    // A stored road colour goes only to the panel's image here, while the default also passes
    // through setRoadColor and tints the roads.
    if (const GameLib::Data::MapColor* road = map->RoadColor()) {
        if (engine::Image* image = roadImage.Get())
            image->SetColor(ColorOf(*road));
    } else {
        setRoadColor(defaultRoadColor_);
    }
}

// Sets every switch from the level alone, dropping choices made by hand. At level 2 the towers of
// level 3 go on and those of levels 1 and 2 go off.
void MapAttrUI::limitTowerLvChangeFun() {
    const WaveMonsterAttr* attr = limitTowerLv.Get();
    if (attr == nullptr)
        return;
    const std::int32_t v = attr->getNum();
    for (const auto& ref : _icons)
        if (MapAttrTowerIcon* icon = ref.Get())
            icon->selectT(v < icon->level);
}

// Without an open map nothing is stored and the panel stays visible. A missing stepper leaves its
// field of the map unchanged, whereas a missing colour image stores the default colour.
void MapAttrUI::okFun() {
    GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr)
        return;
    map->set_MapBgColor(RecordOf(Shown(mapImage, defaultMapColor_)));
    map->set_RoadColor(RecordOf(Shown(roadImage, defaultRoadColor_)));
    if (const WaveMonsterAttr* attr = goldAttr.Get())
        map->set_Gold(attr->getNum());
    map->set_Life(kLife);
    if (const WaveMonsterAttr* attr = limitTowerLv.Get())
        map->set_LimitTowerLv(attr->getNum());
    // The list is rebuilt from the switches, so towers switched on by the level limit are stored
    // by id as well.
    map->LimitTowerIDs().clear();
    for (const auto& ref : _icons)
        if (const MapAttrTowerIcon* icon = ref.Get(); icon != nullptr && icon->forbidden())
            map->LimitTowerIDs().push_back(icon->id);
    EditedMap::save();
    gameObject().SetActive(false);
}

// Both colours share one picker, so its callback is replaced before it is shown; the button
// pressed last decides which colour a pick changes.
void MapAttrUI::mapColorFun() {
    if (ColorPickUI* picker = cpUI.Get()) {
        picker->call = [this](const engine::Color& c) { setMapColor(c); };
        picker->gameObject().SetActive(true);
    }
}

void MapAttrUI::roadColorFun() {
    if (ColorPickUI* picker = cpUI.Get()) {
        picker->call = [this](const engine::Color& c) { setRoadColor(c); };
        picker->gameObject().SetActive(true);
    }
}

// The image has to change along with the ground, because okFun stores the colour the image shows.
void MapAttrUI::setMapColor(const engine::Color& c) {
    if (engine::Image* image = mapImage.Get())
        image->SetColor(c);
    if (MapPlane* plane = mp.Get())
        plane->updateColor(c);
}

void MapAttrUI::setRoadColor(const engine::Color& c) {
    if (tintRoads)
        tintRoads(c);
    if (engine::Image* image = roadImage.Get())
        image->SetColor(c);
}

}  // namespace GameLogic::UI::MapEditorUI
