/*
 * Decides whether an edited map may be stored and, if not, which tip the player reads. Wave
 * entries are checked first because their tip can name the exact wave, entry, road and lane; the
 * battle's general check runs only once they all pass. The first problem found ends the search.
 */
#include "screens/editor/MapSaveCheck.hpp"

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/MapCheck.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"

namespace GameLogic::UI::MapEditorUI {

using GameLogic::Control::GameControl;

std::optional<std::string> MapSaveRefusal(const GameLib::Data::MapData& map,
                                          const GameLogic::Data::PBData& pb) {
    if (const GameLib::Data::Waves* waves = map.Waves()) {
        const auto& roads = map.Road();
        for (std::size_t w = 0; w < waves->Data().size(); ++w) {
            const auto& entries = waves->Data()[w].Monsters();
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const GameLib::Data::WaveMonster& entry = entries[e];
                const bool roadExists = entry.X() >= 0 && static_cast<std::size_t>(entry.X()) < roads.size();
                // The lane test relies on `roadExists` coming first, since it indexes `roads`. A Y
                // of -1 passes on any existing road; otherwise Y must index its waypoints: with
                // three lanes, 0 to 2 pass and 3 is refused.
                const bool laneExists =
                    roadExists &&
                    (entry.Y() == -1 ||
                     (entry.Y() >= 0 && static_cast<std::size_t>(entry.Y()) <
                                            roads[static_cast<std::size_t>(entry.X())].Waypoints().size()));
                if (!laneExists)
                    return TextFormat::Format(GameControl::getLang(LanguageKey::mapEditor_waveBadRoad),
                                              {std::to_string(w), std::to_string(e),
                                               std::to_string(entry.X()), std::to_string(entry.Y())});
            }
        }
    }
    // The detailed reason goes only to the log, together with the map's id.
    if (const std::optional<std::string> reason = GameLogic::Game::MapCheck::unplayableReason(map, pb)) {
        engine::Log::Warning(fmt::format("map {} is not saved: {}", map.Id(), *reason));
        return GameControl::getLang(LanguageKey::mapEditor_cannotSave);
    }
    return std::nullopt;
}

}  // namespace GameLogic::UI::MapEditorUI
