/*
 * Shows one skill's picture and cooldown and turns a drag into a cast on the ground. SetData binds
 * the button to a skill id, after which Update redraws the cooldown each frame. Beginning a drag
 * arms the skill in GameControl::activeSkill, dragging moves the shared range marker, and ending
 * the drag casts and disarms. Because the armed skill and the marker are shared by the buttons,
 * the later steps check that this button's skill is the armed one.
 */
#include "screens/battle/ActiveSkillItem.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/map/MapView.hpp"
#include "screens/LanguageKey.hpp"
#include "units/skills/active/ActiveSkill.hpp"

using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::ActiveSkill;

void ActiveSkillItem::Awake() {
    try {
        // A failed load is only logged and leaves _ta null. SetData then keeps the icon's present
        // picture, and the rest of the button works.
        _ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::skillIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the active-skill bar has no skill pictures: ") + failure.what());
    }
}

std::string ActiveSkillItem::TimeLabel(const ActiveSkill& skill) {
    return std::to_string(skill.getCDSecond()) + "s";
}

void ActiveSkillItem::SetData(const GameLib::Data::SkillConfig& sc) {
    _sc = &sc;
    // The sprite's name is the skill id in decimal, so id 10000 looks for "10000". If there is
    // none, the icon is left unchanged.
    if (_ta != nullptr)
        if (engine::Image* picture = icon.Get())
            if (auto sprite = _ta->getSpriteByName(std::to_string(sc.Id())))
                picture->SetSprite(std::move(sprite));
    // The id has to be set before showCooling, which finds the skill through it. Setting isRun
    // afterwards lets Update take over the refresh.
    _skillId = sc.Id();
    showCooling();
    isRun = true;
}

ActiveSkill* ActiveSkillItem::skill() const {
    // Id 0 stands for a button without data, so the model is not asked for it.
    return _skillId != 0 ? &GameLogic::Data::GameGlobalData::getActiveSkill(_skillId) : nullptr;
}

void ActiveSkillItem::showCooling() {
    ActiveSkill* active = skill();
    const bool cooling = active != nullptr && active->cooling();
    if (engine::Text* label = timeText.Get())
        label->SetText(cooling ? TimeLabel(*active) : std::string());
    // The overlay object is switched off when the skill is ready, so its fill amount is set only
    // while cooling. The time text is emptied in the same case.
    if (engine::Image* overlay = coolImage.Get()) {
        overlay->gameObject().SetActive(cooling);
        if (cooling)
            overlay->SetFillAmount(active->getCDPercentage());
    }
}

void ActiveSkillItem::Update() {
    if (isRun)
        showCooling();
}

// Casts a ray from the main camera through the screen point and meets it with _floor, the
// horizontal plane at height 0. The result is empty without a main camera or when the ray misses
// the plane, so callers must test it before use.
std::optional<engine::Vector3> ActiveSkillItem::groundPoint(engine::Vector2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    float enter = 0.0f;
    if (!_floor.Raycast(ray, enter))
        return std::nullopt;
    return ray.GetPoint(enter);
}

void ActiveSkillItem::OnPointerClick(const engine::PointerEventData&) {}

void ActiveSkillItem::OnBeginDrag(const engine::PointerEventData& eventData) {
    ActiveSkill* active = skill();
    if (active == nullptr || GameControl::currentLevel() == nullptr)
        return;
    // A cooling skill returns before it is armed, so this drag does not make it the active skill.
    if (active->cooling()) {
        GameControl::showTooltipByKey(LanguageKey::mainUI_label1, 0.5f, 0.5f);
        return;
    }
    GameControl::activeSkill = active;
    // The marker is placed and sized here but shown only by OnDrag, so a press that never moves on
    // does not display it.
    engine::Transform& marker = GameLogic::Map::MapView::skillRange();
    if (const auto hit = groundPoint(eventData.position))
        marker.SetPosition(*hit);
    const float r = active->getAttackRange();
    // The scale is a diameter while the attack range is a radius: a range of 3 gives a scale of 6
    // by 6 on the ground, with the height left at 1.
    marker.SetLocalScale(engine::Vector3(2.0f * r, 1.0f, 2.0f * r));
}

void ActiveSkillItem::OnDrag(const engine::PointerEventData& eventData) {
    ActiveSkill* active = skill();
    if (active == nullptr || GameControl::currentLevel() == nullptr || active->cooling())
        return;
    // Keeps this button from moving the marker while another button's skill is armed, or when the
    // drag began without arming one.
    if (GameControl::activeSkill != active)
        return;
    engine::Transform& marker = GameLogic::Map::MapView::skillRange();
    marker.gameObject().SetActive(true);
    if (const auto hit = groundPoint(eventData.position))
        marker.SetPosition(*hit);
}

void ActiveSkillItem::OnEndDrag(const engine::PointerEventData& eventData) {
    ActiveSkill* active = skill();
    engine::Log::Debug("EndDrag:" + std::to_string(eventData.position.x) + "," +
                       std::to_string(eventData.position.y));
    // Only the skill this button armed is cast: one armed by another button, or long ago, is not.
    if (GameControl::activeSkill == nullptr || GameControl::activeSkill != active ||
        GameControl::currentLevel() == nullptr)
        return;
    const auto hit = groundPoint(eventData.position);
    if (!hit)
        return;
    engine::Transform& marker = GameLogic::Map::MapView::skillRange();
    marker.SetPosition(*hit);
    // The skill is released at the same point the marker was just given. Disarming comes after the
    // cast, so a second end of drag finds no active skill and casts nothing.
    active->ActiveReleaseSkill(*hit);
    GameControl::activeSkill = nullptr;
    marker.gameObject().SetActive(false);
}
