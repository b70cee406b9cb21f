#pragma once

#include <vector>

#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The element links between towers: which links the player has bought (each once, with
// diamonds), their prices, and their place in the saved progress. Three kinds exist: the
// same-element chain of an element (entry e-1 for element e), the generating pair that starts at
// an element (entry e-1: metal->water, wood->fire, water->wood, fire->earth, earth->metal) and
// the five-element ring of a tower level (entry lv-1). An entry holds 1 once bought, else 0.
//
// The controller owns the one manager of the run. Elements run 1 to 5 and levels 1 to 3; any
// other value is outside the lists and refused with std::out_of_range. Main thread only.
class WuXingTransport final {
public:
    WuXingTransport() = default;

    std::vector<int> SameAttributeLock{0, 0, 0, 0, 0};
    std::vector<int> SameAttributeUnlockDiamond{10, 10, 10, 10, 10};
    std::vector<int> AToBAttributeLock{0, 0, 0, 0, 0};
    std::vector<int> AToBUnlockDiamond{10, 10, 10, 10, 10};
    std::vector<int> WuXingLevelLock{0, 0, 0};
    std::vector<int> WuXingLevelUnlockDiamond{10, 20, 30};

    // The unlocks take no diamonds: the caller checks and takes the price first.
    int getUnlockDiamondSameAttr(int WuXingId) const;
    bool getSameAttrUnlockState(int WuXingId) const;
    void unlockSameAttr(int WuXingId);
    // WuXingId is the generating element.
    int getUnlockDiamondAToB(int WuXingId) const;
    bool getAToBAttrUnlockState(int WuXingId) const;
    void unlockAToB(int WuXingId);
    int getUnlockDiamondWuXingLevel(int lv) const;
    bool getWuXingLevelUnlockState(int lv) const;
    void unlockWuXingLevel(int lv);

    // The controller's listener of "towerNum_change": lays the links out again over the running
    // level's towers. The layout (link search, lines and rings) arrives with the towers; until
    // then there is nothing to lay out and both calls leave everything as it is.
    void towerChange();
    // Whether the current layout gives the tower the same-element attack bonus, the generating
    // pair's faster attack, or the five-element ring's longer range. No layout is held yet, so
    // none does.
    bool checkSameAddition(const Tower& tower) const;
    bool checkAToBAddition(const Tower& tower) const;
    bool checkWuXingAddition(const Tower& tower) const;
    // Takes down the layout's lines and rings (leaving a battle or switching to another).
    void clear();

    // Empties the record's three lists and appends the 5 same-element, 5 generating and 3 ring
    // flags in order. Prices are not saved.
    void save(GameLogic::Data::WuXingSD& sd) const;
    // Copies entry k of each saved list into entry k of its flag list; entries the record lacks
    // stay as they are, none leaves everything as it is. A saved list longer than its flag list
    // has its extra entries ignored, with a warning.
    void load(const GameLogic::Data::WuXingSD* sd);
};

}  // namespace GameLogic::Map::Unit
