/*
 * Gives each effect template one compile-time name, so a misspelt constant fails to build, while a
 * wrong letter inside a literal still compiles. The struct is only a scope: it holds no changing
 * state, and its constants need no set-up before use. A launch takes its effect from the pool
 * under one of these paths, and the effect keeps that path for the way back, as the lightning does
 * when it passes its own `path` to ReturnToPool. The table at the end gathers the constants for
 * the content validator, so adding, renaming or dropping a template touches both the constant and
 * its table entry.
 */
#pragma once

#include <array>
#include <string_view>

namespace GameLogic::Map::Unit {

// The effect templates the battle code takes from the effect pool: "assets/gamelogic/res/prefab/"
// + "effect/" + the name + ".json". A pooled effect returns itself to the pool of the path it was
// taken under, so every launch uses one of these constants for both. A new effect template gets
// a constant here and, once its template ships, an entry in kChecked, which the content
// validator resolves against the bundles.
struct EffectPath final {
    // No object can be made; the constants are read through the struct, as in EffectPath::paodan.
    // Being static constexpr members they are implicitly inline, so many sources can include this
    // header and still share one definition. Each view points at a string literal, which lives as
    // long as the program, so a caller may keep the view without copying the characters.
    EffectPath() = delete;

    // Shots of the towers and the other shooters.
    static constexpr std::string_view guangjian = "assets/gamelogic/res/prefab/effect/guangjian.json";
    static constexpr std::string_view arrow = "assets/gamelogic/res/prefab/effect/arrow.json";
    static constexpr std::string_view jiguang = "assets/gamelogic/res/prefab/effect/jiguang.json";
    // The rule above traced once: the prefix, then "effect/", then paodan, then ".json". Each path
    // is written out whole because a string_view owns no characters and could not hold a joined
    // string by itself.
    static constexpr std::string_view paodan = "assets/gamelogic/res/prefab/effect/paodan.json";
    static constexpr std::string_view duyao = "assets/gamelogic/res/prefab/effect/duyao.json";
    // From here to daodan the templates lie one folder deeper, so the name in the path rule
    // includes "towerEffect/": the path ends in "effect/towerEffect/zidan.json".
    static constexpr std::string_view zidan = "assets/gamelogic/res/prefab/effect/towerEffect/zidan.json";
    static constexpr std::string_view tuxi = "assets/gamelogic/res/prefab/effect/towerEffect/tuxi.json";
    static constexpr std::string_view shuipao = "assets/gamelogic/res/prefab/effect/towerEffect/shuipao.json";
    static constexpr std::string_view feijian = "assets/gamelogic/res/prefab/effect/towerEffect/feijian.json";
    // The capital L counts: string views compare byte by byte, so "fireline.json" would be a
    // different path.
    static constexpr std::string_view fireLine =
        "assets/gamelogic/res/prefab/effect/towerEffect/fireLine.json";
    static constexpr std::string_view bingci = "assets/gamelogic/res/prefab/effect/towerEffect/bingci.json";
    // Not a variant spelling of paodan: the two differ in folder as well as in the digit, so they
    // are separate pool keys. An effect taken under one must not go back under the other.
    static constexpr std::string_view paodan1 = "assets/gamelogic/res/prefab/effect/towerEffect/paodan1.json";
    static constexpr std::string_view thorns = "assets/gamelogic/res/prefab/effect/towerEffect/thorns.json";
    static constexpr std::string_view daodan = "assets/gamelogic/res/prefab/effect/towerEffect/daodan.json";
    // Back in the plain "effect/" folder, up to jinPuppetPaoDan.
    static constexpr std::string_view shuqiu = "assets/gamelogic/res/prefab/effect/shuqiu.json";
    static constexpr std::string_view huojiandan = "assets/gamelogic/res/prefab/effect/huojiandan.json";
    // Spelt with "jiguan", without the g that ends jiguang above, so searching for the longer word
    // does not find this one.
    static constexpr std::string_view jiguanpaodan = "assets/gamelogic/res/prefab/effect/jiguanpaodan.json";
    static constexpr std::string_view feilonghuoqiu = "assets/gamelogic/res/prefab/effect/feilonghuoqiu.json";
    static constexpr std::string_view feitingpaodan = "assets/gamelogic/res/prefab/effect/feitingpaodan.json";
    static constexpr std::string_view jinPuppetPaoDan =
        "assets/gamelogic/res/prefab/effect/jinPuppetPaoDan.json";
    // This one is under "towerEffect/" again and liuxing after it is not. The groups follow use
    // rather than folder, so a new constant's folder has to come from where its template lies, not
    // from its neighbours.
    static constexpr std::string_view feihua = "assets/gamelogic/res/prefab/effect/towerEffect/feihua.json";
    static constexpr std::string_view liuxing = "assets/gamelogic/res/prefab/effect/liuxing.json";

    // Heals, markers, coins and the visuals that follow a unit.
    static constexpr std::string_view huixue = "assets/gamelogic/res/prefab/effect/huixue.json";
    static constexpr std::string_view huilan = "assets/gamelogic/res/prefab/effect/huilan.json";
    static constexpr std::string_view zixue = "assets/gamelogic/res/prefab/effect/zixue.json";
    static constexpr std::string_view shanbi = "assets/gamelogic/res/prefab/effect/shanbi.json";
    static constexpr std::string_view goldCoins = "assets/gamelogic/res/prefab/effect/goldCoins.json";
    static constexpr std::string_view shandian = "assets/gamelogic/res/prefab/effect/shandian.json";
    static constexpr std::string_view suolian = "assets/gamelogic/res/prefab/effect/suolian.json";
    static constexpr std::string_view samanSpeed = "assets/gamelogic/res/prefab/effect/samanSpeed.json";
    // The table below departs from the declaration order here: after samanSpeed it lists dun to
    // jiansudu first and only then this constant and those up to duyejianshe. Compare the two by
    // membership, not by position.
    static constexpr std::string_view bingrenbingci =
        "assets/gamelogic/res/prefab/effect/towerEffect/bingrenbingci.json";
    static constexpr std::string_view jingjizhihuan =
        "assets/gamelogic/res/prefab/effect/towerEffect/jingjizhihuan.json";
    static constexpr std::string_view renjia = "assets/gamelogic/res/prefab/effect/towerEffect/renjia.json";
    static constexpr std::string_view heishuifushi =
        "assets/gamelogic/res/prefab/effect/towerEffect/heishuifushi.json";
    // Shares its ending with lieyanjianglin below; only the first part of the name tells the two
    // apart.
    static constexpr std::string_view bingxuejianglin =
        "assets/gamelogic/res/prefab/effect/towerEffect/bingxuejianglin.json";
    static constexpr std::string_view tengmanchanrao =
        "assets/gamelogic/res/prefab/effect/towerEffect/tengmanchanrao.json";
    // The fields of the flame and acid towers' skills.
    static constexpr std::string_view lieyanjianglin =
        "assets/gamelogic/res/prefab/effect/towerEffect/lieyanjianglin.json";
    static constexpr std::string_view duyejianshe =
        "assets/gamelogic/res/prefab/effect/towerEffect/duyejianshe.json";

    // The markers of the common buffs.
    static constexpr std::string_view dun = "assets/gamelogic/res/prefab/effect/dun.json";
    // Also the ending of heishuifushi, which is a separate template under "towerEffect/"; this one
    // lies directly in "effect/".
    static constexpr std::string_view fushi = "assets/gamelogic/res/prefab/effect/fushi.json";
    static constexpr std::string_view jiagongsu = "assets/gamelogic/res/prefab/effect/jiagongsu.json";
    // One letter, the n, separates this from jiagongsu above. Both names exist, so mixing them up
    // compiles and passes the validator, and shows only as the wrong marker in play.
    static constexpr std::string_view jiangongsu = "assets/gamelogic/res/prefab/effect/jiangongsu.json";
    static constexpr std::string_view jianfangyu = "assets/gamelogic/res/prefab/effect/jianfangyu.json";
    static constexpr std::string_view jiansudu = "assets/gamelogic/res/prefab/effect/jiansudu.json";
    // The flame marker of the active skills' registered buffs, which nothing creates yet.
    static constexpr std::string_view huoyan = "assets/gamelogic/res/prefab/effect/huoyan.json";

    // The battle items' effects and the markers of their buffs.
    static constexpr std::string_view dadaobiEffect = "assets/gamelogic/res/prefab/effect/dadaobiEffect.json";
    static constexpr std::string_view xuanhuangta = "assets/gamelogic/res/prefab/effect/xuanhuangta.json";
    static constexpr std::string_view shalujian = "assets/gamelogic/res/prefab/effect/shalujian.json";
    // Begins with the whole name shalujian, so the two paths part only at the next character, "."
    // against "l". Compare complete paths; a match on the name's beginning would take one for the
    // other.
    static constexpr std::string_view shalujianline = "assets/gamelogic/res/prefab/effect/shalujianline.json";
    static constexpr std::string_view hongyundenglong =
        "assets/gamelogic/res/prefab/effect/hongyundenglong.json";
    static constexpr std::string_view chenmo = "assets/gamelogic/res/prefab/effect/chenmo.json";
    // With this one there are 52 constants, and the table holds 51 because huoyan is left out. The
    // array size is written by hand: an added entry without a raised size does not compile, but a
    // raised size without an entry does, and leaves an empty path at the end for the validator.
    // New constants must also stand above the table, since its initialiser sees only members
    // already declared.
    static constexpr std::string_view changjian = "assets/gamelogic/res/prefab/effect/changjian.json";

    // Every path above whose template ships; the content validator checks that a bundle holds
    // each.
    static constexpr std::array<std::string_view, 51> kChecked{guangjian,
                                                               arrow,
                                                               jiguang,
                                                               paodan,
                                                               duyao,
                                                               zidan,
                                                               tuxi,
                                                               shuipao,
                                                               feijian,
                                                               fireLine,
                                                               bingci,
                                                               paodan1,
                                                               thorns,
                                                               daodan,
                                                               shuqiu,
                                                               huojiandan,
                                                               jiguanpaodan,
                                                               feilonghuoqiu,
                                                               feitingpaodan,
                                                               jinPuppetPaoDan,
                                                               feihua,
                                                               liuxing,
                                                               huixue,
                                                               huilan,
                                                               zixue,
                                                               shanbi,
                                                               goldCoins,
                                                               shandian,
                                                               suolian,
                                                               samanSpeed,
                                                               dun,
                                                               fushi,
                                                               jiagongsu,
                                                               jiangongsu,
                                                               jianfangyu,
                                                               jiansudu,
                                                               bingrenbingci,
                                                               jingjizhihuan,
                                                               renjia,
                                                               heishuifushi,
                                                               bingxuejianglin,
                                                               tengmanchanrao,
                                                               lieyanjianglin,
                                                               duyejianshe,
                                                               dadaobiEffect,
                                                               xuanhuangta,
                                                               shalujian,
                                                               shalujianline,
                                                               hongyundenglong,
                                                               chenmo,
                                                               changjian};
};

}  // namespace GameLogic::Map::Unit
