/*
 * Turns each "waveChange" event into a set of wave-call buttons. The handler first reduces the
 * current waves to one entry per road in dic, then clones the hidden template for each entry and
 * lets WaveStartBtn::setData fill it. If no button could be filled, it sets the level's
 * startNextWave itself.
 */
#include "screens/battle/WaveControlUI.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "game/level/Wave.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;

void WaveControlUI::Awake() {
    if (WaveStartBtn* button = tmp.Get())
        button->gameObject().SetActive(false);
    EventCenter::addListener(GameLogicEventConst::waveChange, *this, &WaveControlUI::waveChangeFun);
}

void WaveControlUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::waveChange, *this, &WaveControlUI::waveChangeFun);
}

void WaveControlUI::waveChangeFun(std::string_view, const GameLib::Event::EventData&) {
    dic.clear();
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr)
        return;
    for (const GameLogic::Map::Unit::Wave* wave : level->getCurrentWave()) {
        if (wave == nullptr)
            continue;
        for (const GameLib::Data::WaveMonster& entry : wave->getWC().Monsters()) {
            // Checked before the delays are compared, so an entry without a lane cannot push out a
            // usable one on the same road.
            if (WaveStartBtn::LaneOf(*level, entry) == nullptr)
                continue;
            const auto kept = dic.find(entry.X());
            // The strict comparison keeps the earlier entry on a tie: of delays 3, 1, 1 on one
            // road, the second entry stays.
            if (kept == dic.end() || entry.Delay() < kept->second.Delay())
                dic.insert_or_assign(entry.X(), entry);
        }
    }
    WaveStartBtn* original = tmp.Get();
    bool shown = false;
    if (original != nullptr) {
        engine::Transform* parent = original->transform().parent();
        for (const auto& [road, entry] : dic) {
            engine::GameObject& clone = engine::Instantiate(original->gameObject(), parent);
            // The template is inactive, so each clone is switched on. This comes before setData,
            // which uses the canvas and pictures that the button's Awake fetches.
            clone.SetActive(true);
            if (WaveStartBtn* button = clone.GetComponent<WaveStartBtn>();
                button != nullptr && button->setData(entry))
                shown = true;
        }
    }
    // Also reached with no template at all. An empty wave list starts nothing.
    if (!shown && !level->getCurrentWave().empty())
        level->startNextWave = true;
}
