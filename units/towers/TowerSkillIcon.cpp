/*
 * Keeps a sign in step with the cooldown of a tower's first skill. Awake loads the pictures, Start
 * and, if needed, Update take the skill, and Update then shows or hides the body at a fixed pace.
 * The skill is held weakly, so once its owner drops it Update looks for the first skill anew.
 */
#include "units/towers/TowerSkillIcon.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/data/GameConst.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

void TowerSkillIcon::Awake() {
    try {
        _ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::skillIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        // The sign still follows the skill; it shows the template's own picture.
        engine::Log::Warning(std::string("a tower's skill sign has no skill pictures: ") + failure.what());
    }
}

void TowerSkillIcon::Start() {
    if (!takeSkill())
        if (engine::GameObject* b = body.Get())
            b->SetActive(false);
}

// Success depends on the skill alone: without pictures or a renderer it still returns true and the
// sprite is left as it is.
bool TowerSkillIcon::takeSkill() {
    Tower* tower = t.Get();
    if (tower == nullptr || tower->skills.list.empty())
        return false;
    const std::shared_ptr<Skill>& first = tower->skills.list.front();
    _skill = first;
    if (_ta != nullptr)
        if (engine::SpriteRenderer* renderer = sr.Get())
            renderer->SetSprite(_ta->getSpriteByName(std::to_string(first->ID)));
    return true;
}

void TowerSkillIcon::Update() {
    std::shared_ptr<Skill> shown = _skill.lock();
    // The tower may start after its sign and build its skills then.
    if (shown == nullptr) {
        if (!takeSkill())
            return;
        shown = _skill.lock();
    }
    _time += engine::Time::Current().deltaTime();
    if (_time < kCheckSeconds)
        return;
    // Subtracting the interval keeps the remainder: with frames of 0.03 s the fourth reaches 0.12,
    // triggers a check and carries 0.02 over.
    _time -= kCheckSeconds;
    if (engine::GameObject* b = body.Get())
        b->SetActive(!shown->isCooling);
}

void TowerSkillIcon::OnDestroy() {
    t = nullptr;
    _skill.reset();
    _ta.reset();
}

}  // namespace GameLogic::Map::Unit
