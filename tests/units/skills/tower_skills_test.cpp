// The tower skills one by one against monsters and soldiers of a level: what each release
// launches or lays, at whom, and what its hits leave on the units they reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/EffectPool.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/soldiers/SoldierFixture.hpp"
#include "units/buffs/tower/FieldBuffs.hpp"
#include "units/buffs/tower/ReflectionDamageBuffs.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectThornsSkillA.hpp"
#include "units/skills/tower/AreaStrikeSkills.hpp"
#include "units/skills/tower/FeiJinTowerSkills.hpp"
#include "units/skills/tower/FieldSkills.hpp"
#include "units/skills/tower/GatlingTowerSkillA.hpp"
#include "units/skills/tower/MissileTowerSkillA.hpp"
#include "units/skills/tower/MusketeerTowerSkills.hpp"
#include "units/skills/tower/ReflectionDamageSkills.hpp"
#include "units/skills/tower/SoldierKeepingSkills.hpp"
#include "units/skills/tower/ThornsTowerSkills.hpp"
#include "units/soldiers/SoldierJinPuppet.hpp"
#include "units/towers/kinds/FeiJianTower.hpp"
#include "units/towers/kinds/GatlingTower.hpp"
#include "units/towers/kinds/MissileTower.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using namespace GameLogic::Map::Unit;

// All three keeper templates use this plain Soldier, so the tests look at the keeping of soldiers
// and not at what each kind of soldier does.
const std::string kSoldierJson =
    R"({"name": "soldier", "components": [{"type": "SoldierAnimation"}, {"type": "Soldier"}]})";

// Runs each skill against a level built by hand. Effects are laid into the pool beforehand, so a
// test can see which were launched, at whom and with what delay, and can trigger their hits
// itself.
class TowerSkillsTest : public SoldierFixture {
protected:
    // The base tables must hold row 1019: it is copied from there, changed and set back under the
    // same id.
    GameLib::Data::Configs Tables() const override {
        GameLib::Data::Configs configs = TowerTables();
        // A cooldown base of 300 for the bleeding thorns.
        GameLib::Data::SkillConfig thorns = *configs.SkillConfigs().find(1019);
        thorns.set_AttackInterval(300);
        configs.SkillConfigs().Set(1019, thorns);
        return configs;
    }

    // The base goes first, then the content is set again with the soldier templates added. The
    // effect manager is reset last, so that a test starts with no running effect.
    void SetUp() override {
        SoldierFixture::SetUp();
        // The soldiers the keepers make, beside the health bar the units use.
        std::vector<std::pair<std::string, std::string>> templates{
            {std::string(GameLogic::Data::TemplatePath::bar),
             wx_test::ReadFile(
                 (std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles/map/bar.json").string())}};
        for (const auto path :
             {GameLogic::Data::TemplatePath::soldierJinkuilei, GameLogic::Data::TemplatePath::soldierShuyao,
              GameLogic::Data::TemplatePath::soldierBingren})
            templates.emplace_back(std::string(path), kSoldierJson);
        SetContent(PBDataTest::Bytes(Tables()), PBDataTest::Bytes(PBDataTest::Maps({1})),
                   std::string(GameLogic::Data::PBData::kConfigTablesPath), templates);
        GameLogic::Control::EffectManager::ResetForTests();
    }
    // The pool holds objects made in this fixture's world, so it is emptied before the base is
    // torn down; otherwise the next test could be handed objects of this one.
    void TearDown() override {
        GameLogic::Control::EffectManager::ResetForTests();
        EffectPool::clear();
        SoldierFixture::TearDown();
    }

    // `n` objects of the effect T in the pool of `path`, in the order the pool hands them out.
    template <class T>
    std::vector<T*> Pool(std::string_view path, int n) {
        std::vector<T*> made;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& object = world.CreateGameObject(std::string(path));
            made.push_back(&object.AddComponent<T>());
            // Inactive while it waits in the pool; Launched tells the used effects from the unused
            // ones by this.
            object.SetActive(false);
            EffectPool::release(std::string(path), object);
        }
        // The pool hands out the last released object first. Made as A, B, C, they come out as C,
        // B, A, so the list is reversed to match.
        return {made.rbegin(), made.rend()};
    }
    template <class T>
    static std::vector<T*> Launched(const std::vector<T*>& pooled) {
        // Nothing returns to the pool between releases in these tests, so the result grows: the
        // effects of an earlier release stay at the front and those of the next follow.
        std::vector<T*> out;
        for (T* e : pooled)
            if (e->gameObject().activeSelf())
                out.push_back(e);
        return out;
    }

    // A bought skill of class S on `tower`, as the skill menu leaves it after `levels` buys.
    template <class S, class T>
    std::shared_ptr<S> Bought(T& tower, std::int32_t levels) {
        // The skill starts at level 0 and is not put into the tower's slot, so it moves only when
        // the test steps or releases it. The battle is therefore set by hand.
        auto skill = std::make_shared<S>(S::kId, 0, tower);
        skill->battle = level;
        for (int i = 0; i < levels; ++i)
            skill->UpgradeLevel();
        skill->isAutoRelease = true;
        return skill;
    }

    // The points lie one apart along x, so the position of a launched effect tells which point it
    // left from.
    std::vector<engine::Ref<engine::Transform>> Points(Tower& tower, int n) {
        std::vector<engine::Ref<engine::Transform>> points;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& p = world.CreateGameObject("point" + std::to_string(i));
            p.transform().SetParent(&tower.transform(), false);
            p.transform().SetLocalPosition({static_cast<float>(i), 1.0f, 0.0f});
            points.emplace_back(&p.transform());
        }
        return points;
    }
};

TEST_F(TowerSkillsTest, EveryKindMakesItsSkillsAtLevelZeroWithoutAutoReleaseAndTheGatlingsAtOne) {
    // The builders are functions so that each tower is made only when its case begins. All use row
    // 10013; the tower class decides which skills are made.
    struct Case {
        std::function<Tower&()> build;
        std::vector<std::int32_t> ids;
        std::int32_t firstLevel;
    };
    const std::vector<Case> cases{
        {[this]() -> Tower& {
             return Build<FeiJianTower>(10013, {0, 0, 0});
         },
         {1014, 1015},
         0},
        {[this]() -> Tower& {
             return Build<MissileTower>(10013, {0, 0, 0});
         },
         {1031},
         0},
        {[this]() -> Tower& {
             return Build<GatlingTower>(10013, {0, 0, 0});
         },
         {1028},
         1},
    };
    for (const Case& c : cases) {
        Tower& tower = c.build();
        SCOPED_TRACE(c.ids.front());
        ASSERT_EQ(tower.skills.list.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            const Skill& s = tower.skills.GetSkillByIndex(i);
            EXPECT_EQ(s.ID, c.ids[i]);
            // Only the first skill is held to the case's first level; a second one always has to
            // start at 0.
            EXPECT_EQ(s.level, i == 0 ? c.firstLevel : 0);
            EXPECT_FALSE(s.isAutoRelease);
            EXPECT_EQ(s.DamageType, GameEntity::kDamageTrue);
        }
        // A monster in reach and 100 steps give every skill the chance to release, so the zero
        // below comes from auto release being off. This holds for the Gatling too, although its
        // skill already has level 1.
        MonsterAt({2, 0, 0});
        for (int step = 0; step < 100; ++step)
            tower.skills.OnFrameUpdate();
        EXPECT_EQ(GameLogic::Control::EffectManager::effectCount(), 0u) << "nothing bought, nothing released";
        // Tower and monsters go before the next case, whose own monster stands at the same place.
        tower.DestroySelf();
        level->Enemies.clear();
    }
}

// The base is 300 and each level takes off a tenth of it: 300 - 30 = 270 steps at level 1 and 300
// - 60 = 240 at level 2.
TEST_F(TowerSkillsTest, ABoughtSkillCoolsATenthLessPerLevel) {
    Tower& tower = Build(10011, {0, 0, 0});
    MonsterAt({2, 0, 0});
    Pool<EffectThornsSkillA>(EffectPath::thorns, 4);
    for (const auto& [levels, cooling] : std::vector<std::pair<int, int>>{{1, 270}, {2, 240}}) {
        SCOPED_TRACE(levels);
        auto skill = Bought<ThornsTowerSkillA>(tower, levels);
        ASSERT_TRUE(skill->ReleaseSkill());
        // Counts the steps until cooling ends. The limit of 1000 turns a cooldown that never ends
        // into a failed comparison instead of a hang.
        int steps = 0;
        while (skill->isCooling && steps < 1000) {
            skill->OnFrameUpdate();
            ++steps;
        }
        EXPECT_EQ(steps, cooling);
    }
}

TEST_F(TowerSkillsTest, SwordsGoOnePerTargetFromTheirOwnPointsOrAllAtTheFirstTwoStepsApart) {
    auto& tower = Build<FeiJianTower>(10013, {0, 0, 0});
    tower.attackPos = Points(tower, 4);
    Enemy& nearest = MonsterAt({1, 0, 0});
    Enemy& second = MonsterAt({2, 0, 0});
    // A third monster in reach shows that it is the level, 2, that limits the volley and not a
    // lack of targets.
    MonsterAt({3, 0, 0});

    // The volley at level 2: the two nearest, from points 1 and 2.
    std::vector<EffectFeiJian*> swords = Pool<EffectFeiJian>(EffectPath::feijian, 6);
    auto volley = Bought<FeiJinTowerSkillA>(tower, 2);
    ASSERT_TRUE(volley->ReleaseSkill());
    std::vector<EffectFeiJian*> out = Launched(swords);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->target.Get(), &nearest);
    EXPECT_EQ(out[1]->target.Get(), &second);
    EXPECT_EQ(out[0]->transform().position(), tower.attackPos[1]->position());
    EXPECT_EQ(out[1]->transform().position(), tower.attackPos[2]->position());
    const double before = nearest.hp();
    // The sword is not flown here. Its hit callback is called by hand, as if it had arrived.
    out[0]->attackCallBack(&nearest);
    EXPECT_LT(nearest.hp(), before) << "the sword's hit strikes with the skill";

    // The storm at level 3: three swords at the nearest, 0, 2 and 4 steps late.
    auto storm = Bought<FeiJinTowerSkillB>(tower, 3);
    ASSERT_TRUE(storm->ReleaseSkill());
    out = Launched(swords);
    // Two swords of the volley are still out and the storm adds three, so the storm's swords are
    // entries 2 to 4.
    ASSERT_EQ(out.size(), 5u);
    // Entry 2 has delay 0 and leaves point 1, entry 3 has delay 2 and point 2, entry 4 has delay 4
    // and point 3. Point 0 is used by neither skill.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(out[i]->target.Get(), &nearest);
        EXPECT_EQ(out[i]->delayFrame, 2 * static_cast<int>(i - 2));
        EXPECT_EQ(out[i]->transform().position(), tower.attackPos[i - 1]->position());
    }
}

// The number of missiles follows the level, not the number of targets found. With three missiles
// and two targets the third goes back to the first, and each waits ten steps longer than the one
// before.
TEST_F(TowerSkillsTest, AMissileSalvoTakesTheTargetsInTurnTenStepsApart) {
    auto& tower = Build<MissileTower>(10013, {0, 0, 0});
    tower.missileAttackPos = Points(tower, 3);
    Enemy& first = MonsterAt({1, 0, 0});
    Enemy& second = MonsterAt({2, 0, 0});
    std::vector<EffectMissileTowerDaoDan*> missiles = Pool<EffectMissileTowerDaoDan>(EffectPath::daodan, 4);
    auto salvo = Bought<MissileTowerSkillA>(tower, 3);
    // Level 3 looks for three; only two stand there.
    ASSERT_TRUE(salvo->ReleaseSkill());
    const std::vector<EffectMissileTowerDaoDan*> out = Launched(missiles);
    ASSERT_EQ(out.size(), 3u);
    const std::vector<GameEntity*> aims{out[0]->enemy.Get(), out[1]->enemy.Get(), out[2]->enemy.Get()};
    EXPECT_EQ(aims, (std::vector<GameEntity*>{&first, &second, &first}));
    EXPECT_EQ(out[0]->delay, 0);
    EXPECT_EQ(out[1]->delay, 10);
    EXPECT_EQ(out[2]->delay, 20);
    EXPECT_EQ(out[2]->damageType, GameEntity::kDamageTrue);
}

// The vines (with their area) strike the first monster twice and never a flyer; the second stop
// replaces the first. The ice storm and the black water leave their own buffs.
TEST_F(TowerSkillsTest, StrikeSkillsLeaveTheirBuffOnEveryUnitTheyHit) {
    Tower& tower = Build(10011, {0, 0, 0});
    // hitsOnFirst also tells whether the skill has an area: 2 means the first monster is hit once
    // as the target and once more as part of the area around it, 1 means there is no area.
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Skill>(Tower&)> make;
        std::int32_t buff;
        std::size_t hitsOnFirst;
        bool flyerHit;
    };
    const std::vector<Case> cases{
        {"vines", [this](Tower& w) { return Bought<VineTowerSkillA>(w, 1); }, 1021, 2, false},
        {"ice storm", [this](Tower& w) { return Bought<IceTowerSkillA>(w, 1); }, 1024, 2, true},
        {"black water", [this](Tower& w) { return Bought<BlackWaterTowerSkillA>(w, 1); }, 1026, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy& first = MonsterAt({1, 0, 0});
        Enemy& beside = MonsterAt({2, 0, 0});
        // About 0.7 away from the first monster and nearer to it than the one beside it, so when
        // it is spared, that is due to its flying and not to distance.
        Enemy& flyer = MonsterAt({1.5f, 0, 0.5f});
        flyer.isFlying = true;
        std::vector<double> firstHits;
        // The listener writes to a list that lives for one case only, so the monster has to be
        // gone before the case ends; the loop at the bottom sees to that.
        first.OnceDamage.push_back([&](double d) { firstHits.push_back(d); });
        auto skill = c.make(tower);
        ASSERT_TRUE(skill->ReleaseSkill());
        EXPECT_EQ(firstHits.size(), c.hitsOnFirst);
        EXPECT_TRUE(first.buffs.hasBuff(c.buff));
        EXPECT_EQ(beside.buffs.hasBuff(c.buff), c.hitsOnFirst == 2) << "the area around the first";
        EXPECT_EQ(flyer.buffs.hasBuff(c.buff), c.flyerHit);
        // A monster hit twice still carries one buff, since a buff of the same id does not pile
        // up.
        ASSERT_EQ(first.buffs.list.size(), 1u) << "one buff per id";
        EXPECT_EQ(first.buffs.list[0]->duration, 300);
        // The buff remembers the tower as its source and takes over the level of the skill.
        EXPECT_EQ(first.buffs.list[0]->self.Get(), &tower);
        EXPECT_EQ(first.buffs.list[0]->level, 1);
        // The tower serves all three cases, so the monsters with their buffs must go or the next
        // skill would find them first.
        for (const auto& ref : level->Enemies)
            ref->DestroySelf();
        level->Enemies.clear();
    }
}

TEST_F(TowerSkillsTest, ThornShotsBleedOnArrivalAndTheBurstShootsTheFirstTargetTwice) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& first = MonsterAt({1, 0, 0});
    MonsterAt({2, 0, 0});
    std::vector<EffectThornsSkillA*> thorns = Pool<EffectThornsSkillA>(EffectPath::thorns, 6);
    auto bleeding = Bought<ThornsTowerSkillA>(tower, 1);
    ASSERT_TRUE(bleeding->ReleaseSkill());
    std::vector<EffectThornsSkillA*> out = Launched(thorns);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(first.buffs.hasBuff(1019)) << "nothing before the thorn arrives";
    // Arrival is played by hand; the buff must come from this call and not from the release.
    out[0]->attackCallBack(&first);
    ASSERT_TRUE(first.buffs.hasBuff(1019));
    // The duration is three intervals long: 450 = 3 x 150.
    EXPECT_EQ(first.buffs.list[0]->duration, 450);
    EXPECT_EQ(first.buffs.list[0]->attackIntervalFrame, 150);

    // The bleeding thorn is still out as entry 0. The burst adds three: entry 1 for the target
    // itself, then entries 2 and 3 for the area around it, which includes the target again.
    auto burst = Bought<MusketeerTowerSkillB>(tower, 1);
    ASSERT_TRUE(burst->ReleaseSkill());
    out = Launched(thorns);
    ASSERT_EQ(out.size(), 4u) << "the first, then the first and its neighbour as the area";
    EXPECT_EQ(out[1]->target.Get(), &first);
    EXPECT_EQ(out[2]->target.Get(), &first);
}

TEST_F(TowerSkillsTest, TheSprayFiresOnlyAtMonstersAroundTheTowersTargetAndThenCools) {
    auto& tower = Build<GatlingTower>(10013, {0, 0, 0});
    // This skill comes from the tower's own slot and already has level 1, so it can be released by
    // a direct call before anything is bought.
    auto spray = std::dynamic_pointer_cast<GatlingTowerSkillA>(tower.skills.list.at(0));
    ASSERT_NE(spray, nullptr);
    std::vector<BaseEffectGuangQiu*> bullets = Pool<BaseEffectGuangQiu>(EffectPath::zidan, 4);
    // About 6.4 away from the point aimed at. The refused release must not start the cooldown, or
    // the next call would fail although monsters have come.
    Enemy& alone = MonsterAt({5, 0, 5});
    EXPECT_TRUE(spray->ActiveReleaseSkill({1, 0, 0}) == false) << "nobody within the area of that point";
    EXPECT_FALSE(spray->isCooling);
    Enemy& a = MonsterAt({1, 0, 0});
    Enemy& b = MonsterAt({2, 0, 0});
    ASSERT_TRUE(spray->ActiveReleaseSkill({1, 0, 0}));
    const std::vector<BaseEffectGuangQiu*> out = Launched(bullets);
    // One bullet for each monster in the area, nearest first.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->enemy.Get(), &a);
    EXPECT_EQ(out[1]->enemy.Get(), &b);
    EXPECT_EQ(out[0]->damageType, GameEntity::kDamageTrue);
    EXPECT_FALSE(spray->ActiveReleaseSkill({1, 0, 0})) << "cooling";

    // Bought, it also releases on its own search: at the monsters around its target then, not
    // at those of the last shot's area, which have gone.
    a.DestroySelf();
    b.DestroySelf();
    spray->UpgradeLevel();
    spray->isAutoRelease = true;
    // Cleared by hand to save stepping through the cooldown.
    spray->isCooling = false;
    // At about 4.2 this is the monster nearest to the tower, so it becomes the target, and the
    // next one stands 1 away from it, inside the area.
    Enemy& c = MonsterAt({3, 0, 3});
    Enemy& d = MonsterAt({4, 0, 3});
    ASSERT_TRUE(spray->ReleaseSkill());
    const std::vector<BaseEffectGuangQiu*> more = Launched(bullets);
    ASSERT_EQ(more.size(), 4u);
    EXPECT_EQ(more[2]->enemy.Get(), &c);
    EXPECT_EQ(more[3]->enemy.Get(), &d);
    (void)alone;
}

// The field is a buff on the tower itself, not on the monsters, so it needs no target to carry it
// once it lies.
TEST_F(TowerSkillsTest, AFieldLiesInTheTowersOwnSlotAndALowerLevelDoesNotReplaceIt) {
    Tower& tower = Build(10011, {0, 0, 0});
    Enemy& first = MonsterAt({2, 0, 1});
    auto strong = Bought<FlamesTowerSkillA>(tower, 2);
    ASSERT_TRUE(strong->ReleaseSkill());
    ASSERT_TRUE(tower.buffs.hasBuff(1029));
    // The cast gives access to the place and the interval, which belong to the field's own class.
    auto* field = dynamic_cast<FlamesTowerSkillABuff*>(tower.buffs.list.at(0).get());
    ASSERT_NE(field, nullptr);
    // It lies where the target stood, at (2, 0, 1), and not at the tower that carries it.
    EXPECT_EQ(field->position, first.transform().position());
    EXPECT_EQ(field->duration, 300);
    EXPECT_EQ(field->attackIntervalFrame, 30);
    EXPECT_EQ(field->level, 2);
    EXPECT_LT(first.hp(), first.maxHp) << "the field's first tick comes at once";

    // The weaker release still succeeds; it only fails to replace the field. Comparing the
    // pointers shows that the very same object stays, not an equal new one.
    auto weak = Bought<FlamesTowerSkillA>(tower, 1);
    ASSERT_TRUE(weak->ReleaseSkill());
    EXPECT_EQ(tower.buffs.list.at(0).get(), field) << "the level-2 field stays";
}

TEST_F(TowerSkillsTest, BladeArmourGoesToMetalSoldiersOnly) {
    Tower& tower = Build(10014, {0, 0, 0});
    Soldier& metal = MakeSoldier({1, 0, 0});
    metal.WuXingID = 1;
    Soldier& wood = MakeSoldier({2, 0, 0});
    wood.WuXingID = 2;
    // Read before the release, so the check below measures only what the armour adds.
    const std::int32_t defence = metal.defense;
    auto armour = Bought<ReflectionDamageSkillA>(tower, 1);
    ASSERT_TRUE(armour->ReleaseSkill());
    ASSERT_TRUE(metal.buffs.hasBuff(ReflectionDamageSkillABuff::ID));
    EXPECT_EQ(metal.buffs.list[0]->duration, 59) << "one step less than the cooldown base";
    EXPECT_EQ(metal.defense, defence + 10);
    EXPECT_FALSE(wood.buffs.hasBuff(ReflectionDamageSkillABuff::ID));
    EXPECT_DOUBLE_EQ(metal.hp(), metal.maxHp) << "a skill on friends deals nothing";
}

// Follows one keeper at level 2 through its whole course: making two soldiers, making none while
// both live, replacing the dead, moving with the rally point and ending them when the skill
// finishes.
TEST_F(TowerSkillsTest, AKeeperKeepsAsManySoldiersAsItsLevelAtTheRallyPointAndEndsThemWithItself) {
    Tower& tower = Build(10015, {0, 0, 0});
    tower.rallyPoint = {4, 0, 4};
    auto keeper = Bought<JinPuppetSkillA>(tower, 2);
    ASSERT_TRUE(keeper->ReleaseSkill());
    // New soldiers have their start still pending after the release, so it is run before they are
    // looked at.
    world.FlushStarts();
    ASSERT_EQ(keeper->Soldiers.size(), 2u);
    ASSERT_EQ(level->Soldiers.size(), 2u);
    // The soldiers are spread around the rally point, so each axis is allowed 1 of difference.
    // Each one must also know its tower and its level.
    for (const auto& ref : keeper->Soldiers) {
        const engine::Vector3 at = ref->transform().position();
        EXPECT_LE(std::abs(at.x - 4.0f), 1.0f);
        EXPECT_LE(std::abs(at.z - 4.0f), 1.0f);
        EXPECT_EQ(ref->t.Get(), &tower);
        EXPECT_EQ(ref->currentLevel.Get(), level);
    }

    // The release is let through by hand. It reports success even when there is nobody to replace.
    keeper->isCooling = false;
    ASSERT_TRUE(keeper->ReleaseSkill());
    EXPECT_EQ(level->Soldiers.size(), 2u) << "none while both live";

    for (const auto& ref : keeper->Soldiers)
        ref->SetDamage(1e9, GameEntity::kDamageTrue, 0);
    keeper->isCooling = false;
    ASSERT_TRUE(keeper->ReleaseSkill());
    world.FlushStarts();
    // The keeper's list holds two again and not four, so the dead ones have been dropped from it.
    ASSERT_EQ(keeper->Soldiers.size(), 2u);
    for (const auto& ref : keeper->Soldiers)
        EXPECT_FALSE(ref->isDead) << "two new ones";

    // The new point has to be set before the call, which reads it from the tower. The soldiers are
    // checked without any step in between, so they must be moved at once.
    tower.rallyPoint = {-6, 0, 0};
    keeper->rallPointChange();
    for (const auto& ref : keeper->Soldiers)
        EXPECT_LE(std::abs(ref->transform().position().x + 6.0f), 1.0f) << "they follow the flag";

    // A copy, because finishing empties the keeper's own list. A soldier may then be dead or
    // already destroyed, and both count as gone.
    const std::vector<engine::Ref<Soldier>> kept = keeper->Soldiers;
    keeper->Finish();
    EXPECT_TRUE(keeper->Soldiers.empty());
    for (const auto& ref : kept)
        EXPECT_TRUE(ref.Get() == nullptr || ref->isDead) << "they go with the skill";
}

TEST_F(TowerSkillsTest, TheMetalPuppetCarriesItsShellSkillAtLevelOneForItsSkillStateOnly) {
    auto& puppet = MakeSoldier<SoldierJinPuppet>({0, 0, 0});
    ASSERT_EQ(puppet.skills.list.size(), 1u);
    const Skill& shell = puppet.skills.GetSkillByIndex(0);
    EXPECT_EQ(shell.ID, 1013);
    EXPECT_EQ(shell.level, 1);
    // With auto release off, stepping the slot does not release the shell by itself; the puppet is
    // its releaser and has to start it.
    EXPECT_FALSE(shell.isAutoRelease);
    EXPECT_EQ(shell.release.Get(), &puppet);
}

}  // namespace
}  // namespace UnitTest
