#pragma once

#include "game/level/Level.hpp"

namespace GameLogic::Game {

// A level with a fixed test layout laid down before the map's own: seven extra tower bases,
// three waves of goblins (and a boss) that play first, a large purse and the first towers only.
// Nothing in the game builds it; it runs only where a level template carries it instead of
// Level.
class Level1 : public Level {
public:
    void Init() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLevelFields<Level1>(fields);
    }
};

}  // namespace GameLogic::Game
