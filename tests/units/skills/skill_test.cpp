/*
 * Checks the skill base class and the skill slot on small hand-made rows. SkillTest adds four
 * skill rows to the monster tables and builds an owner, monsters and skills around one shared
 * level. ProbeSkill counts steps and releases and holds back the base strike unless told
 * otherwise, so timing and target choice can be read without damage. The earlier tests call a
 * skill directly; the last two put skills into the owner's slot and step them from there. A
 * monster has to be in the level before a skill searches for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/units/base/UnitProbe.hpp"
#include "tests/units/monsters/EnemyFixture.hpp"
#include "units/skills/Skill.hpp"
#include "units/skills/SkillSlot.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::Skill;

// Skill rows: 1 strikes the nearest monster, 3 the three nearest, 4 an area of 2 around a
// point, 5 the owner itself hard enough to kill it.
GameLib::Data::SkillConfig Row(std::int32_t id, std::int32_t type, std::int32_t count, float range,
                               float area, std::int32_t attack, std::int32_t interval) {
    GameLib::Data::SkillConfig row;
    row.set_Id(id);
    row.set_FindTargetType(type);
    row.set_FindTargetCount(count);
    row.set_AttackRange(range);
    row.set_AttackArea(area);
    row.set_MinAttack(attack);
    row.set_MaxAttack(attack);
    row.set_AttackInterval(interval);
    row.set_MaxLv(3);
    return row;
}

// A skill that records every release and strike.
class ProbeSkill : public Skill {
public:
    using Skill::Skill;
    // Without strikeAtOnce the base is not called, so a release is counted but goes no further and
    // the monsters keep their health through a long run.
    void BeforeAttack() override {
        ++releases;
        if (strikeAtOnce)
            Skill::BeforeAttack();
    }
    // The name is logged before the base step runs, so a skill whose own step kills its owner
    // still appears in the log.
    void OnFrameUpdate() override {
        ++steps;
        if (log != nullptr)
            log->push_back(name);
        Skill::OnFrameUpdate();
    }
    bool strikeAtOnce = false;
    int releases = 0;
    int steps = 0;
    std::vector<std::string>* log = nullptr;
    std::string name;
};

class SkillTest : public EnemyFixture {
protected:
    GameLib::Data::Configs Tables() const override {
        GameLib::Data::Configs configs = MonsterTables();
        for (const auto& row : {Row(1, 2, 1, 5, 0, 10, 10), Row(3, 2, 3, 20, 0, 10, 10),
                                Row(4, 2, 0, 20, 2, 25, 10), Row(5, 1, 1, 1, 0, 5000, 10)})
            configs.SkillConfigs().Set(row.Id(), row);
        return configs;
    }

    // With 100 health, one strike of row 5 (attack 5000) on the owner itself is enough to kill it.
    ProbeUnit& Owner(engine::Vector3 at = {0, 0, 0}) {
        engine::GameObject& object = world.CreateGameObject("owner");
        object.transform().SetPosition(at);
        ProbeUnit& unit = object.AddComponent<ProbeUnit>();
        unit.maxHp = 100;
        unit.set_hp(100);
        world.FlushStarts();
        return unit;
    }

    // A monster of the level standing at (x, 0, 0).
    Enemy& MonsterAt(float x) {
        // The path starts at the wanted place and runs off along z, so x alone sets the distance
        // from an owner at the origin.
        Enemy& e = Spawn(1001, {{x, 0}, {x, 50}});
        level->AddEnemy(e);
        return e;
    }

    template <class T = ProbeSkill>
    std::shared_ptr<T> MakeSkill(std::int32_t id, GameEntity& owner) {
        auto s = std::make_shared<T>(id, 0, &owner);
        s->battle = level;
        return s;
    }
};

// A cooldown of 10 gives a gap of 11: release on step 1, cooling on steps 2 to 11, release on step
// 12, then on 23. The next would be step 34, past the 30 steps run here.
TEST_F(SkillTest, ACooldownOfTenReleasesOnSteps1And12And23) {
    ProbeUnit& owner = Owner();
    MonsterAt(2);
    auto skill = MakeSkill(1, owner);
    ASSERT_EQ(skill->getCD(), 10);
    std::vector<int> releasedOn;
    for (int step = 1; step <= 30; ++step) {
        const int before = skill->releases;
        skill->OnFrameUpdate();
        if (skill->releases != before)
            releasedOn.push_back(step);
    }
    EXPECT_EQ(releasedOn, (std::vector<int>{1, 12, 23}));
}

// Row 1 reaches 5 and the monster stands at 8. A failed search must leave the skill ready, so that
// it can release as soon as somebody comes into range.
TEST_F(SkillTest, WithoutAMonsterInRangeNothingIsReleasedAndNoCooldownStarts) {
    ProbeUnit& owner = Owner();
    MonsterAt(8);
    auto skill = MakeSkill(1, owner);
    EXPECT_FALSE(skill->ReleaseSkill());
    EXPECT_FALSE(skill->isCooling);
    EXPECT_TRUE(skill->targets.empty());
}

TEST_F(SkillTest, TheCountTakesTheNearestLivePlacesAndAFilteredNearOneIsNotReplaced) {
    struct Case {
        std::string name;
        bool nearestFlies;
        bool nearestDead;
        std::vector<float> hit;  // the x of each target, nearest first
    };
    // Row 3 takes three. The dead are dropped before the count, so with x = 1 dead the places go
    // to 2, 3 and 4. Flyers are dropped after it, so with x = 1 flying the places are 1, 2 and 3
    // and only 2 and 3 remain.
    const std::vector<Case> cases{
        {"five in range", false, false, {1, 2, 3}},
        {"the nearest flies and flyers are excluded", true, false, {2, 3}},
        {"the nearest is dead", false, true, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->Enemies.clear();
        ProbeUnit& owner = Owner();
        // The monsters are made out of order, so the expected lists can only come from sorting by
        // distance. Index 2 is the one at x = 1.
        std::vector<Enemy*> monsters;
        for (const float x : {5.0f, 3.0f, 1.0f, 4.0f, 2.0f})
            monsters.push_back(&MonsterAt(x));
        Enemy& nearest = *monsters[2];
        nearest.isFlying = c.nearestFlies;
        if (c.nearestDead)
            nearest.DestroySelf();
        auto skill = MakeSkill(3, owner);
        skill->findIsFly = false;
        ASSERT_TRUE(skill->ReleaseSkill());
        std::vector<float> xs;
        for (const auto& t : skill->targets)
            xs.push_back(t->transform().position().x);
        EXPECT_EQ(xs, c.hit);
    }
}

TEST_F(SkillTest, AnAreaStrikeSearchesAgainWhenItLandsAndSkipsTheDead) {
    ProbeUnit& owner = Owner();
    Enemy& leaving = MonsterAt(10);
    Enemy& arriving = MonsterAt(15);
    Enemy& dead = MonsterAt(10.5f);
    auto skill = MakeSkill(4, owner);
    // Finds the monsters at 10 and 10.5, both still alive at this moment; the one at 15 is 5 away
    // from the point, outside the area of 2.
    skill->findAttackAreaTarget({10, 0, 0});
    EXPECT_EQ(skill->areaTargets.size(), 2u);  // the dead one takes no place
    // While the strike flies, one monster walks out and another in.
    leaving.transform().SetPosition({14, 0, 0});
    arriving.transform().SetPosition({11, 0, 0});
    // Only the flag changes and the monster stays at 10.5, so it is the dead check, not the
    // distance, that leaves it out of the second search.
    dead.isDead = true;
    skill->AttackAreaTarget();
    EXPECT_DOUBLE_EQ(leaving.hp(), 60);
    EXPECT_LT(arriving.hp(), 60);
    ASSERT_EQ(skill->areaTargets.size(), 1u);
    EXPECT_EQ(skill->areaTargets[0].Get(), &arriving);
}

TEST_F(SkillTest, LevelsStopAtTheRowsMaximum) {
    ProbeUnit& owner = Owner();
    auto skill = MakeSkill(1, owner);
    // The row allows 3 levels, so the last two of the five calls must change nothing.
    for (int i = 0; i < 5; ++i)
        skill->UpgradeLevel();
    EXPECT_EQ(skill->level, 3);
    EXPECT_TRUE(skill->UpgradeMaxLv());
}

TEST_F(SkillTest, TheSlotFindsItsSkillsAndStepsAgainAfterAClear) {
    ProbeUnit& owner = Owner();
    auto a = MakeSkill(1, owner);
    auto b = MakeSkill(3, owner);
    owner.skills.AddSkill(a);
    owner.skills.AddSkill(b);
    EXPECT_EQ(owner.skills.GetSkillById(3), b.get());
    EXPECT_EQ(owner.skills.GetSkillById(9), nullptr);
    EXPECT_EQ(&owner.skills.GetSkillByIndex(0), a.get());
    EXPECT_THROW(owner.skills.GetSkillByIndex(2), std::out_of_range);

    // Clearing ends each skill and cuts its link to the owner. The local pointers keep the skills
    // alive, so this can still be read afterwards.
    owner.skills.Clear();
    EXPECT_TRUE(a->isFinish);
    EXPECT_EQ(a->release, nullptr);
    auto c = MakeSkill(1, owner);
    owner.skills.AddSkill(c);
    owner.skills.OnFrameUpdate();
    EXPECT_EQ(c->steps, 1);
}

TEST_F(SkillTest, AnOwnerKilledByItsOwnSkillEndsEverySkillWithoutSkippingOrRepeatingOne) {
    ProbeUnit& owner = Owner();
    std::vector<std::string> order;
    auto first = MakeSkill(1, owner);
    auto killer = MakeSkill(5, owner);
    auto last = MakeSkill(1, owner);
    // Only this skill passes its release on to the base strike, so the owner dies in the middle of
    // the slot's walk over its skills.
    killer->strikeAtOnce = true;
    for (const auto& [s, name] :
         {std::pair{first, "first"}, std::pair{killer, "killer"}, std::pair{last, "last"}}) {
        s->log = &order;
        s->name = name;
        owner.skills.AddSkill(s);
    }
    // The slot steps from the last added skill to the first: last, then killer, whose strike ends
    // the owner and empties the slot. The walk must stop there, so first is never stepped.
    owner.OnFrameUpdate();
    EXPECT_TRUE(owner.isDead);
    EXPECT_EQ(order, (std::vector<std::string>{"last", "killer"}));
    EXPECT_EQ(killer->releases, 1);
    for (const auto& s : {first, killer, last}) {
        EXPECT_TRUE(s->isFinish);
        EXPECT_EQ(s->release, nullptr);
    }
    EXPECT_TRUE(owner.skills.list.empty());
    owner.skills.OnFrameUpdate();
    EXPECT_EQ(first->steps, 0);
}

}  // namespace
}  // namespace UnitTest
