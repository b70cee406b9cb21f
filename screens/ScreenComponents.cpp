/*
 * Fills engine::ComponentRegistry with the screens' component types, each under a text key by
 * which object templates and layouts name it. RegisterScreenComponents() is the entry point and
 * ends by calling RegisterEditorPanelComponents(), so one call covers both lists. A key is the
 * class name without its namespace, except for one class whose short name is already taken. Both
 * functions keep no state of their own. The compiler cannot check a key against the class beside
 * it, so a typing error here goes unnoticed at build time.
 */
#include "screens/ScreenComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "screens/MainUI.hpp"
#include "screens/PromptUI.hpp"
#include "screens/SetMenuUI.hpp"
#include "screens/SetUI.hpp"
#include "screens/TooltipItem.hpp"
#include "screens/battle/ActiveSkillItem.hpp"
#include "screens/battle/ActiveSkillsUI.hpp"
#include "screens/battle/BattleMainUI.hpp"
#include "screens/battle/Counters.hpp"
#include "screens/battle/GameOverUI.hpp"
#include "screens/battle/HeroIconItem.hpp"
#include "screens/battle/HeroIconUI.hpp"
#include "screens/battle/ItemInfoBtn.hpp"
#include "screens/battle/ItemInfoUI.hpp"
#include "screens/battle/LeftBtnUI.hpp"
#include "screens/battle/LevelUI.hpp"
#include "screens/battle/SelectEntityInfo.hpp"
#include "screens/battle/SellTower.hpp"
#include "screens/battle/TowerListItem.hpp"
#include "screens/battle/TowerListUI.hpp"
#include "screens/battle/TowerSkillItem.hpp"
#include "screens/battle/TowerSkillUI.hpp"
#include "screens/battle/TowerUpgraderUI.hpp"
#include "screens/battle/WaveControlUI.hpp"
#include "screens/battle/WaveStartBtn.hpp"
#include "screens/battle/YinYangItem.hpp"
#include "screens/battle/YinYangWuXingUI.hpp"
#include "screens/catalogue/CatalogueTowerItem.hpp"
#include "screens/catalogue/MonsterItem.hpp"
#include "screens/catalogue/MonsterUI.hpp"
#include "screens/catalogue/TowerInfoUI.hpp"
#include "screens/catalogue/TowerLeft.hpp"
#include "screens/catalogue/TowerRenderTexture.hpp"
#include "screens/catalogue/TowerUI.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "screens/dialogs/MessageBoxUI.hpp"
#include "screens/editor/ChooseMonsterUI.hpp"
#include "screens/editor/ColorPickUI.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "screens/editor/MapAttrUI.hpp"
#include "screens/editor/MapEditorMapPart.hpp"
#include "screens/editor/MapEditorTowerHolder.hpp"
#include "screens/editor/MapEditorUI.hpp"
#include "screens/editor/MapListItem.hpp"
#include "screens/editor/MapListUI.hpp"
#include "screens/editor/MapPartTransform.hpp"
#include "screens/editor/MapPartUI.hpp"
#include "screens/editor/MapPlane.hpp"
#include "screens/editor/RoadComponent.hpp"
#include "screens/editor/RoadNode.hpp"
#include "screens/editor/RoadUI.hpp"
#include "screens/editor/TowerPosUI.hpp"
#include "screens/editor/WaveItems.hpp"
#include "screens/editor/WaveMonsterAttr.hpp"
#include "screens/editor/WaveMonsterUI.hpp"
#include "screens/editor/WaveUI.hpp"
#include "screens/hero/HeroItem.hpp"
#include "screens/hero/HeroUI.hpp"
#include "screens/hero/StarItem.hpp"
#include "screens/shop/ShopPageItem.hpp"
#include "screens/shop/ShopUI.hpp"
#include "screens/skill/ChooseSkillUI.hpp"
#include "screens/skill/SkillIcon.hpp"
#include "screens/skill/SkillUI.hpp"
#include "screens/technology/TechnologyItem.hpp"
#include "screens/technology/TechnologyUI.hpp"
#include "screens/wuxing/WuXingUI.hpp"

// A new screen component needs its header above and a line here, or in the editor list below. The
// calls are grouped by screen for the reader, and none uses the result of another. Renaming a
// class does not change its key, which is a separate literal; changing the key means changing the
// layouts that use it as well.
void RegisterScreenComponents() {
    // The prompt layer and its tips.
    engine::ComponentRegistry::Register<PromptUI>("PromptUI");
    // PromptUI::get() clones the template tip's object and takes this component from the clone, so
    // every tip on screen is one of these.
    engine::ComponentRegistry::Register<TooltipItem>("TooltipItem");
    // The main scene's menu and settings.
    engine::ComponentRegistry::Register<MainUI>("MainUI");
    engine::ComponentRegistry::Register<SetUI>("SetUI");
    // The hero screen, its entries and their star rows.
    engine::ComponentRegistry::Register<HeroUI>("HeroUI");
    engine::ComponentRegistry::Register<HeroItem>("HeroItem");
    engine::ComponentRegistry::Register<StarItem>("StarItem");
    // The road ribbon of battles and of the map editor.
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::CurveMeshBuilder>("CurveMeshBuilder");
    // The battle HUD and its parts, and the game-over screen.
    engine::ComponentRegistry::Register<BattleMainUI>("BattleMainUI");
    // No header above is named after this class, nor after CastleHPUI, TowerNumUI or
    // MonsterDebrisUI. They are declared in headers with other names, so search for the class and
    // not for a file.
    engine::ComponentRegistry::Register<GoldUI>("GoldUI");
    engine::ComponentRegistry::Register<CastleHPUI>("CastleHPUI");
    engine::ComponentRegistry::Register<TowerNumUI>("TowerNumUI");
    engine::ComponentRegistry::Register<LevelUI>("LevelUI");
    engine::ComponentRegistry::Register<MonsterDebrisUI>("MonsterDebrisUI");
    engine::ComponentRegistry::Register<WaveControlUI>("WaveControlUI");
    engine::ComponentRegistry::Register<WaveStartBtn>("WaveStartBtn");
    engine::ComponentRegistry::Register<YinYangWuXingUI>("YinYangWuXingUI");
    engine::ComponentRegistry::Register<YinYangItem>("YinYangItem");
    engine::ComponentRegistry::Register<SelectEntityInfo>("SelectEntityInfo");
    engine::ComponentRegistry::Register<HeroIconUI>("HeroIconUI");
    engine::ComponentRegistry::Register<HeroIconItem>("HeroIconItem");
    // Another class without a header of its own name, as is MenuScaleIn further down.
    engine::ComponentRegistry::Register<EntityInfoLabels>("EntityInfoLabels");
    // The tower menus.
    engine::ComponentRegistry::Register<TowerListUI>("TowerListUI");
    // This class takes the short key. A different class, also called TowerListItem but in
    // GameLogic::UI::towerUI, is registered further down and therefore needs a longer key.
    engine::ComponentRegistry::Register<TowerListItem>("TowerListItem");
    engine::ComponentRegistry::Register<TowerUpgraderUI>("TowerUpgraderUI");
    engine::ComponentRegistry::Register<SellTower>("SellTower");
    engine::ComponentRegistry::Register<TowerSkillUI>("TowerSkillUI");
    engine::ComponentRegistry::Register<TowerSkillItem>("TowerSkillItem");
    engine::ComponentRegistry::Register<MenuScaleIn>("MenuScaleIn");
    engine::ComponentRegistry::Register<GameOverUI>("GameOverUI");
    // The battle's pause menu.
    engine::ComponentRegistry::Register<SetMenuUI>("SetMenuUI");
    // The element screen, its mode panels and info cards.
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingUI>("WuXingUI");
    // Modes A to C and info cards A to C are six separate classes, so each has its own line and
    // key. A further mode or card would need an entry here too.
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingModeA>("WuXingModeA");
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingModeB>("WuXingModeB");
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingModeC>("WuXingModeC");
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingShowInfoA>("WuXingShowInfoA");
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingShowInfoB>("WuXingShowInfoB");
    engine::ComponentRegistry::Register<GameLogic::UI::wuxingUI::WuXingShowInfoC>("WuXingShowInfoC");
    // The map editor: its screen, the map list, the road panel, the node markers and the ground.
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::MapEditorUI>("MapEditorUI");
    // In the line above, the first MapEditorUI is the namespace and the second is the class inside
    // it. From here on the name is only the namespace.
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::MapListUI>("MapListUI");
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::MapListItem>("MapListItem");
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::RoadUI>("RoadUI");
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::RoadComponent>("RoadComponent");
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::RoadNode>("RoadNode");
    engine::ComponentRegistry::Register<GameLogic::UI::MapEditorUI::MapPlane>("MapPlane");
    // The battle's action bars.
    engine::ComponentRegistry::Register<ActiveSkillsUI>("ActiveSkillsUI");
    engine::ComponentRegistry::Register<ActiveSkillItem>("ActiveSkillItem");
    engine::ComponentRegistry::Register<LeftBtnUI>("LeftBtnUI");
    engine::ComponentRegistry::Register<ItemInfoUI>("ItemInfoUI");
    engine::ComponentRegistry::Register<ItemInfoBtn>("ItemInfoBtn");
    // The main menu's meta screens: technologies, the catalogues, the shop, the skill lists and
    // the two dialogs.
    engine::ComponentRegistry::Register<TechnologyUI>("TechnologyUI");
    engine::ComponentRegistry::Register<TechnologyItem>("TechnologyItem");
    engine::ComponentRegistry::Register<TowerUI>("TowerUI");
    engine::ComponentRegistry::Register<TowerInfoUI>("TowerInfoUI");
    engine::ComponentRegistry::Register<TowerRenderTexture>("TowerRenderTexture");
    engine::ComponentRegistry::Register<TowerLeft>("TowerLeft");
    // The key spells out the namespace, with dots in place of the double colons, because
    // "TowerListItem" already belongs to the tower menu's class above. A layout that wants this
    // class has to use the long form, since the short one names the other class.
    engine::ComponentRegistry::Register<GameLogic::UI::towerUI::TowerListItem>("GameLogic.UI.towerUI.TowerListItem");
    engine::ComponentRegistry::Register<MonsterUI>("MonsterUI");
    engine::ComponentRegistry::Register<MonsterItem>("MonsterItem");
    // This key names the component. The dialog as a screen is closed through UIName::messagebox,
    // which is a separate name, so changing one does not change the other.
    engine::ComponentRegistry::Register<MessageBoxUI>("MessageBoxUI");
    engine::ComponentRegistry::Register<AdsUI>("AdsUI");
    engine::ComponentRegistry::Register<ShopUI>("ShopUI");
    engine::ComponentRegistry::Register<ShopPageItem>("ShopPageItem");
    engine::ComponentRegistry::Register<SkillUI>("SkillUI");
    engine::ComponentRegistry::Register<SkillIcon>("SkillIcon");
    engine::ComponentRegistry::Register<ChooseSkillUI>("ChooseSkillUI");
    // A class of its own, not another key for SkillIcon.
    engine::ComponentRegistry::Register<ChooseSkillIcon>("ChooseSkillIcon");
    // Without this call, a caller that runs only RegisterScreenComponents() would leave the
    // editor's panels unregistered. Its place at the end is not a dependency on the lines before
    // it.
    RegisterEditorPanelComponents();
}

// The using-directive applies only inside this function. It lets the short class names below find
// their types in GameLogic::UI::MapEditorUI, while the function above has to write that namespace
// out. The keys are bare class names in both.
void RegisterEditorPanelComponents() {
    using namespace GameLogic::UI::MapEditorUI;
    // The map editor's wave panel, its entry editor, stepper and monster chooser.
    engine::ComponentRegistry::Register<WaveUI>("WaveUI");
    engine::ComponentRegistry::Register<WaveItem>("WaveItem");
    engine::ComponentRegistry::Register<MonstersItem>("MonstersItem");
    engine::ComponentRegistry::Register<WaveMonsterUI>("WaveMonsterUI");
    engine::ComponentRegistry::Register<WaveMonsterAttr>("WaveMonsterAttr");
    engine::ComponentRegistry::Register<ChooseMonsterUI>("ChooseMonsterUI");
    // The class name begins with a small letter and the key copies it as it is, unlike the
    // neighbouring entries. Changing the key's spelling would also mean changing the layouts that
    // use it.
    engine::ComponentRegistry::Register<chooseMonsterItem>("chooseMonsterItem");
    // Its tower slots and decorations.
    engine::ComponentRegistry::Register<TowerPosUI>("TowerPosUI");
    engine::ComponentRegistry::Register<MapEditorTowerHolder>("MapEditorTowerHolder");
    engine::ComponentRegistry::Register<MapPartUI>("MapPartUI");
    // Four names here are easily confused: MapPartUI, MapPartListItem, MapEditorMapPart and
    // MapPartTransform are separate classes with separate keys.
    engine::ComponentRegistry::Register<MapPartListItem>("MapPartListItem");
    engine::ComponentRegistry::Register<MapEditorMapPart>("MapEditorMapPart");
    engine::ComponentRegistry::Register<MapPartTransform>("MapPartTransform");
    // Its attributes and colours.
    engine::ComponentRegistry::Register<MapAttrUI>("MapAttrUI");
    engine::ComponentRegistry::Register<MapAttrTowerIcon>("MapAttrTowerIcon");
    // A further editor panel belongs in this function. Check its key against the longer list above
    // as well, because both functions fill the same registry.
    engine::ComponentRegistry::Register<ColorPickUI>("ColorPickUI");
}
