#pragma once

#include <array>
#include <string_view>

// The names the code asks the content for. Code that opens a screen, plays a sound, loads a
// template or asset, reads a default-configuration key or composes a text key takes the name
// from these tables (or adds it here), and the content validator (tests/content) checks that
// every one resolves in the packed content. Add a row when code starts to name something new;
// a row whose name the content lacks fails the validator, not the player.
namespace GameLib::Content {

// One name and who names it, for the validator's message.
struct NamedBy {
    std::string_view name;
    std::string_view namedBy;
};

// Text keys composed from the rows of one config table: prefix + the row's id in decimal.
struct LanguageKeyFamily {
    std::string_view prefix;
    std::string_view table;  // the `Configs` field whose rows make the keys
    std::string_view namedBy;
};

// A row field whose value is a text key.
struct LanguageKeyField {
    std::string_view table;  // the `Configs` field
    std::string_view field;  // the row's field holding the key
    std::string_view namedBy;
};

// Keys of "defaultConfig.bytes" that the code reads.
inline constexpr std::array kDefaultConfigKeys{
    NamedBy{"cdnPath", "GameFramework::init"},
    NamedBy{"editorLoadCND", "GameFramework::init"},
    NamedBy{"pbPath", "PBData::init"},
    NamedBy{"gameProVersion", "GameControl::Start"},
};

// The default configuration's key of the config tables' asset path, and the path used when
// the key is absent.
inline constexpr std::string_view kConfigTablesKey = "pbPath";
inline constexpr std::string_view kConfigTablesPath = "assets/gamelogic/res/config/pb.bytes";
inline constexpr std::string_view kBuiltInMapDataPath = "assets/gamelogic/res/config/mapdatas.bytes";

// Text assets the code loads by path.
inline constexpr std::array kTextAssets{
    NamedBy{kConfigTablesPath, "PBData::init"},
    NamedBy{kBuiltInMapDataPath, "PBData::init"},
};

// Object templates the code instantiates by path (screens go through kScreenKeys instead).
inline constexpr std::array kTemplatePaths{
    NamedBy{"assets/gamelogic/res/prefab/map/levelBtn.json", "GameMap::updateMapList"},
};

// Screens the code opens by key (rows of `UIPathConfigs`).
inline constexpr std::array kScreenKeys{
    NamedBy{"mainui", "GameControl::Start, MainUI"},
    NamedBy{"promptui", "GameControl::showTooltip"},
    NamedBy{"setui", "MainUI::openSetUIFun"},
};

// Sounds the code plays by key (rows of `AudioClipConfigs`).
inline constexpr std::array kSoundKeys{
    NamedBy{"openUI", "UIView::playOpenAudio"},
    NamedBy{"closeUI", "UIView::playCloseAudio"},
    NamedBy{"gold1", "GameControl::adsFun"},
    NamedBy{"hailangsheng", "GameMap::Update (the island's surf)"},
    NamedBy{"haiou", "Seagull"},
    NamedBy{"jingyujiaosheng", "Whale"},
};

// Text keys the code names literally (rows of `LanguageConfigs`).
inline constexpr std::array kLanguageKeys{
    NamedBy{"map_lable1", "the tower build menu, without enough gold"},
    NamedBy{"buyItemLimit", "the shop, at an item's buy limit"},
    NamedBy{"freeBtnText", "the shop's free-diamond offer"},
    NamedBy{"mainUI_Btn1Name", "MainUI"},
    NamedBy{"mainUI_Btn2Name", "MainUI"},
    NamedBy{"mainUI_Btn3Name", "MainUI"},
    NamedBy{"mainUI_Btn4Name", "MainUI"},
    NamedBy{"mainUI_Btn5Name", "MainUI"},
    NamedBy{"mainUI_Btn6Name", "MainUI"},
    NamedBy{"setui_lable1", "SetUI"},
    NamedBy{"setui_lable2", "SetUI"},
    NamedBy{"setui_lable3", "SetUI"},
    NamedBy{"setui_lable4", "SetUI"},
    NamedBy{"setui_lable5", "SetUI"},
    NamedBy{"setui_lable6", "SetUI"},
};

// Text keys the screens compose from config rows.
inline constexpr std::array kLanguageKeyFamilies{
    LanguageKeyFamily{"monsterName_", "MonsterConfigs", "the monster screens"},
    LanguageKeyFamily{"monsterDesc_", "MonsterConfigs", "the monster screens"},
    LanguageKeyFamily{"towerName_", "TowerConfigs", "the tower screens"},
    LanguageKeyFamily{"towerDesc_", "TowerConfigs", "the tower screens"},
    LanguageKeyFamily{"skillName_", "SkillConfigs", "the skill screens"},
    LanguageKeyFamily{"skillDesc_", "SkillConfigs", "the skill screens"},
    LanguageKeyFamily{"technologyName_", "TechnologyConfigs", "the technology screen"},
    LanguageKeyFamily{"technologyDesc_", "TechnologyConfigs", "the technology screen"},
    LanguageKeyFamily{"heroName", "HeroConfigs", "the hero screens"},
    LanguageKeyFamily{"heroDesc", "HeroConfigs", "the hero screens"},
};

// Config rows that name their own text keys.
inline constexpr std::array kLanguageKeyFields{
    LanguageKeyField{"ShopInfoConfigs", "NameKey", "the shop"},
    LanguageKeyField{"ShopInfoConfigs", "DescKey", "the shop"},
    LanguageKeyField{"PayInfoConfigs", "NameKey", "the shop's offers"},
    LanguageKeyField{"PayInfoConfigs", "DescKey", "the shop's offers"},
};

}  // namespace GameLib::Content
