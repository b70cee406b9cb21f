#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The built towers of one element and tower level, in filing order, each once.
class TowerTreeNode final {
public:
    std::int32_t towerLv = 0;
    std::int32_t towerWuXingId = 0;
    std::vector<engine::Ref<Tower>> childs;

    // Appends t unless it is there already.
    void addChild(Tower& t);
    // Removes the first entry of t.
    void removeChild(Tower& t);
};

// A level's index of its built towers by element (1 to 5) and tower level (1 to 3), read by the
// element-link manager to find chains, pairs and rings. Towers leave it only when the level
// removes them; it never drops dead ones by itself. One per level, plain object.
class TowerTree final {
public:
    TowerTree();

    // Element id -> exactly three nodes, tower level 1, 2, 3.
    std::map<std::int32_t, std::vector<TowerTreeNode>> data;

    // Files t in the node of its element and level: id 100e1 level 1, 100e2 level 2, every
    // higher id of the element (the three level-3 towers, the lasers) level 3. A tower of an
    // element outside 1 to 5 or an id below 100e1 is refused with an error logged: false.
    bool addTower(Tower& t);
    // Takes t out of the node addTower chooses for it; false for such a refused tower.
    bool removeTower(Tower& t);
    // The live list of the node (not a copy); std::out_of_range outside elements 1-5, levels 1-3.
    std::vector<engine::Ref<Tower>>& getTowers(std::int32_t wuxingId, std::int32_t lv);
    // Drops the entries of towers whose objects are gone (a removal that found nothing to read).
    void dropMissing();

private:
    TowerTreeNode* nodeOf(const Tower& t);
};

}  // namespace GameLogic::Map::Unit
