/*
 * Fans out to one registration function per module, from the engine's screen toolkit to the game's
 * screens. It holds no state and no guard of its own, so calling it twice is harmless only as long
 * as each function it calls tolerates being run again. A new module needs its own call here.
 */
#include "game/GameComponents.hpp"

#include "engine/anim/AnimComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/text/TextComponents.hpp"
#include "engine/ui/UiComponents.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "game/camera/CameraComponents.hpp"
#include "game/level/LevelComponents.hpp"
#include "game/map/MapComponents.hpp"
#include "game/scenery/SceneryComponents.hpp"
#include "screens/ScreenComponents.hpp"
#include "units/UnitComponents.hpp"

namespace GameLogic {

void RegisterGameComponents() {
    engine::RegisterUiComponents();
    GameLib::UI::RegisterFrameworkComponents();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimComponents();
    engine::RegisterTextComponents();
    Map::RegisterCameraComponents();
    Game::RegisterMapComponents();
    Game::RegisterLevelComponents();
    Game::RegisterSceneryComponents();
    Map::Unit::RegisterUnitComponents();
    RegisterScreenComponents();
}

}  // namespace GameLogic
