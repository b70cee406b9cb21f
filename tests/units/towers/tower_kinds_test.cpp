// The tower kinds: each fires its own projectile from its own muzzles with its share of the shot,
// its damage type and the extras of the global statuses; turns its parts to the target; and the
// few kinds with their own rules (the Gatling's skill, the sword's hit, the healer, the lasers'
// ids, the soldier keepers' flag).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TypeNames.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/support/VectorAssertions.hpp"
#include "tests/units/base/UnitProbe.hpp"
#include "tests/units/towers/TowerFixture.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectFireLine.hpp"
#include "units/effects/EffectFireLineA.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectPoison.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/kinds/BeamSmall.hpp"
#include "units/towers/kinds/FeiJianTower.hpp"
#include "units/towers/kinds/GatlingTower.hpp"
#include "units/towers/kinds/HolyWaterTower.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::BaseEffectGuangQiu;
using GameLogic::Map::Unit::EffectAddHp;
using GameLogic::Map::Unit::EffectFeiJian;
using GameLogic::Map::Unit::EffectFireLine;
using GameLogic::Map::Unit::EffectFireLineA;
using GameLogic::Map::Unit::EffectPaoDan;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::EffectPoison;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::Tower;

constexpr double kShot = 40.0;  // every test row rolls exactly this

// Rows for every kind's id: 40 a shot, 1 s, reach 10, earth like the test monsters, so the
// element adds nothing. The black laser's own row hits harder, to tell it from the id it was
// given.
GameLib::Data::Configs KindTables() {
    // Starts from the fixture's tables and sets a row for every id listed, so the other tables
    // stay available to the tests.
    GameLib::Data::Configs configs = TowerTables();
    for (int id : {10011, 10012, 10013, 10014, 10015, 10021, 10022, 10023, 10024, 10025, 10031,
                   10032, 10033, 10034, 10035, 10041, 10042, 10043, 10044, 10045, 10061, 10062}) {
        GameLib::Data::TowerConfig tower;
        tower.set_Id(id);
        tower.set_Level(1);
        const int attack = id == 10061 ? 60 : static_cast<int>(kShot);
        tower.set_MinAttack(attack);
        // Equal minimum and maximum leave the roll one possible result, so expected damages can be
        // written as exact numbers.
        tower.set_MaxAttack(attack);
        tower.set_AttackInterval(1.0f);
        // The test monsters at (3, 0, 4) are 5 away from the tower along the ground, well inside
        // this reach.
        tower.set_AttackRange(10.0f);
        tower.set_WuXing(5);
        configs.TowerConfigs().Set(id, tower);
    }
    return configs;
}

// What a launched projectile carries, whatever its class.
struct ShotView {
    // The projectile's actual class by name; it stays empty when no known projectile component is
    // found, which then fails the type check.
    std::string type;
    // -1 stands for a projectile that carries no damage of its own.
    double damage = -1.0;
    int damageType = -1;
    // Whether the hit knocks its target back.
    bool back = false;
    // Frames the projectile waits before it starts.
    int delay = 0;
    double splash = 0.0;
    double corrosion = 0.0;
    const GameEntity* target = nullptr;
};

// Tries the projectile classes one after another and copies what they carry into one common form,
// so that a single test body can check all kinds. Values a class does not have keep a neutral 0,
// false or -1.
ShotView Read(engine::GameObject& object) {
    ShotView v;
    if (auto* bolt = object.GetComponent<BaseEffectGuangQiu>()) {
        // GetComponent also finds derived classes, so typeid is needed to tell a plain bolt from a
        // beam, a water shot or a poison.
        v = {engine::TypeNames::Of(typeid(*bolt)),
             bolt->damage,
             bolt->damageType,
             bolt->back,
             bolt->delay,
             0.0,
             0.0,
             bolt->enemy.Get()};
        // Poison is itself a bolt, so its extra value is read inside this branch; a branch of its
        // own further down would not be reached.
        if (auto* p = object.GetComponent<EffectPoison>())
            v.corrosion = p->CorrosionDamage;
    } else if (auto* shell = object.GetComponent<EffectPaoDan>()) {
        // The missile derives from the shell and is read here too; its class name is what tells
        // them apart.
        v = {engine::TypeNames::Of(typeid(*shell)),
             shell->damage,
             shell->damageType,
             false,
             0,
             shell->addSplashDamage,
             0.0,
             shell->enemy.Get()};
    } else if (auto* line = object.GetComponent<EffectFireLine>()) {
        v = {"EffectFireLine", line->damage, line->damageType, false, 0, 0.0, 0.0, line->enemy.Get()};
    } else if (auto* stream = object.GetComponent<EffectFireLineA>()) {
        v = {"EffectFireLineA", stream->damage, stream->damageType, false, 0, 0.0, 0.0, stream->enemy.Get()};
    } else if (auto* sword = object.GetComponent<EffectFeiJian>()) {
        // The sword has no damage to read: its hit is worked out on contact by a callback that the
        // tower sets.
        v = {"EffectFeiJian", -1.0, -1, false, sword->delayFrame, 0.0, 0.0, sword->target.Get()};
    } else if (auto* heal = object.GetComponent<EffectAddHp>()) {
        v = {"EffectAddHp", heal->damage, heal->damageType, false, 0, 0.0, 0.0, heal->enemy.Get()};
    }
    return v;
}

// Leaves on a pooled object what a former flight could have: a shot must give fresh values.
void MakeStale(engine::GameObject& object) {
    // The values are chosen to differ from everything the tests expect. A delay of 9 is odd while
    // the burst's delays are even, and 1234 is no tower's damage, so a field that the tower
    // forgets to set is noticed.
    if (auto* bolt = object.GetComponent<BaseEffectGuangQiu>()) {
        bolt->back = true;
        bolt->delay = 9;
        bolt->damage = 1234.0;
        if (auto* p = object.GetComponent<EffectPoison>())
            p->CorrosionDamage = 7.0;
    } else if (auto* shell = object.GetComponent<EffectPaoDan>()) {
        shell->addSplashDamage = 7.0f;
    } else if (auto* sword = object.GetComponent<EffectFeiJian>()) {
        sword->delayFrame = 9;
    }
}

// The muzzles and turning parts every test tower has; a kind's fields point at some of them.
const char* const kTowerChildren = R"([
    {"name": "Start", "transform": {"position": [0, 2, 0.5]}},
    {"name": "Muzzle1", "transform": {"position": [-0.6, 2, 0]}},
    {"name": "Muzzle2", "transform": {"position": [0.6, 2, 0]}},
    {"name": "Turn1", "transform": {"position": [0, 1.5, 0]}},
    {"name": "Turn2", "transform": {"position": [0, 1.5, 0.3]}},
    {"name": "Barrel", "transform": {"position": [0, 1.8, 0.2]}},
    {"name": "Launch0", "transform": {"position": [0, 3, 0]}},
    {"name": "Launch1", "transform": {"position": [0, 3, 1]}},
    {"name": "Range"}
])";

// What one kind is expected to do, as one row of the table below. The rows are filled by position,
// so a new field has to go at the end or be added to every row; only the last field may be left
// out.
struct KindCase {
    std::string kind;
    std::int32_t id;
    std::string_view path;
    std::string effect;  // registered class of the projectile
    // The child each projectile leaves from, in launch order: its count is the shot's.
    std::vector<std::string> from;
    // A negative share marks a projectile whose damage and type cannot be read, and the test then
    // skips both checks.
    double share;  // of the shot's value, on each projectile
    int damageType;
    bool findFly;
    // The kind's own template fields, as JSON members.
    std::string fields;
    // Empty for kinds without turning parts; the turning test passes over those.
    std::vector<std::string> turning;  // children that turn along the ground to the target
    std::vector<int> delays = {};      // empty: every projectile starts at once
};

// One row for each kind under test; adding a row is enough to have the launch test cover a new
// kind. AcidTower and FlamesTower share the id 10044, so it is the class and not the id that
// decides which projectile leaves.
const std::vector<KindCase>& Kinds() {
    // Static, because KindOf hands out references into this list.
    static const std::vector<KindCase> kinds = {
        {"AcidTower", 10044, EffectPath::tuxi, "EffectFireLineA", {"Start"}, 1.0, 0, false, "", {}},
        {"ArrowTower",
         10021,
         EffectPath::arrow,
         "BaseEffectGuangQiu",
         {"Start"},
         1.0,
         0,
         true,
         R"("arrowTransform": {"ref": "Turn1"})",
         {"Turn1"}},
        {"BeamTower", 10011, EffectPath::jiguang, "EffectGuangShu", {"Start"}, 1.0, 1, true, "", {}},
        {"BlackTower", 10061, EffectPath::jiguang, "EffectGuangShu", {"Start"}, 1.0, 1, true, "", {}},
        {"BlackWaterTower",
         10034,
         EffectPath::shuipao,
         "EffectShuiPao",
         {"Start"},
         1.0,
         1,
         false,
         R"("paoTransform": {"ref": "Turn1"})",
         {"Turn1"}},
        {"CannonTower", 10041, EffectPath::paodan, "EffectPaoDan", {"Start"}, 1.0, 0, false, "", {}},
        {"FeiJianTower",
         10013,
         EffectPath::feijian,
         "EffectFeiJian",
         {"Start"},
         -1.0,
         -1,
         true,
         R"("attackPos": [{"ref": "Launch0"}, {"ref": "Launch1"}])",
         {}},
        {"FlamesTower",
         10044,
         EffectPath::fireLine,
         "EffectFireLine",
         {"Start"},
         1.0,
         0,
         false,
         R"("rotationT": {"ref": "Turn1"})",
         {"Turn1"}},
        {"GatlingTower",
         10045,
         EffectPath::zidan,
         "BaseEffectGuangQiu",
         {"Start", "Start", "Start", "Start", "Start", "Start"},
         0.5,
         0,
         true,
         R"("rotationT": {"ref": "Turn1"}, "muzzleT": {"ref": "Barrel"})",
         {"Turn1"},
         {0, 2, 4, 6, 8, 10}},
        {"HolyWaterTower", 10032, EffectPath::duyao, "EffectPoison", {"Start"}, 1.0, 1, false, "", {}},
        {"IceTower", 10033, EffectPath::bingci, "BaseEffectGuangQiu", {"Start"}, 1.0, 1, true, "", {}},
        // The ice man's spike is magic, as its tower and the ice tower's spike are.
        {"IcemanTower", 10035, EffectPath::bingci, "BaseEffectGuangQiu", {"Start"}, 1.0, 1, true, "", {}},
        {"JinPuppetTower", 10015, EffectPath::jiguang, "EffectGuangShu", {"Start"}, 1.0, 1, true, "", {}},
        {"MissileTower",
         10043,
         EffectPath::paodan1,
         "EffectMissileTower",
         {"Start"},
         1.0,
         0,
         false,
         R"("rotationT": {"ref": "Turn1"}, "missileAttackPos": [{"ref": "Launch0"}, {"ref": "Launch1"}])",
         {"Turn1"}},
        {"MusketeerTower",
         10025,
         EffectPath::zidan,
         "BaseEffectGuangQiu",
         {"Muzzle1", "Muzzle2"},
         0.5,
         0,
         true,
         R"("arrowTransform1": {"ref": "Turn1"}, "arrowTransform2": {"ref": "Turn2"},
            "attackStartPos1": {"ref": "Muzzle1"}, "attackStartPos2": {"ref": "Muzzle2"})",
         {"Turn1", "Turn2"}},
        {"ReflectionDamageTower",
         10014,
         EffectPath::jiguang,
         "EffectGuangShu",
         {"Start"},
         1.0,
         1,
         true,
         "",
         {}},
        {"ThornsTower",
         10023,
         EffectPath::arrow,
         "BaseEffectGuangQiu",
         {"Start"},
         1.0,
         0,
         true,
         R"("arrowTransform": {"ref": "Turn1"})",
         {"Turn1"}},
        {"VineTower",
         10024,
         EffectPath::arrow,
         "BaseEffectGuangQiu",
         {"Muzzle1", "Muzzle2"},
         0.5,
         0,
         true,
         R"("arrowTransform1": {"ref": "Turn1"}, "arrowTransform2": {"ref": "Turn2"},
            "attackStartPos1": {"ref": "Muzzle1"}, "attackStartPos2": {"ref": "Muzzle2"})",
         {"Turn1", "Turn2"}},
        {"WhiteTower", 10062, EffectPath::jiguang, "EffectGuangShu", {"Start"}, 1.0, 1, true, "", {}},
        {"WizardTower",
         10031,
         EffectPath::duyao,
         "EffectPoison",
         {"Start"},
         1.0,
         1,
         false,
         R"("paoTransform": {"ref": "Turn1"})",
         {"Turn1"}},
    };
    return kinds;
}

// Finds a row by its class name. An unknown name throws, so a misspelt kind ends the test instead
// of quietly testing nothing.
const KindCase& KindOf(const std::string& kind) {
    for (const KindCase& c : Kinds())
        if (c.kind == kind)
            return c;
    throw std::logic_error("no case " + kind);
}

// Builds a tower of any kind from template text and fills the effect pool with prepared
// projectiles. A test then lets the tower shoot, either by stepping it or by calling
// createAttackEffect, and sees from the objects that became active what was launched.
class TowerKindsTest : public TowerFixture {
protected:
    // Gives the fixture the extended tables, so that every kind's id has a row when its tower
    // starts.
    GameLib::Data::Configs Tables() const override { return KindTables(); }

    // The effect manager keeps its state outside the fixture, so it is emptied before each test.
    // The fixed seed makes the tests that count random rolls repeatable.
    void SetUp() override {
        TowerFixture::SetUp();
        EffectManager::ResetForTests();
        engine::Random::Global().InitState(20261229u);
    }
    // The manager and the pool refer to objects of this test's world, so they let go of them
    // before the fixture is torn down.
    void TearDown() override {
        EffectManager::ResetForTests();
        EffectPool::clear();
        TowerFixture::TearDown();
    }

    // A tower of the case's kind made from a template, at `at`; `id` as its creator gave it.
    Tower& BuildKind(const KindCase& c, engine::Vector3 at = {0, -2, 0}, std::int32_t id = -1) {
        // The fields every kind shares come first. The refs name children of the tower, which the
        // template resolves while it makes the object.
        std::string component =
            R"({"type": ")" + c.kind +
            R"(", "AttackStartPos": {"ref": "Start"}, "FieldOfViewTransform": {"ref": "Range"})";
        // The comma belongs to the extra fields: without them it would leave the JSON text
        // invalid.
        if (!c.fields.empty())
            component += ", " + c.fields;
        component += "}";
        const std::string text =
            R"({"name": "tower", "components": [)" + component + R"(], "children": )" + kTowerChildren + "}";
        auto tpl = engine::ObjectTemplate::Parse(text, c.kind + ".json");
        engine::GameObject& object = tpl->Instantiate(world);
        auto* tower = object.GetComponent<Tower>();
        // The id and the level have to be set before FlushStarts, because on starting the tower
        // reads the row of its id.
        tower->id = id < 0 ? c.id : id;
        tower->currentLevel = level;
        // At the default height of -2 the muzzles, 2 above the tower's foot, come to lie at the
        // monsters' ground height of 0.
        object.transform().SetPosition(at);
        world.FlushStarts();
        return *tower;
    }

    // `n` stale objects of the case's projectile in its pool, in release order: the pool hands
    // out the last first.
    std::vector<engine::GameObject*> Pool(const KindCase& c, std::size_t n) {
        return Pool(std::string(c.path), c.effect, n);
    }
    // Makes the projectiles by class name through the component registry, so no prefab is needed.
    // The returned list keeps the order of release, which Launched relies on.
    std::vector<engine::GameObject*> Pool(const std::string& path, const std::string& effect, std::size_t n) {
        std::vector<engine::GameObject*> objects;
        for (std::size_t i = 0; i < n; ++i) {
            engine::GameObject& object = world.CreateGameObject(path);
            // Inactive marks an object as waiting in the pool; Launched takes an active one as
            // fired.
            object.SetActive(false);
            engine::ComponentRegistry::Find(effect)->add(object);
            MakeStale(object);
            EffectPool::release(path, object);
            objects.push_back(&object);
        }
        return objects;
    }

    // Steps the tower until its first shot has left (at most a few steps).
    void StepUntilShot(Tower& tower, const std::string& path) {
        // A shot shows as a drop in the number of pooled objects. After five steps without one the
        // loop gives up, and the caller's check of the launched objects reports it.
        const std::size_t before = EffectPool::PooledCount(path);
        for (int i = 0; i < 5 && EffectPool::PooledCount(path) == before; ++i)
            tower.OnFrameUpdate();
    }

    // The objects the shot took, in launch order.
    static std::vector<engine::GameObject*> Launched(const std::vector<engine::GameObject*>& pooled) {
        // Walks the list backwards, because the object released last is handed out first. With 7
        // objects pooled for the Gatling's 6 bullets, the launch order is index 6 down to 1, and
        // index 0 stays inactive.
        std::vector<engine::GameObject*> out;
        for (auto it = pooled.rbegin(); it != pooled.rend(); ++it)
            if ((*it)->activeSelf())
                out.push_back(*it);
        return out;
    }

    // World position of a direct child. Muzzles and turning parts are siblings in the template, so
    // turning a part does not move a muzzle, and this place also holds after the shot.
    static engine::Vector3 ChildAt(const Tower& tower, const std::string& name) {
        return tower.transform().Find(name)->position();
    }
};

// Runs the whole table through one body: build the kind, let it find a monster and shoot by
// itself, then compare each launched projectile with the row.
TEST_F(TowerKindsTest, EachKindFiresItsOwnProjectilesFromItsMuzzlesWithItsShareAndType) {
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(c.kind);
        // The kinds share one level. Effects, pooled objects and the former monster are removed
        // first, so the exact counts below belong to this kind alone.
        EffectManager::ResetForTests();
        EffectPool::clear();
        level->Enemies.clear();
        Tower& tower = BuildKind(c);
        EXPECT_EQ(tower.findFly, c.findFly);
        Enemy& monster = MonsterAt({3, 0, 4});
        // One more than the shot needs: a kind that takes too many or too few shows in the count.
        const std::vector<engine::GameObject*> pooled = Pool(c, c.from.size() + 1);
        StepUntilShot(tower, std::string(c.path));

        const std::vector<engine::GameObject*> shots = Launched(pooled);
        // Asserted, because the loop uses the same index for the muzzles and the delays of the
        // row.
        ASSERT_EQ(shots.size(), c.from.size());
        // The spare object is still in the pool, so the kind took exactly as many as it should.
        EXPECT_EQ(EffectPool::PooledCount(c.path), 1u);
        EXPECT_EQ(EffectManager::effectCount(), c.from.size());
        // The black laser's row rolls 60, the others 40. A Gatling bullet with its share of 0.5
        // therefore carries 20.
        const double value = tower.id == 10061 ? 60.0 : kShot;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            const ShotView v = Read(*shots[i]);
            EXPECT_EQ(v.type, c.effect);
            EXPECT_EQ(v.target, &monster);
            // Holds because the stepping stops at the launch: the projectile has not yet moved
            // away from its muzzle.
            EXPECT_TRUE(
                engine::test::Near(shots[i]->transform().position(), ChildAt(tower, c.from[i]), 1e-4f))
                << "from " << c.from[i];
            if (c.share > 0) {
                EXPECT_DOUBLE_EQ(v.damage, value * c.share);
                EXPECT_EQ(v.damageType, c.damageType);
            }
            EXPECT_FALSE(v.back) << "no knock-back without its status";
            // The pooled bolts and swords held a delay of 9, so a kind that fires without delay
            // has to write the 0 itself.
            EXPECT_EQ(v.delay, c.delays.empty() ? 0 : c.delays[i]);
            // The statuses for splash and corrosion are not set here, so the 7 left on pooled
            // shells and poisons must have been overwritten with 0.
            EXPECT_EQ(v.splash, 0.0);
            EXPECT_EQ(v.corrosion, 0.0);
        }
        // The sword tower's row says -1, for not readable; the tower itself still counts as
        // physical, type 0.
        EXPECT_EQ(tower.DamageType, c.damageType < 0 ? 0 : c.damageType);
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
    }
}

// One step has to be enough to turn: the parts face the target at once and do not swing round over
// several frames.
TEST_F(TowerKindsTest, TheTurningPartsFaceTheTargetAlongTheGroundAndTheGatlingBarrelAimsAtIt) {
    for (const KindCase& c : Kinds()) {
        if (c.turning.empty())
            continue;
        SCOPED_TRACE(c.kind);
        EffectManager::ResetForTests();
        EffectPool::clear();
        level->Enemies.clear();
        Tower& tower = BuildKind(c);  // two below the monster's ground
        Enemy& monster = MonsterAt({3, 0, 4});
        // Projectiles are at hand in case the step also fires; this test does not look at them.
        Pool(c, c.from.size());
        tower.OnFrameUpdate();
        // From the tower to (3, 0, 4) is a length of 5 along the ground, which gives (0.6, 0,
        // 0.8). The parts sit half a unit below the monster, so a full aim would tilt them up; the
        // expected y of 0 shows that they stay level.
        for (const std::string& part : c.turning)
            EXPECT_TRUE(engine::test::Near(tower.transform().Find(part)->forward(),
                                           engine::Vector3{0.6f, 0.0f, 0.8f}, 1e-4f))
                << part;
        if (c.kind == "GatlingTower") {
            // The barrel sits at (0, -0.2, 0.2) and the monster at (3, 0, 4), so this direction,
            // unlike that of the turning part, rises by 0.2 on the way.
            const engine::Vector3 barrel = ChildAt(tower, "Barrel");
            const engine::Vector3 aim = (monster.transform().position() - barrel).normalized();
            EXPECT_TRUE(engine::test::Near(tower.transform().Find("Barrel")->forward(), aim, 1e-4f));
        }
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
    }
}

TEST_F(TowerKindsTest, KnockBackRidesOnAboutOneArrowInFourAndTheTwoBulletsRollSeparately) {
    GameGlobalData::SetStatus(BuffType::knockbackPercentage, 0.25f);
    for (const std::string kind : {"ArrowTower", "ThornsTower", "VineTower", "MusketeerTower"}) {
        SCOPED_TRACE(kind);
        const KindCase& c = KindOf(kind);
        EffectManager::ResetForTests();
        EffectPool::clear();
        Tower& tower = BuildKind(c);
        Enemy& monster = MonsterAt({3, 0, 4});
        // Exactly as many objects as one shot takes. They serve all 400 shots, because each round
        // returns them to the pool.
        const std::vector<engine::GameObject*> pooled = Pool(c, c.from.size());
        int backs = 0;
        int split = 0;
        constexpr int kShots = 400;
        for (int i = 0; i < kShots; ++i) {
            // Called directly, which leaves out the target search, the attack interval and the
            // tower's own damage roll; what remains random is the knock-back.
            tower.createAttackEffect(kShot, tower.DamageType, tower, monster);
            const std::vector<engine::GameObject*> shots = Launched(pooled);
            ASSERT_EQ(shots.size(), c.from.size());
            std::vector<bool> rolled;
            for (engine::GameObject* shot : shots) {
                rolled.push_back(Read(*shot).back);
                backs += rolled.back() ? 1 : 0;
                // Gives the projectile back to the pool, so that Launched sees nothing of this
                // shot in the next round.
                EffectManager::removeEffect(*shot->GetComponent<BaseEffectGuangQiu>());
            }
            if (rolled.size() == 2 && rolled[0] != rolled[1])
                ++split;
        }
        const int projectiles = kShots * static_cast<int>(c.from.size());
        // One-muzzle kinds give 400 rolls, so 100 expected and 40 allowed either way; two-muzzle
        // kinds give 800, so 200 and 80.
        EXPECT_NEAR(backs, projectiles / 4, projectiles / 10);
        if (c.from.size() == 2) {
            // Two separate rolls at a quarter differ in 2 * 0.25 * 0.75 = 0.375 of the shots,
            // about 150 of 400, well over the 80 asked for. A single roll shared by both bullets
            // would give 0.
            EXPECT_GT(split, kShots / 5) << "one roll per bullet, not one per shot";
        }
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
        level->Enemies.clear();
    }
}

TEST_F(TowerKindsTest, ACertainFatalBlowMakesBeamsAndSwordHitsDeadlyButNeverTheLasers) {
    // At 1 the chance is certain, so a single shot decides the result for each kind.
    GameGlobalData::SetStatus(BuffType::FatalBlowPercentage, 1.0f);
    struct Case {
        std::string kind;
        bool fatal;
    };
    for (const Case& f : std::vector<Case>{{"BeamTower", true},
                                           {"ReflectionDamageTower", true},
                                           {"JinPuppetTower", true},
                                           {"BlackTower", false},
                                           {"WhiteTower", false}}) {
        SCOPED_TRACE(f.kind);
        const KindCase& c = KindOf(f.kind);
        EffectManager::ResetForTests();
        EffectPool::clear();
        Tower& tower = BuildKind(c);
        Enemy& monster = MonsterAt({3, 0, 4});
        const std::vector<engine::GameObject*> pooled = Pool(c, 1);
        tower.createAttackEffect(kShot, tower.DamageType, tower, monster);
        // The fatal value replaces the 40 that was passed in. The two lasers fire the same beam
        // effect but pass their damage on unchanged.
        EXPECT_EQ(Read(*pooled[0]).damage, f.fatal ? 999999999.0 : kShot);
        // The pool has just this one object, so it must go back before the next shot can use it.
        EffectManager::removeEffect(*pooled[0]->GetComponent<BaseEffectGuangQiu>());
        // A dodged beam carries 0 and stays a dodge.
        tower.createAttackEffect(0.0, tower.DamageType, tower, monster);
        // Even at a certain chance a damage of 0 is not raised: a fatal blow applies to shots that
        // hit.
        EXPECT_EQ(Read(*pooled[0]).damage, 0.0);
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
        level->Enemies.clear();
    }

    // The sword's hit: physical, deadly before the monster's armour.
    auto& swords = static_cast<GameLogic::Map::Unit::FeiJianTower&>(BuildKind(KindOf("FeiJianTower")));
    Enemy& monster = MonsterAt({3, 0, 4});
    std::vector<double> hits;
    // Collects the damage as the monster reports it, which is after its armour.
    monster.OnceDamage.push_back([&](double d) { hits.push_back(d); });
    swords.damageEnemy(&monster);
    ASSERT_EQ(hits.size(), 1u);
    // A fatal blow applied after the armour would report the full 999999999; the factor of 0.7
    // shows that it goes in before.
    EXPECT_DOUBLE_EQ(hits[0], 999999999.0 * 0.7);  // armour 30 against a physical hit
    EXPECT_TRUE(monster.isDead);
}

// Each extra is the status times the shot's value: 40 * 0.5 = 20 and 40 * 0.25 = 10. Shells and
// missiles carry it as splash, the two poison kinds as corrosion.
TEST_F(TowerKindsTest, SplashAndCorrosionFollowTheirStatusesWhenTheShotIsMade) {
    struct Case {
        std::string kind;
        BuffType status;
        float value;
        double splash;
        double corrosion;
    };
    for (const Case& s :
         std::vector<Case>{{"CannonTower", BuffType::CannonballSplashDamage, 0.5f, 20.0, 0.0},
                           {"MissileTower", BuffType::CannonballSplashDamage, 0.5f, 20.0, 0.0},
                           {"WizardTower", BuffType::VenomCorrosionDamage, 0.5f, 0.0, 20.0},
                           {"HolyWaterTower", BuffType::VenomCorrosionDamage, 0.25f, 0.0, 10.0}}) {
        SCOPED_TRACE(s.kind);
        const KindCase& c = KindOf(s.kind);
        EffectManager::ResetForTests();
        EffectPool::clear();
        Tower& tower = BuildKind(c);
        Enemy& monster = MonsterAt({3, 0, 4});
        const std::vector<engine::GameObject*> pooled = Pool(c, 1);
        // One launch: fire, read, give the object back. The values are copied before the return,
        // since a pooled object is free to be changed.
        auto shootOnce = [&] {
            tower.createAttackEffect(kShot, tower.DamageType, tower, monster);
            const ShotView v = Read(*pooled[0]);
            // Shells and poisons share no projectile class, so the component is fetched as a plain
            // Behaviour and cast across to the effect interface that removeEffect takes.
            EffectManager::removeEffect(
                *dynamic_cast<GameLogic::Map::Unit::IEffect*>(pooled[0]->GetComponent<engine::Behaviour>()));
            return v;
        };
        GameGlobalData::SetStatus(s.status, s.value);
        // The object still carries the stale 7 from the pool, so these values can only come from
        // this launch.
        ShotView v = shootOnce();
        EXPECT_DOUBLE_EQ(v.splash, s.splash);
        EXPECT_DOUBLE_EQ(v.corrosion, s.corrosion);
        EXPECT_EQ(v.damageType, c.damageType) << "the forced type";
        // Read at the shot, not cached: the status gone, the next shot carries none.
        GameGlobalData::SetStatus(s.status, 0.0f);
        // Fires the same object again, which has just carried the extra; the 0 has to be written,
        // not merely left out.
        v = shootOnce();
        EXPECT_EQ(v.splash, 0.0);
        EXPECT_EQ(v.corrosion, 0.0);
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
        level->Enemies.clear();
    }
}

// A dodge does not cancel the shot: both bullets fly and carry 0. The pooled bolts held 1234, so
// the 0 is written at the launch.
TEST_F(TowerKindsTest, ADodgedShotOfATwoMuzzleTowerLaunchesBothBulletsWithNothing) {
    for (const std::string kind : {"MusketeerTower", "VineTower"}) {
        SCOPED_TRACE(kind);
        const KindCase& c = KindOf(kind);
        EffectManager::ResetForTests();
        EffectPool::clear();
        Tower& tower = BuildKind(c);
        Enemy& monster = MonsterAt({3, 0, 4});
        const std::vector<engine::GameObject*> pooled = Pool(c, 2);
        // Target and dodge are set by hand, and AttackTarget is called without a step, so no
        // search or roll can change them before the shot.
        tower.target = &monster;
        tower._attackIsDodged = true;
        tower.AttackTarget();
        const std::vector<engine::GameObject*> shots = Launched(pooled);
        ASSERT_EQ(shots.size(), 2u);
        for (engine::GameObject* shot : shots)
            EXPECT_EQ(Read(*shot).damage, 0.0);
        engine::Destroy(tower.gameObject());
        engine::Destroy(monster.gameObject());
        level->Enemies.clear();
    }
}

// A Gatling skill as far as the tower sees it: it answers as told and records where it was
// offered the shot.
class ProbeShotSkill final : public GameLogic::Map::Unit::ShotReleasedSkill {
public:
    // The answer to the next offer: true means the skill takes over the shot.
    bool releases = true;
    std::vector<engine::Vector3> offered;
    // The offer is recorded before the answer, so refused offers are counted as well.
    bool ActiveReleaseSkill(const engine::Vector3& point) override {
        offered.push_back(point);
        return releases;
    }
};

TEST_F(TowerKindsTest, AGatlingShotGoesToItsSkillWhenItReleasesAndToTheBurstOtherwise) {
    const KindCase& c = KindOf("GatlingTower");
    // The cast is sound because the row's name made exactly this class.
    auto& gatling = static_cast<GameLogic::Map::Unit::GatlingTower&>(BuildKind(c));
    Enemy& monster = MonsterAt({3, 0, 4});
    const std::vector<engine::GameObject*> pooled = Pool(c, 6);
    auto skill = std::make_shared<ProbeShotSkill>();
    // The tower holds its skill weakly, so the local shared pointer is what keeps the probe alive
    // for the whole test.
    gatling.skill = skill;

    gatling.createAttackEffect(kShot, 0, gatling, monster);
    ASSERT_EQ(skill->offered.size(), 1u);
    // The skill is offered the target's position, not the muzzle's.
    EXPECT_EQ(skill->offered[0], monster.transform().position());
    EXPECT_TRUE(Launched(pooled).empty()) << "the skill's bullets replace the burst";

    skill->releases = false;  // cooling, or nobody around the target
    gatling.createAttackEffect(kShot, 0, gatling, monster);
    // The skill is asked again on every shot: the refusal comes from this second offer, and the
    // same call then goes on to the six bullets.
    EXPECT_EQ(skill->offered.size(), 2u);
    EXPECT_EQ(Launched(pooled).size(), 6u);

    // A tower whose skills are rebuilt holds its own spray again, the one in its slot.
    gatling.updateSkill();
    // Not expired, although the tower holds it weakly: the list of skills owns the new one.
    ASSERT_FALSE(gatling.skill.expired());
    // The probe is still alive through the local pointer, so this compares two living objects and
    // the tower has really let go of the probe.
    EXPECT_NE(gatling.skill.lock(), skill);
    ASSERT_EQ(gatling.skills.list.size(), 1u);
    // The list holds the general skill type and the tower's handle the shot interface; the cast
    // brings both to one type to show that they are the same object.
    EXPECT_EQ(dynamic_cast<GameLogic::Map::Unit::ShotReleasedSkill*>(gatling.skills.list[0].get()),
              gatling.skill.lock().get());
}

// The sword's damage is decided at the hit and not at the launch. The callback asks the tower for
// a new roll, and so has to cope with a tower that was removed during the flight.
TEST_F(TowerKindsTest, ASwordLeavesUprightAndItsHitRollsTheTowersShotUnlessTheTowerIsGone) {
    auto& tower = static_cast<GameLogic::Map::Unit::FeiJianTower&>(BuildKind(KindOf("FeiJianTower")));
    Enemy& monster = MonsterAt({3, 0, 4});
    std::vector<double> hits;
    monster.OnceDamage.push_back([&](double d) { hits.push_back(d); });
    const std::vector<engine::GameObject*> pooled =
        Pool(std::string(EffectPath::feijian), "EffectFeiJian", 1);
    // The launch is given 999 and type 1, both different from the tower's own 40 and physical, so
    // a callback that passed them on would show in the hit.
    tower.createAttackEffect(999.0, 1, tower, monster);
    auto* sword = pooled[0]->GetComponent<EffectFeiJian>();
    EXPECT_TRUE(
        engine::test::Near(sword->transform().eulerAngles(), engine::Vector3{90.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_EQ(sword->self.Get(), &tower);
    // Asserted before the call, because an empty callback must not be called.
    ASSERT_TRUE(static_cast<bool>(sword->attackCallBack));

    EXPECT_TRUE(sword->attackCallBack(&monster));
    ASSERT_EQ(hits.size(), 1u);
    // 40 less the 30 percent that the armour takes from a physical hit: 28.
    EXPECT_DOUBLE_EQ(hits[0], kShot * 0.7) << "rolled at the hit, physical; not the launch value";

    // The object is gone at once, not at the end of a frame, so the tower reference must not be
    // used from here on. The callback is left with a handle that reads as none.
    world.DestroyImmediate(tower.gameObject());
    EXPECT_FALSE(sword->attackCallBack(&monster)) << "a sold tower's sword strikes without effect";
    EXPECT_EQ(hits.size(), 1u);
}

// Both are given the beam tower's id 10011, and on starting they replace it with their own.
TEST_F(TowerKindsTest, TheLasersTakeTheirOwnRowWhateverIdTheyWereGiven) {
    Tower& black = BuildKind(KindOf("BlackTower"), {0, -2, 0}, 10011);
    EXPECT_EQ(black.id, 10061);
    // 60 stands only in the row of 10061; row 10011 would give 40. The id is therefore changed
    // before the row is read, not after.
    EXPECT_EQ(black.minAttack, 60.0);
    Tower& white = BuildKind(KindOf("WhiteTower"), {20, -2, 0}, 10011);
    EXPECT_EQ(white.id, 10062);
}

TEST_F(TowerKindsTest, WithNoSoldierToHealTheHolyWaterTowerPoisonsTheMonsterEveryTime) {
    const KindCase& c = KindOf("HolyWaterTower");
    auto& tower = static_cast<GameLogic::Map::Unit::HolyWaterTower&>(BuildKind(c));
    Enemy& monster = MonsterAt({3, 0, 4});
    // Repeated, so that a choice which falls on healing only some of the time would show as well.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(tower.FindTarget(), &monster);
        EXPECT_FALSE(tower.addHp);
    }
}

// The candidates fail one rule each: unhurt, wrong element, out of reach, dead. What is left is
// compared by distance.
TEST_F(TowerKindsTest, TheHealerPicksTheNearestWoundedWaterSoldierInReach) {
    using GameLogic::Map::Unit::HolyWaterTower;
    // Makes a unit with hp out of 100 and the given element; 3 is the element that the healer
    // looks for.
    auto soldier = [&](engine::Vector3 at, int element, double hp) -> engine::Ref<GameEntity> {
        engine::GameObject& object = world.CreateGameObject("soldier");
        ProbeUnit& u = object.AddComponent<ProbeUnit>();
        u.maxHp = 100.0;
        u.set_hp(hp);
        u.WuXingID = element;
        object.transform().SetPosition(at);
        return engine::Ref<GameEntity>(&u);
    };
    const engine::Ref<GameEntity> whole = soldier({1, 0, 0}, 3, 100.0);
    const engine::Ref<GameEntity> wood = soldier({1, 0, 0}, 2, 10.0);
    const engine::Ref<GameEntity> far = soldier({9, 0, 0}, 3, 10.0);
    const engine::Ref<GameEntity> near = soldier({0, 0, 4}, 3, 50.0);
    const engine::Ref<GameEntity> tie = soldier({4, 0, 0}, 3, 50.0);
    // Nobody qualifies: the first is whole, the second has element 2, and the third stands 9 away
    // with a reach of 5. The answer is then null and not a second-best soldier.
    EXPECT_EQ(HolyWaterTower::NearestWoundedSoldier({whole, wood, far}, {0, 0, 0}, 5.0f), nullptr);
    // The one at distance 4 wins, although the far one is more badly hurt.
    EXPECT_EQ(HolyWaterTower::NearestWoundedSoldier({whole, wood, far, near}, {0, 0, 0}, 5.0f), near.Get());
    EXPECT_EQ(HolyWaterTower::NearestWoundedSoldier({near, tie}, {0, 0, 0}, 5.0f), tie.Get())
        << "equal distances: the later";
    far->isDead = true;
    // The reach of 50 takes distance out of the question, so it is the death alone that rules this
    // soldier out.
    EXPECT_EQ(HolyWaterTower::NearestWoundedSoldier({far}, {0, 0, 0}, 50.0f), nullptr);
}

// The tower stays on its soldier as long as he is wounded. Once he is whole, one step lets go of
// him and the next one finds a new target, so the change takes two steps.
TEST_F(TowerKindsTest, AHealerWhoseSoldierIsWholeAgainTurnsBackToTheMonsters) {
    auto& tower = static_cast<GameLogic::Map::Unit::HolyWaterTower&>(BuildKind(KindOf("HolyWaterTower")));
    Enemy& monster = MonsterAt({3, 0, 4});
    engine::GameObject& object = world.CreateGameObject("soldier");
    ProbeUnit& soldier = object.AddComponent<ProbeUnit>();
    soldier.maxHp = 100.0;
    soldier.set_hp(40.0);
    soldier.WuXingID = 3;
    object.transform().SetPosition({1, -2, 0});
    world.FlushStarts();
    // As the target search leaves it when it chose the soldier.
    tower.target = &soldier;
    tower.addHp = true;
    // Puts the tower in its attacking state; the steps below then start with a target already
    // chosen, not with a search.
    tower.SetAttack();
    tower.OnFrameUpdate();
    EXPECT_EQ(tower.target.Get(), &soldier) << "still wounded: the heal goes on";

    soldier.set_hp(100.0);
    tower.OnFrameUpdate();  // whole: the tower lets go and chooses again
    // Cleared together with the target, so that the next shot is not taken for a heal.
    EXPECT_FALSE(tower.addHp);
    tower.OnFrameUpdate();
    EXPECT_EQ(tower.target.Get(), &monster);
}

// A soldier-keeping skill as far as its tower sees it: it counts the flag's moves.
class ProbeKeeper final : public GameLogic::Map::Unit::Skill, public GameLogic::Map::Unit::RallyPointSkill {
public:
    // The probe is a Skill so that the tower's list can hold it, and a RallyPointSkill so that the
    // tower can pass it the flag's move.
    explicit ProbeKeeper(GameEntity* tower) : Skill(901, 0, tower) {}
    int moves = 0;
    void rallPointChange() override { ++moves; }
};

TEST_F(TowerKindsTest, TheSoldierKeepersPassAFlagMoveToTheSkillInTheirKeepingPlace) {
    struct Case {
        std::string kind;
        // Index in the tower's list of skills, counted from 0.
        std::size_t place;
        // Id of the skill that the tower itself puts in that place.
        std::int32_t keeper;
    };
    for (const Case& k :
         std::vector<Case>{{"IcemanTower", 0, 1027}, {"JinPuppetTower", 0, 1018}, {"VineTower", 1, 1022}}) {
        SCOPED_TRACE(k.kind);
        Tower& tower = BuildKind(KindOf(k.kind));
        // Asserted before the place is used as an index. The vine tower keeps its soldiers from
        // place 1, so it needs at least two skills.
        ASSERT_GT(tower.skills.list.size(), k.place);
        EXPECT_EQ(tower.skills.list[k.place]->ID, k.keeper) << "its own keeper sits in that place";
        EXPECT_NE(dynamic_cast<GameLogic::Map::Unit::RallyPointSkill*>(tower.skills.list[k.place].get()),
                  nullptr);
        tower.RallPointChange();  // no soldiers yet: nothing to move, nothing breaks
        tower.skills.Clear();
        tower.RallPointChange();  // no skills: nothing breaks either
        // Two probes fill places 0 and 1, so a tower that tells the wrong one, or both, is
        // noticed.
        auto first = std::make_shared<ProbeKeeper>(&tower);
        auto second = std::make_shared<ProbeKeeper>(&tower);
        tower.skills.AddSkill(first);
        tower.skills.AddSkill(second);
        tower.RallPointChange();
        // With place 0 the first probe moves once and the second not at all; with place 1 it is
        // the other way round. The two earlier calls do not count, as the probes were not in the
        // list yet.
        EXPECT_EQ(first->moves, k.place == 0 ? 1 : 0);
        EXPECT_EQ(second->moves, k.place == 1 ? 1 : 0);
        tower.DestroySelf();
    }
}

// The small turret has no row of its own here: it takes its attack, interval, reach and element
// from the tower it belongs to.
TEST_F(TowerKindsTest, TheSmallBeamFightsWithItsMastersNumbersAndElementAndShootsFlyersToo) {
    Tower& master = BuildKind(KindOf("BeamTower"));
    master.WuXingID = 1;  // metal against the earth monsters: relation 1, a quarter more
    // The turret is not handed a level as the towers are, so the test level is made the running
    // one.
    GameLogic::Control::GameControl::SetCurrentLevelForTests(level);
    engine::GameObject& object = world.CreateGameObject("beamSmall");
    auto& turret = object.AddComponent<GameLogic::Map::Unit::BeamSmall>();
    // Set before FlushStarts, because the turret copies the numbers of its master when it starts.
    turret.t = &master;
    object.transform().SetPosition({0, -2, 0});
    world.FlushStarts();
    EXPECT_EQ(turret.minAttack, kShot);
    EXPECT_EQ(turret.attackInterval, master.attackInterval);
    EXPECT_EQ(turret.attackRange, master.attackRange);
    EXPECT_EQ(turret.bodySize, 0.1f);

    Enemy& flyer = MonsterAt({3, 0, 4});
    flyer.isFlying = true;
    const std::vector<engine::GameObject*> pooled =
        Pool(std::string(EffectPath::jiguang), "EffectGuangShu", 1);
    // Three steps are enough for it to find the flyer and fire.
    for (int i = 0; i < 3; ++i)
        turret.OnFrameUpdate();
    ASSERT_TRUE(pooled[0]->activeSelf());
    const ShotView v = Read(*pooled[0]);
    EXPECT_EQ(v.target, &flyer);
    // The turret's beam is physical, although the master's own beam has type 1.
    EXPECT_EQ(v.damageType, 0);
    // The element's quarter on top of 40 makes 50. It comes from the master's element 1, as the
    // turret was given none itself.
    EXPECT_DOUBLE_EQ(v.damage, kShot * 1.25);
}

}  // namespace
}  // namespace UnitTest
