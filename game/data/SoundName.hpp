#pragma once

#include <array>
#include <string_view>

#include "framework/view/UIView.hpp"

namespace GameLogic::Data {

// The keys under which the game plays its sounds: each is the key of its row in the sound
// table (AudioClipConfigs), and each constant's value is its own name. A new sound gets a
// constant here and an entry in kChecked.
struct SoundName final {
    SoundName() = delete;

    // The coin chime of an ad reward; a killed monster's coin rings it or gold2 at random.
    static constexpr std::string_view gold1 = "gold1";
    // A monster's death, one of the two at random.
    static constexpr std::string_view dead1 = "dead1";
    static constexpr std::string_view dead2 = "dead2";
    // The level-select island: the surf, a seagull's cry, the whale's call.
    static constexpr std::string_view hailangsheng = "hailangsheng";
    static constexpr std::string_view haiou = "haiou";
    static constexpr std::string_view jingyujiaosheng = "jingyujiaosheng";
    // The towers' attacks, a key per kind: an arrow, a musket, a beam, a bubble or bottle, a
    // cannon, a Gatling burst, an ice spike.
    static constexpr std::string_view shejian = "shejian";
    static constexpr std::string_view huoqiang = "huoqiang";
    static constexpr std::string_view guangshufashe = "guangshufashe";
    static constexpr std::string_view shuipao = "shuipao";
    static constexpr std::string_view huopao = "huopao";
    static constexpr std::string_view gatling = "gatling";
    static constexpr std::string_view sou = "sou";
    // The effects: a flying sword's launch, a bomb's explosion, the meteor's and the lightning's
    // strikes, the second coin chime (gold1 the first), a heal.
    static constexpr std::string_view feijian = "feijian";
    static constexpr std::string_view baozha = "baozha";
    static constexpr std::string_view liuxing = "liuxing";
    static constexpr std::string_view leiji = "leiji";
    static constexpr std::string_view gold2 = "gold2";
    static constexpr std::string_view zhiliao = "zhiliao";
    // The tower menus: a menu opening over a base or a tower, a tower built, upgraded, sold.
    static constexpr std::string_view towerMenu = "towerMenu";
    static constexpr std::string_view buildTower = "buildTower";
    static constexpr std::string_view upgradeTower = "upgradeTower";
    static constexpr std::string_view sellTower = "sellTower";
    // Soldiers called to the captain: they vanish and land beside him.
    static constexpr std::string_view huo = "huo";
    // The element links: one bought on the element screen, and a link forming in battle.
    static constexpr std::string_view wuxingUnlock = "wuxingUnlock";
    static constexpr std::string_view wuxingLink = "wuxingLink";
    // The monsters' guns: the strider laser gun's shot and the strider tank's cannon.
    static constexpr std::string_view qiangsheng = "qiangsheng";
    static constexpr std::string_view tankepao = "tankepao";
    // The meta screens: a technology or a skill raised, goods bought in the shop.
    static constexpr std::string_view upgrade = "upgrade";
    static constexpr std::string_view buy = "buy";

    // Every key the code plays, the screens' open and close sounds of the framework included;
    // the content validator checks that each has its row.
    static constexpr std::array kChecked{
        GameLib::View::UIView::kOpenSound,
        GameLib::View::UIView::kCloseSound,
        gold1,
        dead1,
        dead2,
        hailangsheng,
        haiou,
        jingyujiaosheng,
        shejian,
        huoqiang,
        guangshufashe,
        shuipao,
        huopao,
        gatling,
        sou,
        feijian,
        baozha,
        liuxing,
        leiji,
        gold2,
        zhiliao,
        towerMenu,
        buildTower,
        upgradeTower,
        sellTower,
        huo,
        wuxingUnlock,
        wuxingLink,
        qiangsheng,
        tankepao,
        upgrade,
        buy,
    };
};

}  // namespace GameLogic::Data
