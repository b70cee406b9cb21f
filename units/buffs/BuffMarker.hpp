#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// The visual a buff shows on its unit while it runs: taken from the effect pool when the buff
// starts, kept on the unit as it moves, and handed back when the buff ends (its end runs when
// the unit leaves the battle) or, at the latest, when the buff itself goes. A marker whose
// object was destroyed meanwhile (a scene change) is simply forgotten.
class BuffMarker {
public:
    BuffMarker() = default;
    BuffMarker(const BuffMarker&) = delete;
    BuffMarker& operator=(const BuffMarker&) = delete;
    ~BuffMarker() { Release(); }

    // Shows the marker of `path` on `unit`, in place of one already shown.
    void Show(std::string_view path, GameEntity& unit);
    void Release();
    engine::GameObject* object() const { return object_.Get(); }

private:
    engine::Ref<engine::GameObject> object_;
    std::string path_;
};

}  // namespace GameLogic::Map::Unit
