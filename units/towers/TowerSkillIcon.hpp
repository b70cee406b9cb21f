#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::Map::Unit {

class Skill;
class Tower;

// A sign over a tower showing the icon of its first skill while that skill is ready (not
// cooling down), checked every tenth of a second of rendered time. A skill never bought does
// not cool down, so its icon shows. `body` is a child of the icon's object: hiding it leaves
// the icon running.
class TowerSkillIcon final : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 0.1f;

    TowerSkillIcon() = default;

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<Tower> t;
    engine::Ref<engine::GameObject> body;

    // The skill shown; none while the tower has none.
    const Skill* skill() const { return _skill.lock().get(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("sr", &TowerSkillIcon::sr).Add("t", &TowerSkillIcon::t).Add("body", &TowerSkillIcon::body);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Takes the tower's first skill and its picture; false when the tower has none.
    bool takeSkill();

    std::weak_ptr<Skill> _skill;
    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
    float _time = 0.0f;
};

}  // namespace GameLogic::Map::Unit
