#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"

namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

class BaseEffect;
class EffectGuangQuan;
class EffectWuXingLine;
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
    WuXingTransport();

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

    // The controller's listener of "towerNum_change": play.
    void towerChange();
    // Lays the links out again over the running level's towers: takes the old lines and rings
    // down, finds the chains, pairs and rings of the unlocked links (each drawn with its line
    // and the rings of the towers it strengthens), then has every tower of the level recompute
    // its attributes. Without a running level only the old layout goes.
    void play();
    // Whether the current layout gives the tower the same-element attack bonus, the generating
    // pair's faster attack, or the five-element ring's longer range.
    bool checkSameAddition(const Tower& tower) const;
    bool checkAToBAddition(const Tower& tower) const;
    bool checkWuXingAddition(const Tower& tower) const;
    // Takes down the layout's lines and rings (leaving a battle or switching to another), each
    // back to the effect pool once; one that the battle's own disposal has already released is
    // only forgotten. The bonus lists stay until the next play.
    void clear();

    // The lines and rings of the current layout, in the order they were made (tests, pictures).
    std::vector<const EffectWuXingLine*> lines() const;
    std::vector<const EffectGuangQuan*> rings() const;

    // Empties the record's three lists and appends the 5 same-element, 5 generating and 3 ring
    // flags in order. Prices are not saved.
    void save(GameLogic::Data::WuXingSD& sd) const;
    // Copies entry k of each saved list into entry k of its flag list; entries the record lacks
    // stay as they are, none leaves everything as it is. A saved list longer than its flag list
    // has its extra entries ignored, with a warning.
    void load(const GameLogic::Data::WuXingSD* sd);

private:
    void findSameTower(GameLogic::Game::Level& level);
    void findAToBTower(GameLogic::Game::Level& level);
    void findWuXingTower(GameLogic::Game::Level& level);
    void updateTowerWuXing(GameLogic::Game::Level& level);
    void createEffect(const std::vector<engine::Vector3>& arr, const engine::Color& from,
                      const engine::Color& to);
    void createEffectGuangQuan(const engine::Color& c, const engine::Vector3& pos);

    std::vector<engine::Ref<Tower>> sameT;
    std::vector<engine::Ref<Tower>> aToBT;
    std::vector<engine::Ref<Tower>> wuxingT;
    std::string path;
    std::string path1;
    std::vector<engine::Ref<BaseEffect>> es;
    std::vector<int> bArr{3, 4, 2, 5, 1};
    engine::Vector3 offsetY{0.0f, 0.1f, 0.0f};
    engine::Color c1{1.0f, 0.24f, 0.0f, 1.0f};
    engine::Color c2{0.15f, 0.96f, 0.0f, 1.0f};
    engine::Color c3{0.0f, 0.51f, 1.0f, 1.0f};
};

}  // namespace GameLogic::Map::Unit
