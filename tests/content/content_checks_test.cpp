// The validator's rules, each shown to catch the fault it is for on a small packed fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include <array>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "game/GameComponents.hpp"
#include "tests/content/ContentChecks.hpp"
#include "tests/content/ContentFixture.hpp"

namespace ContentCheck {
namespace {

using GameLib::Data::Configs;

// The fault tests rest on this one: if the unchanged fixture had a problem of its own, a fault
// case could match it by accident. Problems are added as failures one by one, so a broken fixture
// shows its whole list.
TEST(ContentChecks, AFixturePackedAsWrittenHasNoProblem) {
    ContentFixture fixture;
    const Problems problems = fixture.PackAndValidate();
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// One way to spoil the fixture and a fragment of the message it must cause. The fragment is
// matched as a substring of the validator's wording, so rewording a message there means changing
// it here as well.
struct TableFault {
    const char* name;
    // Runs before packing, so it can change the tables, the texts of the configuration and bundle
    // list, and the source files.
    std::function<void(ContentFixture&)> change;
    const char* expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const TableFault& c, std::ostream* os) {
    *os << c.name;
}

class ContentChecksFault : public ::testing::TestWithParam<TableFault> {};

// Each case gets a fixture of its own, so faults cannot add up. Other problems may appear beside
// the expected one, since a single change can break several rules; Mentions prints the whole list
// when none matches.
TEST_P(ContentChecksFault, IsReported) {
    ContentFixture fixture;
    GetParam().change(fixture);
    EXPECT_TRUE(Mentions(fixture.PackAndValidate(), GetParam().expected));
}

// Returns a reference into the fixture's table, so a change made through it is part of what Pack
// encodes.
GameLib::Data::AudioClipConfig& Click(ContentFixture& f) {
    return f.configs.AudioClipConfigs().at("click");
}

// Where possible a case breaks one rule and keeps its neighbours. The clip of another kind, for
// example, is a file that a bundle does hold, so it can fail only for its extension, and the clip
// that no bundle holds is added after a good one, so checking just the first clip would miss it.
const TableFault kTableFaults[] = {
    {"TextMissingOneLanguage", [](ContentFixture& f) { f.configs.LanguageConfigs().at("hello").set_TH(""); },
     "the TH text is empty"},
    {"TextRowKeyUnlikeMapKey",
     [](ContentFixture& f) { f.configs.LanguageConfigs().at("hello").set_Key("hallo"); },
     "LanguageConfigs['hello']: its Key 'hallo' differs"},
    {"SoundKeyUnlikeMapKey", [](ContentFixture& f) { Click(f).set_Key("Click"); },
     "stopping the sound by key would miss it"},
    {"SoundWithoutClip", [](ContentFixture& f) { Click(f).Files().clear(); }, "names no clip file"},
    {"SoundClipNoBundleHolds",
     [](ContentFixture& f) { Click(f).Files().push_back("assets/gamelogic/res/audio/missing.wav"); },
     "'assets/gamelogic/res/audio/missing.wav', which no bundle holds"},
    {"SoundClipOfAnotherKind",
     [](ContentFixture& f) { Click(f).Files()[0] = "assets/gamelogic/res/prefab/ui/testui.json"; },
     "is no .wav or .ogg file"},
    {"SoundWithNegativeVolume", [](ContentFixture& f) { Click(f).set_Volume(-1); }, "Volume must be"},
    {"ScreenTemplateNoBundleHolds",
     [](ContentFixture& f) {
         // The path has the right prefix and extension, so the rule it breaks is the one that a
         // bundle must hold it.
         f.configs.UIPathConfigs().at("testui").set_Path("assets/gamelogic/res/prefab/ui/x.json");
     },
     "'assets/gamelogic/res/prefab/ui/x.json', which no bundle holds"},
    {"ScreenPathOutsideTheResourceRoot",
     [](ContentFixture& f) { f.configs.UIPathConfigs().at("testui").set_Path("ui/testui.json"); },
     "must be a template (.json) under"},
    {"ScreenTheCodeOpensWithoutRow", [](ContentFixture& f) { f.configs.UIPathConfigs().Remove("testui"); },
     "opens the screen 'testui', which UIPathConfigs lacks"},
    {"SoundTheCodePlaysWithoutRow", [](ContentFixture& f) { f.configs.AudioClipConfigs().Remove("click"); },
     "plays the sound 'click', which AudioClipConfigs lacks"},
    {"TextTheCodeShowsWithoutRow", [](ContentFixture& f) { f.configs.LanguageConfigs().Remove("hello"); },
     "shows the text 'hello', which LanguageConfigs lacks"},
    {"ComposedTextKeyWithoutRow",
     [](ContentFixture& f) {
         // The name text is added and the description is not, which shows that the two composed
         // keys are looked up separately. The row is otherwise bare and breaks monster rules too,
         // such as the one for health, but this case asks for the text alone.
         GameLib::Data::MonsterConfig monster;
         monster.set_ID(1001);
         f.configs.MonsterConfigs().Set(1001, monster);
         f.configs.LanguageConfigs().Set("monsterName_1001", FullTextRow("monsterName_1001"));
     },
     "'monsterDesc_1001' for MonsterConfigs row 1001"},
    {"ShopRowNamingAMissingText",
     [](ContentFixture& f) {
         // The name key and the price are valid, leaving the description key as the row's fault.
         GameLib::Data::ShopInfoConfig goods;
         goods.set_Id(3);
         goods.set_NameKey("hello");
         goods.set_DescKey("goods3desc");
         goods.set_Price(10);
         f.configs.ShopInfoConfigs().Set(3, goods);
     },
     "ShopInfoConfigs row 3: its DescKey 'goods3desc'"},
    {"ShopGoodsGivenAway",
     [](ContentFixture& f) {
         // No price is set, so the field reads as its default, 0. Both text keys point at the
         // existing "hello", so they cause no problem of their own.
         GameLib::Data::ShopInfoConfig goods;
         goods.set_Id(3);
         goods.set_NameKey("hello");
         goods.set_DescKey("hello");
         f.configs.ShopInfoConfigs().Set(3, goods);
     },
     "ShopInfoConfigs[3]: its Price 0 must be more than 0"},
    {"TemplateThatDoesNotBuild",
     [](ContentFixture& f) {
         // The constructor has already written this source; using the same relative path replaces
         // it, and the bundle list can stay as it is.
         f.AddSource("ui/testui.json", R"({"name": "TestUI", "components": [{"type": "NoSuchComponent"}]})");
     },
     "template 'assets/gamelogic/res/prefab/ui/testui.json'"},
    {"EffectTemplateThatCannotMove",
     [](ContentFixture& f) {
         // The component types must be registered before the validator builds the template;
         // otherwise the type would be unknown and the speed rule would never be reached.
         GameLogic::RegisterGameComponents();
         f.bundleList += "bundle effect\nassets/gamelogic/res/prefab/effect/arrow.json effect/arrow.json\n";
         // The component sits on a child, not on the root, so the rule must look through the whole
         // object tree. The "prefab/effect/" part of the packed path is what makes the rule apply.
         f.AddSource("effect/arrow.json", R"({"name": "arrow", "children": [{"name": "shot", "components": [
             {"type": "BaseEffectGuangQiu", "speed": 0}]}]})");
     },
     "the 'BaseEffectGuangQiu' has the speed 0; an effect's speed must be above 0"},
    {"ElementDisplayWithoutItsFiveMarkers",
     [](ContentFixture& f) {
         GameLogic::RegisterGameComponents();
         // Both lists are present but empty, which tests the count of entries and not the presence
         // of the property.
         f.AddSource("ui/testui.json", R"({"name": "TestUI", "children": [
             {"name": "Marker", "components": [{"type": "CheckWuXing", "left": [], "right": []}]}]})");
     },
     "the 'CheckWuXing''s 'left' holds 0 entries; it must hold 5"},
    {"DefaultConfigWithoutAKeyTheCodeReads",
     [](ContentFixture& f) {
         // This is the fixture's own text without its last line, so gameProVersion is the one key
         // that loses its value.
         f.defaultConfig =
             "cdnPath=local\neditorLoadCND=false\npbPath=assets/gamelogic/res/config/pb.bytes\n";
     },
     "the code reads the key 'gameProVersion', which has no value"},
    {"DefaultConfigWithAnOddServer",
     [](ContentFixture& f) { f.defaultConfig.replace(0, 14, "cdnPath=ftp://x\n"); },
     "cdnPath must be 'local' or an http(s) address"},
    {"DefaultConfigNamingMissingTables",
     [](ContentFixture& f) { f.defaultConfig += "pbPath=assets/gamelogic/res/config/other.bytes\n"; },
     "pbPath names the asset 'assets/gamelogic/res/config/other.bytes'"},
    {"ConfigTablesNotPacked",
     [](ContentFixture& f) {
         // Cuts the whole line, line feed included. The path starts at 14, just after "bundle
         // config" and its line feed, and the next line feed is at 66, so 66 + 1 - 14 = 53
         // characters go. The bundle keeps its other entry, the map table.
         const std::size_t line = f.bundleList.find("assets/gamelogic/res/config/pb.bytes");
         f.bundleList.erase(line, f.bundleList.find('\n', line) + 1 - line);
     },
     "PBData::kTextAssetsChecked names the asset 'assets/gamelogic/res/config/pb.bytes'"},
};

// The case name becomes part of the test name, so it must be unique within the table and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, ContentChecksFault, ::testing::ValuesIn(kTableFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// A fixture with one plain monster: its row, its two texts and its template in a bundle.
constexpr const char* kMonsterPath = "assets/gamelogic/res/prefab/monster/1001.json";

// Adds what a valid monster needs in four places: the table row, the two texts composed from its
// id, the template source and a bundle that holds it. It must run before Grunt, which expects the
// row, and before packing.
void AddMonster(ContentFixture& f, const char* model = R"({"name": "monster1001",
      "components": [{"type": "UnitAnimation"}, {"type": "Enemy", "AttackStartPos": {"ref": "Muzzle"}}],
      "children": [{"name": "Muzzle"}]})") {
    GameLogic::RegisterGameComponents();
    GameLib::Data::MonsterConfig monster;
    monster.set_ID(1001);
    monster.set_WuXing(5);
    monster.set_Hp(60);
    monster.set_Speed(3.0f);
    monster.set_Gold(5);
    monster.set_CostLife(1);
    monster.set_MinAttack(3);
    monster.set_MaxAttack(5);
    monster.set_AttackInterval(30);
    // The hit frame must lie from 2 to AttackInterval - 1, here 2 to 29, so 12 leaves room on both
    // sides for the fault cases.
    monster.set_AttackFrame(12);
    monster.set_TemplatePath(kMonsterPath);
    f.configs.MonsterConfigs().Set(1001, monster);
    f.configs.LanguageConfigs().Set("monsterName_1001", FullTextRow("monsterName_1001"));
    f.configs.LanguageConfigs().Set("monsterDesc_1001", FullTextRow("monsterDesc_1001"));
    f.AddSource("monster/1001.json", model);
    // The bundle list ends with a line feed, so new bundles can simply be appended; this text ends
    // with one too, so a further bundle can follow.
    f.bundleList += "bundle monster/1001\n" + std::string(kMonsterPath) + " monster/1001.json\n";
}

// Gives the row itself, not a copy, so that a fault case changes what is packed. AddMonster must
// have run on the fixture.
GameLib::Data::MonsterConfig& Grunt(ContentFixture& f) {
    return f.configs.MonsterConfigs().at(1001);
}

// Shows that AddMonster adds no problem of its own, which the monster faults below depend on.
TEST(ContentChecks, AMonsterWithItsRowTextsAndTemplateHasNoProblem) {
    ContentFixture fixture;
    AddMonster(fixture);
    for (const std::string& problem : fixture.PackAndValidate())
        ADD_FAILURE() << problem;
}

class MonsterFault : public ::testing::TestWithParam<TableFault> {};

// The valid monster is added first and spoiled afterwards, so a case can change its row or replace
// its template source before anything is packed.
TEST_P(MonsterFault, IsReported) {
    ContentFixture fixture;
    AddMonster(fixture);
    GetParam().change(fixture);
    EXPECT_TRUE(Mentions(fixture.PackAndValidate(), GetParam().expected));
}

// Several cases sit right at a limit. With an interval of 30 the last hit frame allowed is 29, so
// 30 is refused, and 1 lies just under the lowest frame, 2. MinAttack 9 passes the MaxAttack of 5.
// The speed that is not a number needs care in the validator, since every ordered comparison with
// NaN is false and a plain "speed < 0" would let it through.
const TableFault kMonsterFaults[] = {
    {"IdUnlikeKey", [](ContentFixture& f) { Grunt(f).set_ID(1002); }, "its ID 1002 differs from the map key"},
    {"NoElement", [](ContentFixture& f) { Grunt(f).set_WuXing(0); }, "WuXing must be an element"},
    {"NoHealth", [](ContentFixture& f) { Grunt(f).set_Hp(0); }, "Hp must be above 0"},
    {"ArmourAboveAll", [](ContentFixture& f) { Grunt(f).set_Armor(120); }, "percentages from 0 to 100"},
    {"NegativeDodge", [](ContentFixture& f) { Grunt(f).set_Dodge(-1); }, "percentages from 0 to 100"},
    {"SpeedNotANumber", [](ContentFixture& f) { Grunt(f).set_Speed(std::nanf("")); },
     "Speed, Gold and CostLife"},
    {"NegativeGold", [](ContentFixture& f) { Grunt(f).set_Gold(-5); }, "Speed, Gold and CostLife"},
    {"AttackRangeUpsideDown", [](ContentFixture& f) { Grunt(f).set_MinAttack(9); }, "MinAttack must lie"},
    {"HitFrameAtTheCycleEnd", [](ContentFixture& f) { Grunt(f).set_AttackFrame(30); },
     "AttackFrame must lie"},
    {"HitFrameBeforeTheDodgeRoll", [](ContentFixture& f) { Grunt(f).set_AttackFrame(1); },
     "AttackFrame must lie"},
    {"TemplatePathInUpperCase",
     [](ContentFixture& f) { Grunt(f).set_TemplatePath("assets/gamelogic/res/prefab/monster/Grunt.json"); },
     "must be a lower-case .json path"},
    {"TemplateNoBundleHolds",
     [](ContentFixture& f) { Grunt(f).set_TemplatePath("assets/gamelogic/res/prefab/monster/1009.json"); },
     "names the template 'assets/gamelogic/res/prefab/monster/1009.json', which no bundle holds"},
    {"TemplateWithoutAMonsterKind",
     [](ContentFixture& f) {
         // The template still builds and the row is unchanged, so what is left to report is the
         // root without a monster component.
         f.AddSource("monster/1001.json",
                     R"({"name": "monster1001", "components": [{"type": "UnitAnimation"}]})");
     },
     "carries no monster kind"},
    {"KindWithoutTheMuzzlesItShootsFrom",
     [](ContentFixture& f) {
         // This root does carry a monster kind, so the general rule is met and the extra demand of
         // that kind is tested.
         f.AddSource("monster/1001.json",
                     R"({"name": "monster1001", "components": [{"type": "RobotMonster"}]})");
     },
     "needs its two muzzles in attackPos"},
    {"ScorpionTankWithoutItsSkillStates",
     [](ContentFixture& f) {
         // All three positions refer to the existing child "A" and an Animator is present, so the
         // muzzles are in order and the two skill states are what the model lacks.
         f.AddSource("monster/1001.json", R"({"name": "monster1001", "components": [{"type": "Animator"},
             {"type": "XieZITankMonster", "weiPaoPos": {"ref": "A"}, "paoAtkPos1": {"ref": "A"},
              "paoAtkPos2": {"ref": "A"}}], "children": [{"name": "A"}]})");
     },
     "plays the skill states weipao and kaipao"},
};

INSTANTIATE_TEST_SUITE_P(Monsters, MonsterFault, ::testing::ValuesIn(kMonsterFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// A fixture with one tower: its row, its two texts and its template in a bundle.
constexpr const char* kTowerPath = "assets/gamelogic/res/prefab/tower/10021.json";

// Works like AddMonster, with one difference: the row holds no template path. The validator
// derives it from the id, so 10021 leads to "tower/10021.json" in the prefab folder, and the
// bundle entry has to use that name.
void AddTower(ContentFixture& f) {
    GameLogic::RegisterGameComponents();
    GameLib::Data::TowerConfig tower;
    tower.set_Id(10021);
    tower.set_Level(1);
    tower.set_WuXing(2);
    tower.set_MinAttack(5);
    tower.set_MaxAttack(8);
    // Tower intervals are in seconds. At 30 logic steps a second, 0.5 is 15 steps, well above the
    // 2 that the rule demands to be exceeded.
    tower.set_AttackInterval(0.5f);
    tower.set_AttackRange(9.5f);
    tower.set_CostGold(80);
    f.configs.TowerConfigs().Set(10021, tower);
    f.configs.LanguageConfigs().Set("towerName_10021", FullTextRow("towerName_10021"));
    f.configs.LanguageConfigs().Set("towerDesc_10021", FullTextRow("towerDesc_10021"));
    f.AddSource("tower/10021.json", R"({"name": "tower10021", "components": [{"type": "ArrowTower"}]})");
    f.bundleList += "bundle tower/10021\n" + std::string(kTowerPath) + " tower/10021.json\n";
}

// A reference to the row that AddTower has put in the table; a change through it is packed, while
// assigning it to a value makes an independent copy.
GameLib::Data::TowerConfig& Archer(ContentFixture& f) {
    return f.configs.TowerConfigs().at(10021);
}

// The tower faults below start from this state, so it has to be free of problems.
TEST(ContentChecks, ATowerWithItsRowTextsAndTemplateHasNoProblem) {
    ContentFixture fixture;
    AddTower(fixture);
    for (const std::string& problem : fixture.PackAndValidate())
        ADD_FAILURE() << problem;
}

class TowerFault : public ::testing::TestWithParam<TableFault> {};

// The order is the same as for monsters: add the valid tower, spoil it, then pack and validate.
TEST_P(TowerFault, IsReported) {
    ContentFixture fixture;
    AddTower(fixture);
    GetParam().change(fixture);
    EXPECT_TRUE(Mentions(fixture.PackAndValidate(), GetParam().expected));
}

// The limits are tested from just outside: element 6 where 5 is the highest, level 4 where 3 is
// the highest, and MinAttack 9 against a MaxAttack of 8. The interval of 2/30 of a second is
// exactly two steps and must be refused, since the rule asks for more than two.
const TableFault kTowerFaults[] = {
    {"IdUnlikeKey", [](ContentFixture& f) { Archer(f).set_Id(10022); },
     "its Id 10022 differs from the map key"},
    {"NoElement", [](ContentFixture& f) { Archer(f).set_WuXing(6); }, "WuXing must be an element"},
    {"NoTowerLevel", [](ContentFixture& f) { Archer(f).set_Level(4); }, "Level must be a tower level"},
    {"AttackRangeUpsideDown", [](ContentFixture& f) { Archer(f).set_MinAttack(9); }, "MinAttack must lie"},
    // Two steps: the cycle would fire once and stall.
    {"IntervalOfTwoSteps", [](ContentFixture& f) { Archer(f).set_AttackInterval(2.0f / 30.0f); },
     "more than 2 logic steps"},
    {"NoReach", [](ContentFixture& f) { Archer(f).set_AttackRange(0.0f); }, "AttackRange must be above 0"},
    {"NegativePrice", [](ContentFixture& f) { Archer(f).set_CostGold(-1); }, "CostGold must be 0 or more"},
    {"NoTemplate",
     [](ContentFixture& f) {
         // A copy of the valid row under a new id, with its two texts added, so that the template
         // derived from 10022 is what the content lacks.
         GameLib::Data::TowerConfig next = Archer(f);
         next.set_Id(10022);
         f.configs.TowerConfigs().Set(10022, next);
         f.configs.LanguageConfigs().Set("towerName_10022", FullTextRow("towerName_10022"));
         f.configs.LanguageConfigs().Set("towerDesc_10022", FullTextRow("towerDesc_10022"));
     },
     "no bundle holds its template 'assets/gamelogic/res/prefab/tower/10022.json'"},
    {"TemplateWithoutATowerKind",
     [](ContentFixture& f) {
         // Enemy is a component that exists, so the template builds; it is a monster kind,
         // however, and a tower's root needs a tower kind.
         f.AddSource("tower/10021.json", R"({"name": "tower10021", "components": [{"type": "Enemy"}]})");
     },
     "carries no tower kind"},
    {"BarracksWithoutTemplate",
     [](ContentFixture& f) {
         // Repeats the template rule for another id and element, 10051 and 5, to show that the
         // demand does not depend on the kind of tower.
         GameLib::Data::TowerConfig barracks = Archer(f);
         barracks.set_Id(10051);
         barracks.set_WuXing(5);
         f.configs.TowerConfigs().Set(10051, barracks);
         f.configs.LanguageConfigs().Set("towerName_10051", FullTextRow("towerName_10051"));
         f.configs.LanguageConfigs().Set("towerDesc_10051", FullTextRow("towerDesc_10051"));
     },
     "no bundle holds its template 'assets/gamelogic/res/prefab/tower/10051.json'"},
};

INSTANTIATE_TEST_SUITE_P(Towers, TowerFault, ::testing::ValuesIn(kTowerFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// One hero row as the hero screen reads it; what its template holds is the battle's check.
GameLib::Data::Configs OneHero() {
    GameLib::Data::Configs configs;
    GameLib::Data::HeroConfig hero;
    hero.set_Id(2);
    hero.set_MaxStar(3);
    // One price for each of the three stars, which is the fewest that MaxStar 3 allows; a first
    // price of 0 is valid.
    hero.UpgradeStarNeedNum() = {0, 10, 20};
    hero.set_BaseMultiple(1.5f);
    hero.set_UpgradeStarMultiple(0.5f);
    hero.set_ReliveCD(20);
    hero.set_TemplatePath("assets/gamelogic/res/prefab/hero/2.json");
    configs.HeroConfigs().Set(2, hero);
    return configs;
}

// CheckHeroConfigs takes the tables alone and no index, so nothing is packed here and the template
// path only needs the right form; no bundle has to hold it.
TEST(ContentChecks, AHeroRowWithAPriceForEveryStarHasNoProblem) {
    Problems problems;
    CheckHeroConfigs(OneHero(), problems);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// Like TableFault, but the change receives the hero row directly, since these cases need no
// fixture folder.
struct HeroRowFault {
    const char* name;
    std::function<void(GameLib::Data::HeroConfig&)> change;
    const char* expected;
};

[[maybe_unused]] void PrintTo(const HeroRowFault& c, std::ostream* os) {
    *os << c.name;
}

class HeroFault : public ::testing::TestWithParam<HeroRowFault> {};

// The table is built anew for each case, and the change goes through the reference that at()
// gives, so it reaches the row that is checked.
TEST_P(HeroFault, IsReported) {
    GameLib::Data::Configs configs = OneHero();
    GetParam().change(configs.HeroConfigs().at(2));
    Problems problems;
    CheckHeroConfigs(configs, problems);
    EXPECT_TRUE(Mentions(problems, GetParam().expected));
}

// The fault with too few prices raises MaxStar to 4 and leaves the list at three, one short. The
// negative price is put in the middle of the list, so a check of the first entry alone would not
// find it.
const HeroRowFault kHeroFaults[] = {
    {"IdUnlikeKey", [](auto& hero) { hero.set_Id(3); }, "its Id 3 differs from the map key"},
    {"NoStars", [](auto& hero) { hero.set_MaxStar(0); }, "MaxStar must be 1 or more"},
    // The screen would index past the list when the last star is bought.
    {"FewerPricesThanStars", [](auto& hero) { hero.set_MaxStar(4); },
     "UpgradeStarNeedNum lists 3 prices for 4 stars"},
    {"NegativePrice", [](auto& hero) { hero.UpgradeStarNeedNum()[1] = -5; }, "prices of 0 or more"},
    {"NegativeRevival", [](auto& hero) { hero.set_ReliveCD(-1); }, "ReliveCD must be 0 or more"},
    {"NotANumber", [](auto& hero) { hero.set_UpgradeStarMultiple(std::numeric_limits<float>::quiet_NaN()); },
     "must be numbers of 0 or more"},
    {"UpperCaseTemplate",
     [](auto& hero) { hero.set_TemplatePath("assets/gamelogic/res/prefab/hero/Metal.json"); },
     "must be a lower-case .json path"},
};

INSTANTIATE_TEST_SUITE_P(Heroes, HeroFault, ::testing::ValuesIn(kHeroFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// The free-diamond offer beside the goods is priced 0 on purpose; only the goods must cost.
TEST(ContentChecks, ShopGoodsMustCostMoreThanNothing) {
    // The prices 1 and 0 lie on either side of the limit; -5 stands for a row that would pay the
    // buyer.
    struct PriceCase {
        std::int32_t price;
        bool refused;
    };
    for (const PriceCase c :
         {PriceCase{30, false}, PriceCase{1, false}, PriceCase{0, true}, PriceCase{-5, true}}) {
        SCOPED_TRACE("price " + std::to_string(c.price));
        Configs configs;
        GameLib::Data::ShopInfoConfig goods;
        goods.set_Id(1004);
        goods.set_ItemId(1004);
        goods.set_Price(c.price);
        configs.ShopInfoConfigs().Set(1004, goods);
        // The offer with the price 0 is present in every round, so a check that took it for goods
        // would fail even the rounds with a valid price.
        GameLib::Data::PayInfoConfig offer;
        offer.set_Id(1);
        offer.set_Diamond(10);
        offer.set_Price(0);
        configs.PayInfoConfigs().Set(1, offer);
        Problems problems;
        CheckShopConfigs(configs, problems);
        if (c.refused) {
            EXPECT_TRUE(Mentions(problems, "ShopInfoConfigs[1004]: its Price " + std::to_string(c.price) +
                                               " must be more than 0"));
            // Exactly one problem: the goods row is reported and the free offer beside it is not.
            EXPECT_EQ(problems.size(), 1u);
        } else {
            for (const std::string& problem : problems)
                ADD_FAILURE() << problem;
        }
    }
}

// Adds a second monster whose row and texts are complete but whose template is in no bundle, and a
// wave that uses it. The map is otherwise bare and breaks map rules as well, so the test looks for
// the one message and not for a count.
TEST(ContentChecks, EveryMonsterRowNeedsItsTemplateWhenAMapPlaysIt) {
    ContentFixture fixture;
    AddMonster(fixture);
    // The copy is changed and stored under its own key; the valid row 1001 that it came from stays
    // as it was.
    GameLib::Data::MonsterConfig bat = Grunt(fixture);
    bat.set_ID(1005);
    bat.set_TemplatePath("assets/gamelogic/res/prefab/monster/1005.json");
    fixture.configs.MonsterConfigs().Set(1005, bat);
    fixture.configs.LanguageConfigs().Set("monsterName_1005", FullTextRow("monsterName_1005"));
    fixture.configs.LanguageConfigs().Set("monsterDesc_1005", FullTextRow("monsterDesc_1005"));
    GameLib::Data::MapDatas maps;
    GameLib::Data::MapData map;
    map.set_Id(1);
    GameLib::Data::WaveMonster monster;
    monster.set_MonsterId(1005);
    GameLib::Data::WaveConfig wave;
    wave.Monsters().push_back(monster);
    map.mutable_Waves().Data().push_back(wave);
    fixture.maps.Data().Set(1, map);
    const Problems problems = fixture.PackAndValidate();
    EXPECT_TRUE(
        Mentions(problems,
                 "MonsterConfigs[1005] names the template 'assets/gamelogic/res/prefab/monster/1005.json', "
                 "which no bundle holds"))
        << "every kind has its template now: no row waits for one";
}

// Faults in the packed files themselves, made after packing as a broken upload would.
struct PackedFault {
    const char* name;
    // Receives the packed assets folder, unlike the change of a TableFault, which works on the
    // fixture before packing.
    std::function<void(const std::filesystem::path& assets)> change;
    const char* expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const PackedFault& c, std::ostream* os) {
    *os << c.name;
}

class ContentChecksPackedFault : public ::testing::TestWithParam<PackedFault> {};

// Packs once, damages the result and validates that same folder. PackAndValidate would not do
// here, because it packs again and would write over the damage. The fixture stays in scope because
// it owns the folder.
TEST_P(ContentChecksPackedFault, IsReported) {
    ContentFixture fixture;
    const std::filesystem::path assets = fixture.Pack();
    GetParam().change(assets);
    EXPECT_TRUE(Mentions(ValidateAssets(assets, fixture.Names()), GetParam().expected));
}

// Reads the whole list, lets the callback change the text in place and writes it back, so a case
// can alter a single record and leave the bundles and their hashes untouched.
void EditFileList(const std::filesystem::path& assets, const std::function<void(std::string&)>& edit) {
    std::string text = ReadText(assets / "remoteFileListConfig.bytes");
    edit(text);
    WriteText(assets / "remoteFileListConfig.bytes", text);
}

// These cases reach the structural checks of LoadContent. They rely on the packer's output as it
// stands: bundle files under "Android/" and records that begin with name, path and hash, separated
// by commas.
const PackedFault kPackedFaults[] = {
    {"BundleChangedAfterHashing",
     [](const std::filesystem::path& a) {
         // One extra byte is enough to change the hash, while the file list still holds the hash
         // of the file as it was packed.
         WriteText(a / "Android/sounds", ReadText(a / "Android/sounds") + "x");
     },
     "bundle 'sounds' (Android/sounds): its SHA-256 differs"},
    {"BundleFileMissing", [](const std::filesystem::path& a) { std::filesystem::remove(a / "Android/ui"); },
     "bundle 'ui' (Android/ui): the file is missing"},
    {"ResourceListedThatTheArchiveLacks",
     [](const std::filesystem::path& a) {
         // The inner find locates the record of the bundle "ui" and the outer one the end of its
         // line, so the new resource becomes the last of that record. The bundle file and its hash
         // still agree, which leaves the list of resources as the difference.
         EditFileList(a, [](std::string& t) {
             t.insert(t.find('\n', t.find("ui,Android/ui,")), ",assets/gamelogic/res/prefab/ui/other.json");
         });
     },
     "its archive entries differ from the resources"},
    {"ManifestNotListed",
     [](const std::filesystem::path& a) {
         // Removes the first line of the list, which is the manifest bundle's record; the records
         // of the other bundles stay.
         EditFileList(a, [](std::string& t) { t.erase(0, t.find('\n') + 1); });
     },
     "the file list has no manifest bundle 'Android'"},
    {"UnsafeBundlePath",
     [](const std::filesystem::path& a) {
         // "Android/ui" is 10 characters long and is replaced within the path field alone, so the
         // record still has its name, hash and resources and fails for its path.
         EditFileList(a, [](std::string& t) { t.replace(t.find("Android/ui"), 10, "../ui"); });
     },
     "the path must be relative, without '..'"},
    {"FileListMalformed",
     [](const std::filesystem::path& a) { WriteText(a / "remoteFileListConfig.bytes", "a,b\n"); },
     "needs at least name, path and hash"},
    {"DefaultConfigMissing",
     [](const std::filesystem::path& a) { std::filesystem::remove(a / "defaultConfig.bytes"); },
     "'defaultConfig.bytes' is missing"},
};

INSTANTIATE_TEST_SUITE_P(Files, ContentChecksPackedFault, ::testing::ValuesIn(kPackedFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// Assets the code names by path, family by family: a path that no bundle holds is reported
// with the list it comes from, and one that a bundle holds is not.
struct NamedAssetCase {
    const char* name;
    // A pointer to a member of CodeNames: it selects which list the test fills, so one test body
    // serves every family in the table.
    std::span<const std::string_view> CodeNames::*family;
    const char* expected;
};

void PrintTo(const NamedAssetCase& named, std::ostream* out) {
    *out << named.name;
}

class ContentChecksNamedAsset : public ::testing::TestWithParam<NamedAssetCase> {};

// Packs once and validates twice with different names, since the names are an argument of the
// validator and not part of the packed files.
TEST_P(ContentChecksNamedAsset, IsReportedOnlyWhenNoBundleHoldsIt) {
    ContentFixture fixture;
    const std::filesystem::path assets = fixture.Pack();
    // Any held path will do, whatever the family, because the rule asks whether a bundle holds the
    // asset and not what kind it is.
    static constexpr std::array<std::string_view, 1> kHeld{"assets/gamelogic/res/prefab/ui/testui.json"};
    static constexpr std::array<std::string_view, 1> kMissing{
        "assets/gamelogic/res/image/missingAtlas.asset"};
    CodeNames names = fixture.Names();
    names.*GetParam().family = kHeld;
    // No problem at all may appear here, a stricter demand than the absence of one message.
    EXPECT_TRUE(ValidateAssets(assets, names).empty());
    // The path contains a capital letter and the expected message repeats it unchanged: the lookup
    // is lower-cased, but the report keeps the spelling of the code.
    names.*GetParam().family = kMissing;
    EXPECT_TRUE(Mentions(
        ValidateAssets(assets, names),
        std::string(GetParam().expected) +
            " names the asset 'assets/gamelogic/res/image/missingAtlas.asset', which no bundle holds"));
}

const NamedAssetCase kNamedAssetCases[] = {
    {"TextAsset", &CodeNames::textAssets, "PBData::kTextAssetsChecked"},
    {"Template", &CodeNames::templatePaths, "TemplatePath::kChecked"},
    {"SpriteSet", &CodeNames::spriteSets, "GameConst::kSpriteSetsChecked"},
    {"Effect", &CodeNames::effectPaths, "EffectPath::kChecked"},
};

INSTANTIATE_TEST_SUITE_P(Families, ContentChecksNamedAsset, ::testing::ValuesIn(kNamedAssetCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A playable map: one road of three lanes with points, two tower bases beside it, waves of a
// known monster, a known piece.
GameLib::Data::MapData PlayableMap(int id) {
    // The numbers leave room for the fault cases. The lanes run from x 0 to 2 at heights 0, 1 and
    // 2, and the ribbon follows the middle one. The two bases stand at height 10, which is 9 away
    // from the ribbon, and 10 apart from each other, where two radii of 1.8 need 3.6.
    GameLib::Data::MapData map;
    map.set_Id(id);
    GameLib::Data::Road road;
    for (int lane = 0; lane < 3; ++lane) {
        GameLib::Data::Waypoints points;
        for (int p = 0; p < 3; ++p) {
            GameLib::Data::Point point;
            point.set_X(static_cast<float>(p));
            point.set_Y(static_cast<float>(lane));
            points.Points().push_back(point);
        }
        road.Waypoints().push_back(points);
    }
    // Two control points are the fewest a ribbon may have, so removing one is enough to break the
    // rule.
    for (float x : {0.0f, 2.0f}) {
        GameLib::Data::Point node;
        node.set_X(x);
        node.set_Y(1.0f);
        road.Curve().push_back(node);
    }
    map.Road().push_back(road);
    for (float x : {0.0f, 10.0f}) {
        GameLib::Data::Point base;
        base.set_X(x);
        base.set_Y(10.0f);
        map.TowerPos().push_back(base);
    }
    GameLib::Data::WaveMonster monster;
    monster.set_MonsterId(1001);
    // The road index X stays at its default, 0, the one road there is. A lane of -1 is accepted,
    // whereas lane 3 is refused because the road has lanes 0 to 2.
    monster.set_Y(-1);
    GameLib::Data::WaveConfig wave;
    wave.Monsters().push_back(monster);
    map.mutable_Waves().Data().push_back(wave);
    GameLib::Data::MapPart part;
    part.set_Key("tree");
    map.Parts().push_back(part);
    return map;
}

struct MapFault {
    const char* name;
    std::function<void(GameLib::Data::MapData&)> change;
    const char* expected;
};

// Holds the least that CheckMapDatas needs beside the map: a row for monster 1001, a row for the
// piece "tree" and its template in the index. The index is filled by hand, so nothing is packed.
class MapChecks : public ::testing::Test {
protected:
    MapChecks() {
        GameLib::Data::MonsterConfig monster;
        monster.set_ID(1001);
        configs.MonsterConfigs().Set(1001, monster);
        GameLib::Data::MapPartConfig tree;
        tree.set_Key("tree");
        tree.set_Path("assets/gamelogic/res/prefab/ui/testui.json");
        configs.MapPartConfigs().Set("tree", tree);
        // The bytes "{}" are enough, since the map rules ask whether the template is held.
        index.resourceBytes["assets/gamelogic/res/prefab/ui/testui.json"] = "{}";
    }
    // The key is passed apart from the map so that a test can store a map under a key that differs
    // from its id. The list of problems is new for each call, so results of earlier maps do not
    // carry over.
    Problems Check(const GameLib::Data::MapData& map, int key) {
        GameLib::Data::MapDatas maps;
        maps.Data().Set(key, map);
        Problems problems;
        CheckMapDatas(maps, configs, index, problems);
        return problems;
    }
    Configs configs;
    ContentIndex index;
};

// Comparing with an empty list makes the failure output show the problems that were found.
TEST_F(MapChecks, APlayableMapHasNoProblem) {
    EXPECT_EQ(Check(PlayableMap(3), 3), Problems{});
}

// Applies each fault to a fresh playable map. The distances are chosen against its layout: a base
// moved to x 3 is 3 from its neighbour, less than the 3.6 that two radii need, and a piece at x 45
// lies beyond the roughly 30.6 that the camera shows at z 0. The case with two lanes passes the
// older minimum of two and fails the demand for three.
TEST_F(MapChecks, EachRuleOfAPlayableMapIsChecked) {
    const MapFault faults[] = {
        {"KeyUnlikeId", [](auto& m) { m.set_Id(4); }, "map 3: its id 4 must equal its key"},
        {"OneLane",
         [](auto& m) {
             // A single lane without points is put back, so the road exists but has too few lanes.
             m.Road()[0].Waypoints().clear();
             m.Road()[0].Waypoints().push_back({});
         },
         "road 0: needs two lanes or more"},
        {"ShortHeroLane", [](auto& m) { m.Road()[0].Waypoints()[0].Points().clear(); },
         "road 0 needs a lane 0 of three points or more"},
        {"UnknownMonster", [](auto& m) { m.mutable_Waves().Data()[0].Monsters()[0].set_MonsterId(7); },
         "monster 7 has no MonsterConfigs row"},
        {"MissingRoad", [](auto& m) { m.mutable_Waves().Data()[0].Monsters()[0].set_X(1); },
         "walks road 1, which the map lacks"},
        {"MissingLane", [](auto& m) { m.mutable_Waves().Data()[0].Monsters()[0].set_Y(3); },
         "walks lane 3, which its road lacks"},
        {"UnknownScenery", [](auto& m) { m.Parts()[0].set_Key("rock"); },
         "the scenery piece 'rock' has no MapPartConfigs row"},
        {"NoRoad", [](auto& m) { m.Road().clear(); }, "map 3: has no road"},
        {"TwoLanes", [](auto& m) { m.Road()[0].Waypoints().erase(m.Road()[0].Waypoints().begin() + 2); },
         "needs three lanes of two points"},
        {"ShortLane",
         [](auto& m) {
             // Erasing from the second point to the end leaves lane 2 with one point. Lane 0 keeps
             // its three, so the hero's start is still valid.
             m.Road()[0].Waypoints()[2].Points().erase(m.Road()[0].Waypoints()[2].Points().begin() + 1,
                                                       m.Road()[0].Waypoints()[2].Points().end());
         },
         "needs three lanes of two points"},
        {"NoRibbon", [](auto& m) { m.Road()[0].Curve().erase(m.Road()[0].Curve().begin() + 1); },
         "needs two control points or more"},
        {"NotFinite", [](auto& m) { m.Road()[0].Waypoints()[1].Points()[1].set_X(std::nanf("")); },
         "road 0: has a point that is not a finite number"},
        {"LaneOffTheRoad", [](auto& m) { m.Road()[0].Waypoints()[2].Points()[1].set_Y(6.0f); },
         "lane 2: leaves the road surface"},
        {"RoadOutOfView", [](auto& m) { m.Road()[0].Curve()[1].set_X(60.0f); }, "leaves the battle view"},
        {"BaseOnTheRoad", [](auto& m) { m.TowerPos()[1].set_X(1.0f), m.TowerPos()[1].set_Y(4.0f); },
         "tower base 1 at (1.000000, 4.000000): stands on a road"},
        {"BasesOverlap", [](auto& m) { m.TowerPos()[1].set_X(3.0f); }, "overlaps tower base 0"},
        {"BaseOutOfView", [](auto& m) { m.TowerPos()[1].set_Y(-30.0f); }, "lies outside the battle view"},
        {"BaseNotFinite", [](auto& m) { m.TowerPos()[0].set_Y(std::numeric_limits<float>::infinity()); },
         "is not a finite point"},
        {"PieceOutOfView", [](auto& m) { m.Parts()[0].set_X(45.0f); },
         "the scenery piece 'tree' at (45.000000, 0.000000) lies outside"},
    };
    for (const MapFault& fault : faults) {
        GameLib::Data::MapData map = PlayableMap(3);
        fault.change(map);
        // The name of the fault is added to the message because all cases share one test.
        EXPECT_TRUE(Mentions(Check(map, 3), fault.expected)) << fault.name;
    }
}

// The expected width at z 0 can be worked out from the camera. The point lies (43 + 48) x 0.7071 =
// 64.3 deep along the view, and half the screen's width there is 64.3 x tan 15 x 16/9, about 30.6.
// So x 30 is seen without a margin, while a margin of 1 asks for 31 and fails.
TEST(ContentChecks, TheBattleViewIsTheGroundTheBattleCameraShows) {
    struct Seen {
        float x, z, margin;
        bool seen;
    };
    // The camera sees z from -23.17 to 26.48, x to +-22.85 at the near edge and +-39.57 at the far.
    const Seen cases[] = {
        {0, 0, 0, true},           {0, -23.0f, 0, true},    {0, -23.4f, 0, false},
        {0, 26.3f, 0, true},       {0, 26.7f, 0, false},    {22.6f, -23.0f, 0, true},
        {23.2f, -23.0f, 0, false}, {39.3f, 26.3f, 0, true}, {-40.0f, 26.3f, 0, false},
        {30.0f, 0, 0, true},       {30.0f, 0, 1.0f, false}, {23.0f, -20.0f, 0, true},
        {-37.0f, 21.0f, 0, true},
    };
    for (const Seen& c : cases)
        EXPECT_EQ(BattleView::Sees(c.x, c.z, c.margin), c.seen)
            << c.x << ", " << c.z << " margin " << c.margin;
}

TEST(ContentChecks, AKeyRepeatedInTheEncodedTablesIsReported) {
    // Concatenated encodings merge: the second row silently replaces the first.
    Configs first, second;
    // Both tables hold "hello" in LanguageConfigs, which is the repeat. The sound row also uses
    // "hello", but in another table, and keys need to be unique only within one.
    first.LanguageConfigs().Set("hello", FullTextRow("hello"));
    second.LanguageConfigs().Set("hello", FullTextRow("hello"));
    second.AudioClipConfigs().Set("hello", {});
    std::vector<std::uint8_t> bytes = first.ToByteArray();
    const std::vector<std::uint8_t> more = second.ToByteArray();
    // Joining two encodings gives bytes that still parse as one message, the way protobuf merges;
    // in the parsed tables the repeat could no longer be seen.
    bytes.insert(bytes.end(), more.begin(), more.end());
    Problems problems;
    CheckUniqueConfigKeys(std::string(bytes.begin(), bytes.end()), problems);
    // The count comes first and ends the test if it is wrong: exactly one problem shows that the
    // sound row with the same key is not taken for a repeat.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Mentions(problems, "the table LanguageConfigs holds the key 'hello' more than once"));
}

TEST(ContentChecks, TheDefaultConfigurationIsReadLikeTheGameReadsIt) {
    // One line for each rule: "# a comment=1" is skipped, " a = 1 " loses its spaces and carriage
    // return, "b=" keeps an empty value, "=c" an empty key, "d=1=2" and "none" are dropped for
    // their count of "=", and the final "a=2" replaces the 1. The space before "#e" makes that
    // line a setting and not a comment.
    const auto values = ParseDefaultConfig("# a comment=1\n a = 1 \r\nb=\n=c\nd=1=2\nnone\n #e=5\na=2\n");
    const std::map<std::string, std::string> expected{{"a", "2"}, {"b", ""}, {"", "c"}, {"#e", "5"}};
    EXPECT_EQ(values, expected);
}


TEST(ContentChecks, EachMapPartOfThePaletteHasItsTemplateAndPicture) {
    Configs configs;
    const auto row = [](const std::string& key, const std::string& path) {
        GameLib::Data::MapPartConfig part;
        part.set_Key(key);
        part.set_Path(path);
        return part;
    };
    // Three rows with different faults: "pine" is complete, "oak" holds the Key "elm", and "rock"
    // has a path that the index does not hold.
    configs.MapPartConfigs().Set("pine", row("pine", "assets/gamelogic/res/prefab/map/parts/pine.json"));
    configs.MapPartConfigs().Set("oak", row("elm", "assets/gamelogic/res/prefab/map/parts/oak.json"));
    configs.MapPartConfigs().Set("rock", row("rock", "assets/gamelogic/res/prefab/map/parts/rock.json"));
    ContentIndex index;
    index.resourceBytes["assets/gamelogic/res/prefab/map/parts/pine.json"] = "{}";
    index.resourceBytes["assets/gamelogic/res/prefab/map/parts/oak.json"] = "{}";
    Problems problems;
    CheckMapPartConfigs(configs, index, problems);
    EXPECT_TRUE(Mentions(problems, "MapPartConfigs['oak']: its Key 'elm' differs from the map key"));
    EXPECT_TRUE(Mentions(problems, "MapPartConfigs['rock'] names the asset"));
    EXPECT_EQ(problems.size(), 2u) << "without the sprite set its pictures are not asked for";

    // With a sprite set in the index, the pictures are checked too. It is stored under the
    // lower-cased path because Find lower-cases what it looks up, and it names "pine" alone.
    index.resourceBytes["assets/gamelogic/res/image/mappartatlas.asset"] =
        R"({"texture": "mapPartAtlas.png", "sprites": [{"name": "pine", "x": 0, "y": 0, "w": 8, "h": 8}]})";
    // The check appends to the list, so the problems of the first run are cleared before the
    // second.
    problems.clear();
    CheckMapPartConfigs(configs, index, problems);
    // The message names "oak", the key in the table, although the row's own Key is "elm".
    EXPECT_TRUE(Mentions(problems, "MapPartConfigs['oak']: the map-part sprite set has no picture named 'oak'"));
    EXPECT_FALSE(Mentions(problems, "no picture named 'pine'"));
}

}  // namespace
}  // namespace ContentCheck

namespace ContentCheck {
namespace {

// Starts from the row that does not exist, then a valid row, then one fault at a time on a copy of
// that row. The check is called directly with tables and names, so no content is packed.
TEST(ContentChecks, AnActiveSkillNeedsItsRowWithAnAreaACooldownAndASaneAttack) {
    const std::int32_t ids[] = {10000};
    CodeNames names;
    // The span refers to the local array, which lives until the end of the test; the other name
    // lists stay empty.
    names.activeSkillIds = ids;
    struct Fault {
        const char* name;
        std::function<void(GameLib::Data::SkillConfig&)> change;
        const char* expected;
    };
    // Most of the faults use the value just past the limit, such as an area or a level of 0;
    // MinAttack 200 passes the MaxAttack of 180 in the valid row.
    const Fault faults[] = {
        {"NoArea", [](auto& r) { r.set_AttackArea(0.0f); }, "AttackArea, the radius"},
        {"NegativeCooldown", [](auto& r) { r.set_AttackInterval(-1); }, "AttackInterval, the cooldown"},
        {"NoLevel", [](auto& r) { r.set_MaxLv(0); }, "MaxLv must be 1 or more"},
        {"AttackUpsideDown", [](auto& r) { r.set_MinAttack(200); }, "MinAttack must lie"},
        {"NegativeCount", [](auto& r) { r.set_FindTargetCount(-1); }, "FindTargetCount must be 0 or more"},
    };
    GameLib::Data::SkillConfig good;
    good.set_Id(10000);
    good.set_AttackArea(4.0f);
    good.set_AttackInterval(900);
    good.set_MaxLv(5);
    good.set_MinAttack(120);
    good.set_MaxAttack(180);
    good.set_FindTargetCount(8);
    {
        GameLib::Data::Configs configs;
        Problems problems;
        CheckActiveSkillConfigs(configs, names, problems);
        EXPECT_TRUE(Mentions(problems, "SkillConfigs[10000]: the active skill has no row"));
        configs.SkillConfigs().Set(10000, good);
        // Clears the problem about the absent row, so that the empty list expected below speaks
        // for the valid row alone.
        problems.clear();
        CheckActiveSkillConfigs(configs, names, problems);
        EXPECT_TRUE(problems.empty());
    }
    for (const Fault& f : faults) {
        GameLib::Data::Configs configs;
        // The copy keeps "good" unchanged, so each fault starts from the same valid row.
        GameLib::Data::SkillConfig row = good;
        f.change(row);
        configs.SkillConfigs().Set(10000, row);
        Problems problems;
        CheckActiveSkillConfigs(configs, names, problems);
        EXPECT_TRUE(Mentions(problems, f.expected)) << f.name;
    }
}

}  // namespace
}  // namespace ContentCheck
