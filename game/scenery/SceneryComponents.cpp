/*
 * Ties nine behaviour classes to the string names by which the registry knows them, three for the
 * island and six for general animation, and holds no state between calls.
 */
#include "game/scenery/SceneryComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "game/scenery/Seagull.hpp"
#include "game/scenery/SimpleBillboard.hpp"
#include "game/scenery/SimpleScale.hpp"
#include "game/scenery/SimpleSyncPoint.hpp"
#include "game/scenery/Sky.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "game/scenery/Whale.hpp"
#include "game/scenery/YFloatAnimation.hpp"
#include "game/scenery/YRotationAnimation.hpp"

namespace GameLogic::Game {

// Each class is passed as a template argument, so its header has to be included above; a new
// component needs both an include and a line here, under the exact name its templates use.
void RegisterSceneryComponents() {
    using engine::ComponentRegistry;
    // The level-select island.
    ComponentRegistry::Register<Whale>("Whale");
    ComponentRegistry::Register<Seagull>("Seagull");
    ComponentRegistry::Register<Sky>("Sky");
    // Small animations that effects and buffs carry.
    ComponentRegistry::Register<YFloatAnimation>("YFloatAnimation");
    ComponentRegistry::Register<YRotationAnimation>("YRotationAnimation");
    ComponentRegistry::Register<SimpleBillboard>("SimpleBillboard");
    ComponentRegistry::Register<SimpleSyncPoint>("SimpleSyncPoint");
    ComponentRegistry::Register<SimpleScale>("SimpleScale");
    ComponentRegistry::Register<UVAnimation>("UVAnimation");
}

}  // namespace GameLogic::Game
