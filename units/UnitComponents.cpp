/*
 * Binds component classes to the text names by which templates carry them, one registry call per
 * class. RegisterUnitComponents keeps no state, returns nothing and has no branches; all it leaves
 * behind is in the registry. The class goes in as the template argument and its name as a string,
 * spelled alike in each pair. The compiler checks the class but not the string, so a misspelt or
 * swapped string still builds. A new component needs both its header among the includes and a line
 * in the function.
 */
#include "units/UnitComponents.hpp"

#include "engine/assets/ComponentRegistry.hpp"
#include "units/base/ChangeColor.hpp"
#include "units/base/EffectPreview.hpp"
#include "units/base/HpMpBar.hpp"
#include "units/base/Movement.hpp"
#include "units/base/Transfer.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/EffectB1RobotFire.hpp"
#include "units/effects/EffectBingZhui.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectFeiLongHuoQiu.hpp"
#include "units/effects/EffectFeiLongPenHuo.hpp"
#include "units/effects/EffectFeiTingPaoDan.hpp"
#include "units/effects/EffectFireLine.hpp"
#include "units/effects/EffectFireLineA.hpp"
#include "units/effects/EffectGoldCoin.hpp"
#include "units/effects/EffectGuangQuan.hpp"
#include "units/effects/EffectJinPuppetPaoDan.hpp"
#include "units/effects/EffectLiuXing.hpp"
#include "units/effects/EffectPaoDan.hpp"
#include "units/effects/EffectPoison.hpp"
#include "units/effects/EffectSamanSpeed.hpp"
#include "units/effects/EffectShanDian.hpp"
#include "units/items/EffectDaDaoBi.hpp"
#include "units/items/EffectHongYunDengLong.hpp"
#include "units/items/EffectShaLuJian.hpp"
#include "units/items/EffectShaLuJianLine.hpp"
#include "units/items/EffectXuanHuangTa.hpp"
#include "units/effects/EffectSuoLian.hpp"
#include "units/effects/EffectThornsSkillA.hpp"
#include "units/effects/EffectWuXingLine.hpp"
#include "units/effects/UnitVisualEffects.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroActions.hpp"
#include "units/heroes/HeroAnimation.hpp"
#include "units/heroes/HeroCaptainActions.hpp"
#include "units/heroes/HeroCaptainTen.hpp"
#include "units/heroes/HeroSpirits.hpp"
#include "units/heroes/goap/GoapAgent.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"
#include "units/links/CheckWuXing.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/monsters/TestEnemy.hpp"
#include "units/monsters/kinds/FlyingMonsters.hpp"
#include "units/monsters/kinds/MuShiMonster.hpp"
#include "units/monsters/kinds/RangedMonsters.hpp"
#include "units/monsters/kinds/SaManMonster.hpp"
#include "units/monsters/kinds/SummoningMonsters.hpp"
#include "units/monsters/kinds/WalkingShooterMonsters.hpp"
#include "units/monsters/kinds/XieZITankMonster.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/soldiers/SoldierAnimation.hpp"
#include "units/soldiers/SoldierBingRen.hpp"
#include "units/soldiers/SoldierGuard.hpp"
#include "units/soldiers/SoldierJinPuppet.hpp"
#include "units/soldiers/SoldierKinds.hpp"
#include "units/soldiers/SoldierShuShi.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"
#include "units/towers/TowerSkillIcon.hpp"
#include "units/towers/kinds/AcidTower.hpp"
#include "units/towers/kinds/ArrowTower.hpp"
#include "units/towers/kinds/BeamSmall.hpp"
#include "units/towers/kinds/BeamTower.hpp"
#include "units/towers/kinds/BlackTower.hpp"
#include "units/towers/kinds/BlackWaterTower.hpp"
#include "units/towers/kinds/CannonTower.hpp"
#include "units/towers/kinds/FeiJianTower.hpp"
#include "units/towers/kinds/FlamesTower.hpp"
#include "units/towers/kinds/GatlingTower.hpp"
#include "units/towers/kinds/HolyWaterTower.hpp"
#include "units/towers/kinds/IceTower.hpp"
#include "units/towers/kinds/IcemanTower.hpp"
#include "units/towers/kinds/JinPuppetTower.hpp"
#include "units/towers/kinds/MissileTower.hpp"
#include "units/towers/kinds/MusketeerTower.hpp"
#include "units/towers/kinds/ReflectionDamageTower.hpp"
#include "units/towers/kinds/ThornsTower.hpp"
#include "units/towers/kinds/TuTower.hpp"
#include "units/towers/kinds/VineTower.hpp"
#include "units/towers/kinds/WhiteTower.hpp"
#include "units/towers/kinds/WizardTower.hpp"

namespace GameLogic::Map::Unit {

// The calls run top to bottom without a condition or a catch, so an exception in one would leave
// the names below it unregistered. The grouping serves the reader; a group has no code of its own.
void RegisterUnitComponents() {
    using engine::ComponentRegistry;
    // Presentation: the animation player, the health bar, the straight mover.
    ComponentRegistry::Register<UnitAnimation>("UnitAnimation");
    // A second entry beside UnitAnimation, not a replacement for it. GameEntity::Awake looks up a
    // UnitAnimation on the unit's object, and GameEntity tests the pointer before each playback,
    // so a unit without one still runs its states.
    ComponentRegistry::Register<EmptyUnitAnimation>("EmptyUnitAnimation");
    // GameEntity calls updateHp and updateMp after it changes the numbers, but both are empty in
    // the base. A kind has to override them for a bar to follow.
    ComponentRegistry::Register<HpMpBar>("HpMpBar");
    // The base walkHandler in GameEntity writes the transform itself and does not go through this
    // component.
    ComponentRegistry::Register<Movement>("Movement");
    // The colour setter, and two that no battle uses: the name comparer and the effect preview.
    ComponentRegistry::Register<ChangeColor>("ChangeColor");
    ComponentRegistry::Register<Transfer>("Transfer");
    // The registered name is the bare lower-case class name, which a search for EffectPreview does
    // not find. Its template fields are tmp, _frameTime and delay; the list of played effects and
    // the time counter are run-time state and are not declared.
    ComponentRegistry::Register<test>("test");
    // The plain monster and its kinds, each the class its monster template carries: those that
    // shoot from afar, the robots that shoot while they walk, the flyers, and those that summon,
    // spawn, heal, switch to a skill or haste their neighbours.
    ComponentRegistry::Register<Enemy>("Enemy");
    // Registration goes by the exact class: the entry for Enemy puts only that one name in the
    // list, so this class and each kind below have a line of their own.
    ComponentRegistry::Register<TestEnemy>("TestEnemy");
    // Several kinds from here on share a header named after a group, such as FlyingMonsters.hpp or
    // RangedMonsters.hpp, so an include in this list can serve more than one line.
    ComponentRegistry::Register<BianFuGuaiMonster>("BianFuGuaiMonster");
    ComponentRegistry::Register<ShuGuaiMonster>("ShuGuaiMonster");
    ComponentRegistry::Register<TouShiCheMonster>("TouShiCheMonster");
    ComponentRegistry::Register<HuoJianCheMonster>("HuoJianCheMonster");
    ComponentRegistry::Register<SiZuJiGuangPaoMonster>("SiZuJiGuangPaoMonster");
    ComponentRegistry::Register<SiZuTanKeMonster>("SiZuTanKeMonster");
    // The three robot names end alike and differ only in their prefix, so a text search for this
    // one also finds B1RobotMonster and QiuRobotMonster. Check that each string stays with its own
    // class when editing them.
    ComponentRegistry::Register<RobotMonster>("RobotMonster");
    ComponentRegistry::Register<B1RobotMonster>("B1RobotMonster");
    ComponentRegistry::Register<QiuRobotMonster>("QiuRobotMonster");
    // GameEntity starts isFlying as false, and registering a class does not change it; a unit
    // counts as flying only once something sets the flag.
    ComponentRegistry::Register<FeiLongMonster>("FeiLongMonster");
    ComponentRegistry::Register<ELongMonster>("ELongMonster");
    ComponentRegistry::Register<FeiTingMonster>("FeiTingMonster");
    ComponentRegistry::Register<FeiXingQiuMonster>("FeiXingQiuMonster");
    ComponentRegistry::Register<XieEWuShiMonster>("XieEWuShiMonster");
    ComponentRegistry::Register<ZhiZhuMonster>("ZhiZhuMonster");
    // This kind and the two after it have a header each, named after the class.
    ComponentRegistry::Register<MuShiMonster>("MuShiMonster");
    // The capitals in XieZI belong to the class name and are kept in the string.
    ComponentRegistry::Register<XieZITankMonster>("XieZITankMonster");
    ComponentRegistry::Register<SaManMonster>("SaManMonster");
    // The plain soldier and the soldiers' animation player with its skill state.
    ComponentRegistry::Register<Soldier>("Soldier");
    ComponentRegistry::Register<SoldierAnimation>("SoldierAnimation");
    // The soldier kinds, each the class its soldier template carries, and a guard's life timer.
    ComponentRegistry::Register<SoldierBingRen>("SoldierBingRen");
    // JinPuppet occurs in three groups: this soldier, JinPuppetTower among the towers and
    // EffectJinPuppetPaoDan among the projectiles. They are separate entries, so renaming one does
    // not touch the others.
    ComponentRegistry::Register<SoldierJinPuppet>("SoldierJinPuppet");
    ComponentRegistry::Register<SoldierShuYao>("SoldierShuYao");
    ComponentRegistry::Register<SoldierZhanShi>("SoldierZhanShi");
    ComponentRegistry::Register<SoldierYeManRen>("SoldierYeManRen");
    ComponentRegistry::Register<SoldierShengJianShi>("SoldierShengJianShi");
    ComponentRegistry::Register<SoldierMoFaShi>("SoldierMoFaShi");
    // Easily confused with SoldierShuYao above, which differs only in the last syllable; the two
    // are separate classes.
    ComponentRegistry::Register<SoldierShuShi>("SoldierShuShi");
    ComponentRegistry::Register<SoldierGuard>("SoldierGuard");
    ComponentRegistry::Register<SoldierLifeTimer>("SoldierLifeTimer");
    // The hero base, its six kinds, their animation players, the planner agent and the actions
    // the hero templates carry (the order of the actions in a template is the planner's order).
    ComponentRegistry::Register<Hero>("Hero");
    ComponentRegistry::Register<HeroCaptainTen>("HeroCaptainTen");
    // The hero's name sets no element here: WuXingID starts at 1 in GameEntity and stays so until
    // something assigns another.
    ComponentRegistry::Register<HeroJinLing>("HeroJinLing");
    ComponentRegistry::Register<HeroMuLing>("HeroMuLing");
    ComponentRegistry::Register<HeroShuiLing>("HeroShuiLing");
    ComponentRegistry::Register<HeroHuoLing>("HeroHuoLing");
    ComponentRegistry::Register<HeroTuLing>("HeroTuLing");
    ComponentRegistry::Register<HeroAnimation>("HeroAnimation");
    // The one hero kind in this list with an animation class under its own name; the other five
    // have no such entry.
    ComponentRegistry::Register<HeroJinLingAnimation>("HeroJinLingAnimation");
    ComponentRegistry::Register<HeroGoapAgent>("HeroGoapAgent");
    // The same agent for any unit, stepped on the rendered frames; no template carries it.
    ComponentRegistry::Register<GoapAgent>("GoapAgent");
    // The planner follows the order of the actions in the template, not the order of these six
    // lines.
    ComponentRegistry::Register<FindEnemyAction>("FindEnemyAction");
    ComponentRegistry::Register<AttackEnemyAction>("AttackEnemyAction");
    ComponentRegistry::Register<IdleAction>("IdleAction");
    ComponentRegistry::Register<MoveToPosAction>("MoveToPosAction");
    // This action and the next bear the name of HeroCaptainTen, while the four above are named for
    // what they do and tied to no hero by name.
    ComponentRegistry::Register<HeroCaptainTenTalentSummonAction>("HeroCaptainTenTalentSummonAction");
    ComponentRegistry::Register<HeroCaptainTenAssaultAction>("HeroCaptainTenAssaultAction");
    // The plain tower, its base and its skill sign.
    ComponentRegistry::Register<Tower>("Tower");
    ComponentRegistry::Register<TowerHolder>("TowerHolder");
    ComponentRegistry::Register<TowerSkillIcon>("TowerSkillIcon");
    // The rally flag of the soldier-keeping towers.
    ComponentRegistry::Register<ArmyFlag>("ArmyFlag");
    // The tower kinds, each the class its tower template carries; the beams' small laser turret.
    ComponentRegistry::Register<AcidTower>("AcidTower");
    ComponentRegistry::Register<ArrowTower>("ArrowTower");
    ComponentRegistry::Register<BeamTower>("BeamTower");
    ComponentRegistry::Register<BlackTower>("BlackTower");
    // Not to be mixed up with BlackTower one line above; both strings are valid names here, so a
    // mistaken one would still be found in the registry.
    ComponentRegistry::Register<BlackWaterTower>("BlackWaterTower");
    ComponentRegistry::Register<CannonTower>("CannonTower");
    ComponentRegistry::Register<FeiJianTower>("FeiJianTower");
    ComponentRegistry::Register<FlamesTower>("FlamesTower");
    ComponentRegistry::Register<GatlingTower>("GatlingTower");
    ComponentRegistry::Register<HolyWaterTower>("HolyWaterTower");
    ComponentRegistry::Register<IceTower>("IceTower");
    // IceTower and IcemanTower are two classes with a header each, in spite of the shared
    // beginning.
    ComponentRegistry::Register<IcemanTower>("IcemanTower");
    ComponentRegistry::Register<JinPuppetTower>("JinPuppetTower");
    ComponentRegistry::Register<MissileTower>("MissileTower");
    ComponentRegistry::Register<MusketeerTower>("MusketeerTower");
    ComponentRegistry::Register<ReflectionDamageTower>("ReflectionDamageTower");
    ComponentRegistry::Register<ThornsTower>("ThornsTower");
    ComponentRegistry::Register<VineTower>("VineTower");
    ComponentRegistry::Register<WhiteTower>("WhiteTower");
    ComponentRegistry::Register<WizardTower>("WizardTower");
    ComponentRegistry::Register<BeamSmall>("BeamSmall");
    // The barracks family.
    ComponentRegistry::Register<TuTower>("TuTower");
    // No include above is named after this class or the three below, so they are declared through
    // another header in the list. Dropping an include because its own name seems unused here can
    // break these lines.
    ComponentRegistry::Register<BarbarianTower>("BarbarianTower");
    ComponentRegistry::Register<MagicianTower>("MagicianTower");
    ComponentRegistry::Register<PaladinTower>("PaladinTower");
    ComponentRegistry::Register<WarlockTower>("WarlockTower");
    // Projectiles.
    ComponentRegistry::Register<BaseEffectGuangQiu>("BaseEffectGuangQiu");
    // The effect preview reaches an object's effect through the IEffect interface, so it needs no
    // list of these class names and no change when one is added.
    ComponentRegistry::Register<EffectShuiPao>("EffectShuiPao");
    ComponentRegistry::Register<EffectGuangShu>("EffectGuangShu");
    ComponentRegistry::Register<EffectB1RobotFire>("EffectB1RobotFire");
    ComponentRegistry::Register<EffectFireLine>("EffectFireLine");
    // Differs from EffectFireLine by the final A only; each has its own header, and exchanging the
    // two strings would compile without complaint.
    ComponentRegistry::Register<EffectFireLineA>("EffectFireLineA");
    ComponentRegistry::Register<EffectFeiLongPenHuo>("EffectFeiLongPenHuo");
    ComponentRegistry::Register<EffectThornsSkillA>("EffectThornsSkillA");
    ComponentRegistry::Register<EffectPoison>("EffectPoison");
    ComponentRegistry::Register<EffectPaoDan>("EffectPaoDan");
    // The effect has the tower's name behind the prefix Effect, and the next line adds a further
    // suffix; MissileTower itself is registered among the tower kinds.
    ComponentRegistry::Register<EffectMissileTower>("EffectMissileTower");
    ComponentRegistry::Register<EffectMissileTowerDaoDan>("EffectMissileTowerDaoDan");
    ComponentRegistry::Register<EffectFeiJian>("EffectFeiJian");
    ComponentRegistry::Register<EffectFeiLongHuoQiu>("EffectFeiLongHuoQiu");
    ComponentRegistry::Register<EffectFeiTingPaoDan>("EffectFeiTingPaoDan");
    ComponentRegistry::Register<EffectJinPuppetPaoDan>("EffectJinPuppetPaoDan");
    ComponentRegistry::Register<EffectLiuXing>("EffectLiuXing");
    // Heals, markers and the visuals that follow a unit.
    ComponentRegistry::Register<EffectAddHp>("EffectAddHp");
    ComponentRegistry::Register<EffectGoldCoin>("EffectGoldCoin");
    // The doubled r is the spelling of the class and is repeated in the string. Correcting it in
    // one place only would part the name from the class, and templates that use the name would
    // have to change with it.
    ComponentRegistry::Register<EffectMonsterrDebris>("EffectMonsterrDebris");
    ComponentRegistry::Register<EffectBingZhui>("EffectBingZhui");
    ComponentRegistry::Register<EffectDodge>("EffectDodge");
    ComponentRegistry::Register<EffectShanDian>("EffectShanDian");
    ComponentRegistry::Register<EffectSuoLian>("EffectSuoLian");
    ComponentRegistry::Register<EffectSamanSpeed>("EffectSamanSpeed");
    ComponentRegistry::Register<EffectBloodLoss>("EffectBloodLoss");
    ComponentRegistry::Register<EffectThornsLoop>("EffectThornsLoop");
    ComponentRegistry::Register<EffectReflectionDamage>("EffectReflectionDamage");
    // This and the next two names join a registered tower kind to SkillA: BlackWaterTower,
    // IceTower and VineTower. EffectThornsSkillA, among the projectiles, lacks the word Tower, so
    // a search by this pattern misses it.
    ComponentRegistry::Register<EffectBlackWaterTowerSkillA>("EffectBlackWaterTowerSkillA");
    ComponentRegistry::Register<EffectIceTowerSkillA>("EffectIceTowerSkillA");
    ComponentRegistry::Register<EffectVineTowerSkillA>("EffectVineTowerSkillA");
    // The element links' line and ring, and the spawn marker's element display.
    ComponentRegistry::Register<EffectWuXingLine>("EffectWuXingLine");
    ComponentRegistry::Register<EffectGuangQuan>("EffectGuangQuan");
    // The strength of one element against another is not part of this entry; it is held in
    // GameEntity::Relation.
    ComponentRegistry::Register<CheckWuXing>("CheckWuXing");

    // The battle items' effects.
    ComponentRegistry::Register<EffectDaDaoBi>("EffectDaDaoBi");
    ComponentRegistry::Register<EffectXuanHuangTa>("EffectXuanHuangTa");
    ComponentRegistry::Register<EffectShaLuJian>("EffectShaLuJian");
    // The name extends that of the entry above, yet it is a class with its own header and has to
    // be registered separately.
    ComponentRegistry::Register<EffectShaLuJianLine>("EffectShaLuJianLine");
    ComponentRegistry::Register<EffectHongYunDengLong>("EffectHongYunDengLong");
}

}  // namespace GameLogic::Map::Unit
