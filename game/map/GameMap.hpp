#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace GameLogic::Game {

class LevelBtn;

// The level-select map of the main scene: one level button per map record of the map table,
// in the table's order, on five rows; and the surf that washes against the map now and then
// while it is shown. The controller lays the buttons out at start-up and hides the map while
// a battle or the editor is open; showing it again lays them out anew.
class GameMap final : public engine::Behaviour {
public:
    // The name each button gets (its template is TemplatePath::levelBtn).
    static constexpr std::string_view kLevelBtnName = "levelBtn";
    // Seconds of shown frames between two surf sounds.
    static constexpr float kSurfInterval = 32.0f;
    // Buttons per row, rows of the map, and the step between two buttons in world units.
    static constexpr std::size_t kRowLength = 5;
    static constexpr std::size_t kRowCount = 5;
    static constexpr float kButtonSpacing = 4.0f;

    GameMap() = default;

    // The parents of the five button rows; set in the map's template.
    std::vector<engine::Ref<engine::Transform>> BtnTransforms;
    // The buttons made so far, reused by every layout; never destroyed by the map.
    std::vector<engine::Ref<LevelBtn>> btns;
    // Seconds counted towards the next surf sound; starting near the interval, the first surf
    // comes about a second after the map appears.
    float _delay = 31.0f;

    // Hides every button, then shows one per map record: record j on row (j / 5) % 5 at local
    // (-4 * (j % 5), 1, -4 * (j / 25)), so every 26th map starts the rows again further back.
    // Nothing but the hiding without the config holder.
    void updateMapList();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("BtnTransforms", &GameMap::BtnTransforms);
    }

protected:
    // Lays the buttons out whenever the map is shown: the map table or the progress may have
    // changed while it was hidden.
    void OnEnable() override;
    // Counts shown time towards the next surf sound.
    void Update() override;
    // The surf stops with the map.
    void OnDisable() override;

private:
    LevelBtn& buttonAt(std::size_t index);
};

}  // namespace GameLogic::Game
