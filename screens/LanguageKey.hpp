#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A family of text keys composed from the rows of one config table: the prefix and the row's
// id in decimal ("monsterName_" + 1001).
struct LanguageKeyFamily final {
    std::string_view prefix;
    // The config table (a field of the config tables) whose rows make the keys.
    std::string_view table;

    std::string Key(std::int32_t id) const { return std::string(prefix) + std::to_string(id); }
};

// A field of a config table's rows whose value is a text key.
struct LanguageKeyField final {
    std::string_view table;
    std::string_view field;
};

// The text keys the screens show (rows of LanguageConfigs): the keys they name as they stand,
// each constant's value its own name, and the families they compose from config rows. A new
// key or family gets a constant here and an entry in its kChecked list; the content validator
// checks that every one has its row in every language.
struct LanguageKey final {
    LanguageKey() = delete;

    // The main menu's buttons.
    static constexpr std::string_view mainUI_Btn1Name = "mainUI_Btn1Name";
    static constexpr std::string_view mainUI_Btn2Name = "mainUI_Btn2Name";
    static constexpr std::string_view mainUI_Btn3Name = "mainUI_Btn3Name";
    static constexpr std::string_view mainUI_Btn4Name = "mainUI_Btn4Name";
    static constexpr std::string_view mainUI_Btn5Name = "mainUI_Btn5Name";
    static constexpr std::string_view mainUI_Btn6Name = "mainUI_Btn6Name";
    // The settings screen.
    static constexpr std::string_view setui_lable1 = "setui_lable1";
    static constexpr std::string_view setui_lable2 = "setui_lable2";
    static constexpr std::string_view setui_lable3 = "setui_lable3";
    static constexpr std::string_view setui_lable4 = "setui_lable4";
    static constexpr std::string_view setui_lable5 = "setui_lable5";
    static constexpr std::string_view setui_lable6 = "setui_lable6";
    // The tower build menu's tip without enough gold.
    static constexpr std::string_view map_lable1 = "map_lable1";
    // The shop: an item at its buy limit; the free-diamond offer.
    static constexpr std::string_view buyItemLimit = "buyItemLimit";
    static constexpr std::string_view freeBtnText = "freeBtnText";
    // The battle HUD: the level counter's caption, the camp badge's sides, the element gauge's
    // tip (a format: {0} the element's name, {1} yang and {2} yin in percent).
    static constexpr std::string_view level = "level";
    static constexpr std::string_view yang = "yang";
    static constexpr std::string_view yin = "yin";
    static constexpr std::string_view wuxingTooltip1 = "wuxingTooltip1";
    // The game-over screen's buttons.
    static constexpr std::string_view restartGameText = "restartGameText";
    static constexpr std::string_view backMenu = "backMenu";
    // The five elements' names, "wuxing_" + the element id (1 metal, 2 wood, 3 water, 4 fire,
    // 5 earth).
    static constexpr std::string_view wuxing_ = "wuxing_";
    static constexpr std::array<std::string_view, 5> wuxingNames{"wuxing_1", "wuxing_2", "wuxing_3",
                                                                 "wuxing_4", "wuxing_5"};
    // The name key of element `id`; an id outside 1 to 5 gives a key no row has.
    static std::string wuxing(std::int32_t id) { return std::string(wuxing_) + std::to_string(id); }

    // The pause menu's resume button (its title is the settings screen's, its other buttons the
    // game-over screen's).
    static constexpr std::string_view seMenuUI_label1 = "seMenuUI_label1";
    // The tower menus' sell button.
    static constexpr std::string_view towerSell = "towerSell";
    // The info panel's stat labels.
    static constexpr std::string_view entityInfo_hp = "entityInfo_hp";
    static constexpr std::string_view entityInfo_atk = "entityInfo_atk";
    static constexpr std::string_view entityInfo_atkSpeed = "entityInfo_atkSpeed";
    static constexpr std::string_view entityInfo_atkRange = "entityInfo_atkRange";
    static constexpr std::string_view entityInfo_speed = "entityInfo_speed";
    static constexpr std::string_view entityInfo_def = "entityInfo_def";
    static constexpr std::string_view entityInfo_magicDef = "entityInfo_magicDef";
    static constexpr std::string_view entityInfo_life = "entityInfo_life";
    // The map editor's wave, tower-slot, decoration and attribute panels: captions (each a label
    // object of that name, filled by the panel's LanguageText), and the tips formatted with the
    // wave, the entry and the road or lane they name.
    static constexpr std::string_view mapEditorUI_waves = "mapEditorUI_waves";
    static constexpr std::string_view mapEditorUI_monsters = "mapEditorUI_monsters";
    static constexpr std::string_view mapEditorUI_waveDelay = "mapEditorUI_waveDelay";
    static constexpr std::string_view mapEditorUI_count = "mapEditorUI_count";
    static constexpr std::string_view mapEditorUI_road = "mapEditorUI_road";
    static constexpr std::string_view mapEditorUI_lane = "mapEditorUI_lane";
    static constexpr std::string_view mapEditorUI_spawnDelay = "mapEditorUI_spawnDelay";
    static constexpr std::string_view mapEditorUI_interval = "mapEditorUI_interval";
    static constexpr std::string_view mapEditorUI_boss = "mapEditorUI_boss";
    static constexpr std::string_view mapEditorUI_apply = "mapEditorUI_apply";
    static constexpr std::string_view mapEditorUI_ok = "mapEditorUI_ok";
    static constexpr std::string_view mapEditorUI_chooseMonster = "mapEditorUI_chooseMonster";
    static constexpr std::string_view mapEditorUI_monsterGold = "mapEditorUI_monsterGold";
    static constexpr std::string_view mapEditorUI_waveRoadMissing = "mapEditorUI_waveRoadMissing";
    static constexpr std::string_view mapEditorUI_waveLaneMissing = "mapEditorUI_waveLaneMissing";
    static constexpr std::string_view mapEditorUI_unknownMonster = "mapEditorUI_unknownMonster";
    static constexpr std::string_view mapEditorUI_towerSlots = "mapEditorUI_towerSlots";
    static constexpr std::string_view mapEditorUI_add = "mapEditorUI_add";
    static constexpr std::string_view mapEditorUI_remove = "mapEditorUI_remove";
    static constexpr std::string_view mapEditorUI_decorations = "mapEditorUI_decorations";
    static constexpr std::string_view mapEditorUI_copy = "mapEditorUI_copy";
    static constexpr std::string_view mapEditorUI_scaleRefused = "mapEditorUI_scaleRefused";
    static constexpr std::string_view mapEditorUI_attributes = "mapEditorUI_attributes";
    static constexpr std::string_view mapEditorUI_startGold = "mapEditorUI_startGold";
    static constexpr std::string_view mapEditorUI_towerLevel = "mapEditorUI_towerLevel";
    static constexpr std::string_view mapEditorUI_forbiddenTowers = "mapEditorUI_forbiddenTowers";
    static constexpr std::string_view mapEditorUI_groundColor = "mapEditorUI_groundColor";
    static constexpr std::string_view mapEditorUI_roadColor = "mapEditorUI_roadColor";
    static constexpr std::string_view mapEditorUI_pickColor = "mapEditorUI_pickColor";

    // The element screen: the three modes' names and descriptions, an entry's state (also the
    // unlock buttons' caption), the cards' button.
    static constexpr std::string_view wuxing_infoA = "wuxing_infoA";
    static constexpr std::string_view wuxing_infoB = "wuxing_infoB";
    static constexpr std::string_view wuxing_infoC = "wuxing_infoC";
    static constexpr std::string_view wuxing_descA = "wuxing_descA";
    static constexpr std::string_view wuxing_descB = "wuxing_descB";
    static constexpr std::string_view wuxing_descC = "wuxing_descC";
    static constexpr std::string_view wuxing_unlock = "wuxing_unlock";
    static constexpr std::string_view wuxing_lock = "wuxing_lock";
    static constexpr std::string_view wuxing_chakan = "wuxing_chakan";

    // The battle's action bars: the tip of a cooling active skill, of a price the diamonds cannot
    // pay (a boost, a link on the element screen), and the message box's confirmation of a boost, its title and its button.
    static constexpr std::string_view mainUI_label1 = "mainUI_label1";
    static constexpr std::string_view noDiamond = "noDiamond";
    static constexpr std::string_view msg_1 = "msg_1";
    static constexpr std::string_view messageBoxTitle = "messageBoxTitle";
    static constexpr std::string_view messageBoxBtn = "messageBoxBtn";
    // The battle items' names and descriptions, "itemName_" / "itemDesc_" + the item id.
    static constexpr std::array<std::string_view, 4> itemNames{"itemName_1001", "itemName_1002",
                                                               "itemName_1003", "itemName_1004"};
    static constexpr std::array<std::string_view, 4> itemDescs{"itemDesc_1001", "itemDesc_1002",
                                                               "itemDesc_1003", "itemDesc_1004"};

    // The floating tip of a map that cannot be played.
    static constexpr std::string_view mapCannotPlay = "mapCannotPlay";

    // The technology screen: the raise button (shared with the skill library), the tips at the
    // top level and without enough stars.
    static constexpr std::string_view towerUI_label2 = "towerUI_label2";
    static constexpr std::string_view technologyUI_lable1 = "technologyUI_lable1";
    static constexpr std::string_view technologyUI_lable2 = "technologyUI_lable2";
    // The ad offer (lable5 and lable6 are formats: {0} the gold or the diamonds); the tip when no
    // ad is ready to show.
    static constexpr std::string_view adsui_lable1 = "adsui_lable1";
    static constexpr std::string_view adsui_lable2 = "adsui_lable2";
    static constexpr std::string_view adsui_lable3 = "adsui_lable3";
    static constexpr std::string_view adsui_lable4 = "adsui_lable4";
    static constexpr std::string_view adsui_lable5 = "adsui_lable5";
    static constexpr std::string_view adsui_lable6 = "adsui_lable6";
    static constexpr std::string_view adsNotReady = "adsNotReady";
    // The shop: the goods' buy button.
    static constexpr std::string_view shopUI_BuyBtnText = "shopUI_BuyBtnText";
    // The skill library's tips at the top level and without enough gold; the skill choice.
    static constexpr std::string_view skillUI_lable1 = "skillUI_lable1";
    static constexpr std::string_view skillUI_lable2 = "skillUI_lable2";
    static constexpr std::string_view chooseSkillUI_label1 = "chooseSkillUI_label1";
    static constexpr std::string_view chooseSkillUI_label2 = "chooseSkillUI_label2";
    // The skill library's title and the captions of its cooldown and target count (the other
    // meta screens take their titles from the main menu's buttons).
    static constexpr std::string_view skillUI_title = "skillUI_title";
    static constexpr std::string_view skillUI_cd = "skillUI_cd";
    static constexpr std::string_view skillUI_targets = "skillUI_targets";
    // The hero screen: its buttons, its captions, and its tips (all stars bought, diamonds
    // short, another hero already in battle). heroBattleBtnText1 is the caption of the hero in
    // battle (send it to rest), heroBattleBtnText2 that of any other (send it to battle). The
    // title is filled by the layout's own text filler, under the prefix "heroui_".
    static constexpr std::string_view heroUpgradeBtnText = "heroUpgradeBtnText";
    static constexpr std::string_view heroBattleBtnText1 = "heroBattleBtnText1";
    static constexpr std::string_view heroBattleBtnText2 = "heroBattleBtnText2";
    static constexpr std::string_view heroReliveLabel = "heroReliveLabel";
    static constexpr std::string_view heroBaseMultipleLabel = "heroBaseMultipleLabel";
    static constexpr std::string_view heroUpgradeMultipleLabel = "heroUpgradeMultipleLabel";
    static constexpr std::string_view heroTooltip1 = "heroTooltip1";
    static constexpr std::string_view heroTooltip2 = "heroTooltip2";
    static constexpr std::string_view heroTooltip4 = "heroTooltip4";
    static constexpr std::string_view heroui_title = "heroui_title";
    // The map editor: its tabs and buttons, the map list's captions, and the tips of a refused
    // save or a failed write of the map file.
    static constexpr std::string_view mapEditorUI_maplistIDText = "mapEditorUI_maplistIDText";
    static constexpr std::string_view mapEditorUI_maplistGoldText = "mapEditorUI_maplistGoldText";
    static constexpr std::string_view mapEditorUI_maplistLifeText = "mapEditorUI_maplistLifeText";
    static constexpr std::string_view mapEditorUI_maplistWaveText = "mapEditorUI_maplistWaveText";
    static constexpr std::string_view mapEditor_saveFailed = "mapEditor_saveFailed";
    static constexpr std::string_view mapEditor_roadTooShort = "mapEditor_roadTooShort";
    static constexpr std::string_view mapEditor_waveBadRoad = "mapEditor_waveBadRoad";
    static constexpr std::string_view mapEditor_cannotSave = "mapEditor_cannotSave";

    static constexpr std::array kChecked{
        mainUI_Btn1Name,
        mainUI_Btn2Name,
        mainUI_Btn3Name,
        mainUI_Btn4Name,
        mainUI_Btn5Name,
        mainUI_Btn6Name,
        setui_lable1,
        setui_lable2,
        setui_lable3,
        setui_lable4,
        setui_lable5,
        setui_lable6,
        map_lable1,
        buyItemLimit,
        freeBtnText,
        mapCannotPlay,
        level,
        yang,
        yin,
        wuxingTooltip1,
        restartGameText,
        backMenu,
        wuxingNames[0],
        wuxingNames[1],
        wuxingNames[2],
        wuxingNames[3],
        wuxingNames[4],
        seMenuUI_label1,
        towerSell,
        entityInfo_hp,
        entityInfo_atk,
        entityInfo_atkSpeed,
        entityInfo_atkRange,
        entityInfo_speed,
        entityInfo_def,
        entityInfo_magicDef,
        entityInfo_life,
        wuxing_infoA,
        wuxing_infoB,
        wuxing_infoC,
        wuxing_descA,
        wuxing_descB,
        wuxing_descC,
        wuxing_unlock,
        wuxing_lock,
        wuxing_chakan,
        heroUpgradeBtnText,
        heroBattleBtnText1,
        heroBattleBtnText2,
        heroReliveLabel,
        heroBaseMultipleLabel,
        heroUpgradeMultipleLabel,
        heroTooltip1,
        heroTooltip2,
        heroTooltip4,
        heroui_title,
        mapEditorUI_maplistIDText,
        mapEditorUI_maplistGoldText,
        mapEditorUI_maplistLifeText,
        mapEditorUI_maplistWaveText,
        mapEditor_saveFailed,
        mapEditor_roadTooShort,
        mapEditor_waveBadRoad,
        mapEditor_cannotSave,
        mainUI_label1,
        noDiamond,
        msg_1,
        messageBoxTitle,
        messageBoxBtn,
        itemNames[0],
        itemNames[1],
        itemNames[2],
        itemNames[3],
        itemDescs[0],
        itemDescs[1],
        itemDescs[2],
        itemDescs[3],
        mapEditorUI_waves,
        mapEditorUI_monsters,
        mapEditorUI_waveDelay,
        mapEditorUI_count,
        mapEditorUI_road,
        mapEditorUI_lane,
        mapEditorUI_spawnDelay,
        mapEditorUI_interval,
        mapEditorUI_boss,
        mapEditorUI_apply,
        mapEditorUI_ok,
        mapEditorUI_chooseMonster,
        mapEditorUI_monsterGold,
        mapEditorUI_waveRoadMissing,
        mapEditorUI_waveLaneMissing,
        mapEditorUI_unknownMonster,
        mapEditorUI_towerSlots,
        mapEditorUI_add,
        mapEditorUI_remove,
        mapEditorUI_decorations,
        mapEditorUI_copy,
        mapEditorUI_scaleRefused,
        mapEditorUI_attributes,
        mapEditorUI_startGold,
        mapEditorUI_towerLevel,
        mapEditorUI_forbiddenTowers,
        mapEditorUI_groundColor,
        mapEditorUI_roadColor,
        mapEditorUI_pickColor,
        towerUI_label2,
        technologyUI_lable1,
        technologyUI_lable2,
        adsui_lable1,
        adsui_lable2,
        adsui_lable3,
        adsui_lable4,
        adsui_lable5,
        adsui_lable6,
        adsNotReady,
        shopUI_BuyBtnText,
        skillUI_lable1,
        skillUI_lable2,
        chooseSkillUI_label1,
        chooseSkillUI_label2,
        skillUI_title,
        skillUI_cd,
        skillUI_targets,
    };

    // Names and descriptions of monsters, towers, skills, technologies and heroes, and the
    // soldiers' names.
    static constexpr LanguageKeyFamily monsterName_{"monsterName_", "MonsterConfigs"};
    static constexpr LanguageKeyFamily monsterDesc_{"monsterDesc_", "MonsterConfigs"};
    static constexpr LanguageKeyFamily towerName_{"towerName_", "TowerConfigs"};
    static constexpr LanguageKeyFamily towerDesc_{"towerDesc_", "TowerConfigs"};
    static constexpr LanguageKeyFamily soldierName_{"soldierName_", "SoldierConfigs"};
    static constexpr LanguageKeyFamily skillName_{"skillName_", "SkillConfigs"};
    static constexpr LanguageKeyFamily skillDesc_{"skillDesc_", "SkillConfigs"};
    static constexpr LanguageKeyFamily technologyName_{"technologyName_", "TechnologyConfigs"};
    static constexpr LanguageKeyFamily technologyDesc_{"technologyDesc_", "TechnologyConfigs"};
    static constexpr LanguageKeyFamily heroName{"heroName", "HeroConfigs"};
    static constexpr LanguageKeyFamily heroDesc{"heroDesc", "HeroConfigs"};

    static constexpr std::array kFamiliesChecked{
        monsterName_,    monsterDesc_,    towerName_, towerDesc_, skillName_,   skillDesc_,
        technologyName_, technologyDesc_, heroName,   heroDesc,   soldierName_,
    };

    // Rows of the shop and of its offers name their own texts.
    static constexpr std::array kFieldsChecked{
        LanguageKeyField{"ShopInfoConfigs", "NameKey"},
        LanguageKeyField{"ShopInfoConfigs", "DescKey"},
        LanguageKeyField{"PayInfoConfigs", "NameKey"},
        LanguageKeyField{"PayInfoConfigs", "DescKey"},
    };
};
