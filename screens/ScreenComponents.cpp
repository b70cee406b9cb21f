#include "screens/ScreenComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "screens/MainUI.hpp"
#include "screens/PromptUI.hpp"
#include "screens/SetUI.hpp"
#include "screens/TooltipItem.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"

void RegisterScreenComponents() {
    // The prompt layer and its tips.
    engine::ComponentRegistry::Register<PromptUI>("PromptUI");
    engine::ComponentRegistry::Register<TooltipItem>("TooltipItem");
    // The main scene's menu and settings.
    engine::ComponentRegistry::Register<MainUI>("MainUI");
    engine::ComponentRegistry::Register<SetUI>("SetUI");
    // The road ribbon of battles and of the map editor.
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::CurveMeshBuilder>("CurveMeshBuilder");
}
