// The level's dealings with soldiers.
#include "game/level/Level.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Game {

using GameLogic::Map::Unit::Soldier;

void Level::AddSolider(Soldier& s) {
    Soldiers.emplace_back(&s);
}

void Level::stepSoldiers() {
    // From the last to the first, by index: a soldier that falls in its step is dropped in the
    // next one, where the walk stands.
    for (std::size_t i = Soldiers.size(); i-- > 0;) {
        Soldier* soldier = Soldiers[i].Get();
        if (soldier == nullptr || soldier->isDead) {
            Soldiers.erase(Soldiers.begin() + static_cast<std::ptrdiff_t>(i));
            if (soldier != nullptr)
                soldier->DestroyObject();
        } else {
            soldier->OnFrameUpdate();
        }
    }
}

void Level::disposeSoldiers() {
    for (const auto& ref : Soldiers)
        if (Soldier* soldier = ref.Get()) {
            if (!soldier->isDead)
                soldier->DestroySelf();
            soldier->DestroyObject();
        }
    Soldiers.clear();
}

}  // namespace GameLogic::Game
