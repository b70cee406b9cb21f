#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "units/towers/Tower.hpp"

namespace GameLib::Data {
class TowerConfig;
}
namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Game {
class Level;
}

// One choice of the build or the upgrade menu: the tower it offers with its price on a badge,
// or a lock when the map or the progress forbids that tower. A tap pays the price and puts the
// tower on the level's selected base (build) or in place of the tower it replaces (upgrade).
// Refused without enough gold: a floating tip, and nothing changes.
class TowerListItem final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> lockImage;
    // The price label; its parent object is the price badge.
    engine::Ref<engine::Text> priceText;

    // Offers `tc` (none: nothing to offer, shown locked), replacing `t` (none for a build).
    void setText(const GameLib::Data::TowerConfig* tc, GameLogic::Map::Unit::Tower* t, bool showLock);
    // Whether the map of `level` forbids the tower of `tc`: its level above the map's limit, or
    // its id in the map's list of forbidden towers.
    static bool IsLocked(const GameLogic::Game::Level& level, const GameLib::Data::TowerConfig& tc);

    const GameLib::Data::TowerConfig* offered() const { return tc; }
    bool locked() const { return _showLock; }

    // The tap on the choice.
    void onTap();
    // Refreshes with the stored values: on the build-cost technology, and on a tower's top
    // level changing.
    void technologyChangeFun(std::string_view eventName, const std::any& data);
    void towerMaxLevelChangeFun(std::string_view eventName, const std::any& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &TowerListItem::btn)
            .Add("icon", &TowerListItem::icon)
            .Add("lockImage", &TowerListItem::lockImage)
            .Add("priceText", &TowerListItem::priceText);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void refresh();

    std::shared_ptr<GameLib::UI::TextureAtals> itemAtals;
    const GameLib::Data::TowerConfig* tc = nullptr;
    engine::Ref<GameLogic::Map::Unit::Tower> _t;
    bool _showLock = false;
    int tapListener_ = -1;
};
