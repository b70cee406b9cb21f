/*
 * Checks that the hero rows can be played in a battle by building their templates in a throwaway
 * world and inspecting the root's components. CheckHeroBattleContent goes through the rows,
 * fetches the template bytes from the index and passes them to CheckHeroTemplate, then looks for
 * the spirit's skill row. After the rows it checks the effects and sounds that the hero code
 * names. Findings are appended to the caller's list, and a fault in one row does not keep the
 * others from being checked.
 */
#include "tests/content/HeroChecks.hpp"

#include <exception>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroActions.hpp"
#include "units/heroes/HeroAnimation.hpp"
#include "units/heroes/HeroCaptainActions.hpp"
#include "units/heroes/HeroCaptainTen.hpp"
#include "units/heroes/HeroEffectPath.hpp"
#include "units/heroes/HeroSoundName.hpp"
#include "units/heroes/HeroSpirits.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"

namespace ContentCheck {

namespace {

using namespace GameLogic::Map::Unit;

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The index of the first component of type T among the object's, or -1.
template <class T>
int IndexOf(const engine::GameObject& object) {
    // dynamic_cast also accepts classes derived from T, so a specialised action counts as its
    // base. The position matters as well as the presence, because the caller compares the order of
    // two actions.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (dynamic_cast<const T*>(components[i].get()) != nullptr)
            return static_cast<int>(i);
    return -1;
}

void CheckHeroTemplate(const std::string& where, const std::string& path, const std::string& bytes,
                       Problems& problems) {
    // Parsing and building can both throw; either way the row gets one problem with the reason,
    // and the remaining rows are still checked.
    try {
        const auto parsed = engine::ObjectTemplate::Parse(bytes, path);
        // The clock is declared before the world that is built on it, so it is destroyed after it.
        engine::ManualClock clock;
        engine::World world{clock};
        const engine::GameObject& hero = parsed->Instantiate(world);
        const std::string in = where + ": the template " + Quote(path);
        if (hero.GetComponent<Hero>() == nullptr)
            problems.push_back(in + ": its root carries no hero kind");
        if (hero.GetComponent<HeroGoapAgent>() == nullptr)
            problems.push_back(in + ": its root carries no HeroGoapAgent");
        if (hero.GetComponent<HeroAnimation>() == nullptr)
            problems.push_back(in + ": its root carries no HeroAnimation");
        const int find = IndexOf<FindEnemyAction>(hero);
        const int attack = IndexOf<AttackEnemyAction>(hero);
        // Presence is tested before order because IndexOf gives -1 for an absent action. With the
        // search at 3 and no attack, 3 > -1 would otherwise be reported as a wrong order.
        if (find < 0 || attack < 0 || IndexOf<IdleAction>(hero) < 0 || IndexOf<MoveToPosAction>(hero) < 0)
            problems.push_back(
                in + ": a hero carries FindEnemyAction, AttackEnemyAction, IdleAction and MoveToPosAction");
        else if (find > attack)
            problems.push_back(in + ": FindEnemyAction must come before AttackEnemyAction");
        // The captain's two extra actions are asked of a root that carries HeroCaptainTen,
        // whatever the id of its row.
        if (hero.GetComponent<HeroCaptainTen>() != nullptr &&
            (IndexOf<HeroCaptainTenTalentSummonAction>(hero) < 0 ||
             IndexOf<HeroCaptainTenAssaultAction>(hero) < 0))
            problems.push_back(in + ": the captain carries his summon and assault actions");
    } catch (const std::exception& error) {
        problems.push_back(where + ": the template " + Quote(path) + ": " + error.what());
    }
}

}  // namespace

void CheckHeroBattleContent(const GameLib::Data::Configs& configs, const ContentIndex& index,
                            Problems& problems) {
    for (const auto& [key, row] : configs.HeroConfigs()) {
        const std::string where = "HeroConfigs[" + std::to_string(key) + "]";
        const std::string* bytes = index.Find(row.TemplatePath());
        if (bytes == nullptr) {
            problems.push_back(where + ": no bundle holds its template " + Quote(row.TemplatePath()));
            // Without template bytes there is nothing to build, and the row's skill is not looked
            // up either.
            continue;
        }
        CheckHeroTemplate(where, row.TemplatePath(), *bytes, problems);
        // The captain (1) has no element skill; every other kind is a spirit with one.
        if (key != HeroCaptainTen::kHeroId && !configs.SkillConfigs().contains(1006 + key))
            problems.push_back(where + ": the spirit's skill " + std::to_string(1006 + key) +
                               " has no SkillConfigs row");
    }
    // Content without heroes has no battle hero to name them.
    if (configs.HeroConfigs().empty())
        return;
    // These lists belong to the hero code as a whole, not to one row, so they are checked once
    // after the loop.
    for (const std::string_view path : HeroEffectPath::kChecked)
        if (!index.Find(path))
            problems.push_back("HeroEffectPath::kChecked names the asset " + Quote(path) +
                               ", which no bundle holds");
    for (const std::string_view key : HeroSoundName::kChecked)
        if (!configs.AudioClipConfigs().contains(std::string(key)))
            problems.push_back("HeroSoundName::kChecked names the sound " + Quote(key) +
                               ", which AudioClipConfigs lacks");
}

}  // namespace ContentCheck
