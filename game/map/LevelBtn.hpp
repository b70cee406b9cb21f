#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/text/TextMesh.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLogic::Game {

// One level of the level-select map: a button standing on the 3D map that shows its map id,
// the best stars earned on it and a lock unless the map may be played. A tap on an open button
// starts the battle of its map; a locked one ignores taps. Taps arrive as world-object pointer
// events through the collider of the button's template.
class LevelBtn final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // What a tap on an open button does with its map id: GameControl::SwitchMap, the battle of
    // that map. Tests of the button alone put their own action here; a button tapped while none
    // is set logs and does nothing.
    static std::function<void(std::int32_t)> onPlay;

    LevelBtn() = default;

    // The map id the button starts.
    std::int32_t id = 0;
    // Shows `id`.
    engine::Ref<engine::TextMesh> nameText;
    // The star pictures, in order: the first `best` are shown.
    std::vector<engine::Ref<engine::GameObject>> stars;
    // The lock picture; while it is shown the button does nothing.
    engine::Ref<engine::GameObject> lockObj;

    // Shows the map id, then the stars and the lock.
    void updateData();
    // Shows the stars and the lock for the current best stars; exactly one map without stars
    // (the lowest id) is open. The listener of "star_change".
    void starChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    // Whether the lock is shown (a button without a lock picture is never locked).
    bool isLocked() const;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("id", &LevelBtn::id)
            .Add("nameText", &LevelBtn::nameText)
            .Add("stars", &LevelBtn::stars)
            .Add("lockObj", &LevelBtn::lockObj);
    }

protected:
    // Follows "star_change" while enabled, and refreshes at once: the progress may have changed
    // while the button was hidden.
    void OnEnable() override;
    void OnDisable() override;
    // Refreshes once more, after the creator has set the id.
    void Start() override;
};

}  // namespace GameLogic::Game
