#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::Map::Unit {

// The element display of a road's spawn marker: the marker pair of the element of the monster
// created last, on whichever road, is shown and the other pairs are hidden. Index e-1 of `left`
// and `right` shows element e (1 metal, 2 wood, 3 water, 4 fire, 5 earth); before the first
// monster the template's state of the first pair stands.
class CheckWuXing final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> left;
    std::vector<engine::Ref<engine::GameObject>> right;

    // The listener of "monster_create" (data: the monster's id, a boxed int). A monster whose
    // element is outside 1 to 5, or whose id has no row, hides all ten markers.
    void monsterCreate(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("left", &CheckWuXing::left).Add("right", &CheckWuXing::right);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void show(int element);

    const GameLogic::Data::PBData* pb = nullptr;
    bool listening_ = false;
};

}  // namespace GameLogic::Map::Unit
