#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace GameLib::UI {
class TextureAtals;
}

class EntityInfoData;

// The battle HUD's info panel: the portrait, name and stats of the last unit tapped, as its
// record gave them. It never reads the unit, so it shows the moment of the tap until the next
// record or until the HUD hides it. Each stat row (label, value) is shown or hidden as a whole
// by the record's type: a tower shows attack, interval and range; a monster everything but the
// range; a soldier hit points, attack, interval and both defences.
class SelectEntityInfo final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> atkSpeedText;
    engine::Ref<engine::Text> atkRangeText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> defText;
    engine::Ref<engine::Text> magicDefText;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::GameObject> hpGO;
    engine::Ref<engine::GameObject> atkGO;
    engine::Ref<engine::GameObject> atkSpeedGO;
    engine::Ref<engine::GameObject> atkRangeGO;
    engine::Ref<engine::GameObject> speedGO;
    engine::Ref<engine::GameObject> defGO;
    engine::Ref<engine::GameObject> magicDefGO;
    engine::Ref<engine::GameObject> lifeGO;

    // Shows `d`: the rows of its type, the portrait named by its id in that type's sprite set,
    // and all nine texts. The HUD calls it right after making the panel visible.
    void setData(const EntityInfoData& d);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &SelectEntityInfo::icon)
            .Add("nameText", &SelectEntityInfo::nameText)
            .Add("hpText", &SelectEntityInfo::hpText)
            .Add("atkText", &SelectEntityInfo::atkText)
            .Add("atkSpeedText", &SelectEntityInfo::atkSpeedText)
            .Add("atkRangeText", &SelectEntityInfo::atkRangeText)
            .Add("speedText", &SelectEntityInfo::speedText)
            .Add("defText", &SelectEntityInfo::defText)
            .Add("magicDefText", &SelectEntityInfo::magicDefText)
            .Add("lifeText", &SelectEntityInfo::lifeText)
            .Add("hpGO", &SelectEntityInfo::hpGO)
            .Add("atkGO", &SelectEntityInfo::atkGO)
            .Add("atkSpeedGO", &SelectEntityInfo::atkSpeedGO)
            .Add("atkRangeGO", &SelectEntityInfo::atkRangeGO)
            .Add("speedGO", &SelectEntityInfo::speedGO)
            .Add("defGO", &SelectEntityInfo::defGO)
            .Add("magicDefGO", &SelectEntityInfo::magicDefGO)
            .Add("lifeGO", &SelectEntityInfo::lifeGO);
    }

protected:
    void OnDestroy() override;

private:
    // Loads the sprite set of `path` for this panel; keeps the last one when it cannot be loaded.
    void loadAtlas(std::string_view path);

    std::shared_ptr<GameLib::UI::TextureAtals> _textureAtals;
};

// The labels of the info panel's stat rows, in the current language: the row's label text of
// each row object (its child "Label"). A component of the panel, so that the panel itself
// stays a pure view of its record.
class EntityInfoLabels final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> hpLabel;
    engine::Ref<engine::Text> atkLabel;
    engine::Ref<engine::Text> atkSpeedLabel;
    engine::Ref<engine::Text> atkRangeLabel;
    engine::Ref<engine::Text> speedLabel;
    engine::Ref<engine::Text> defLabel;
    engine::Ref<engine::Text> magicDefLabel;
    engine::Ref<engine::Text> lifeLabel;

    void langChangeFun(std::string_view eventName, const std::any& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("hpLabel", &EntityInfoLabels::hpLabel)
            .Add("atkLabel", &EntityInfoLabels::atkLabel)
            .Add("atkSpeedLabel", &EntityInfoLabels::atkSpeedLabel)
            .Add("atkRangeLabel", &EntityInfoLabels::atkRangeLabel)
            .Add("speedLabel", &EntityInfoLabels::speedLabel)
            .Add("defLabel", &EntityInfoLabels::defLabel)
            .Add("magicDefLabel", &EntityInfoLabels::magicDefLabel)
            .Add("lifeLabel", &EntityInfoLabels::lifeLabel);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();
};
