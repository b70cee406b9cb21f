#pragma once

#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "framework/events/EventListener.hpp"
#include "screens/battle/HeroIconItem.hpp"

// The battle HUD's hero portrait bar: it shows the portrait of the hero in battle, made anew
// from its template when the HUD starts and whenever the hero in battle changes or is made
// again ("heroInBattleChange"). Without a hero in battle it shows none.
class HeroIconUI final : public engine::Behaviour {
public:
    HeroIconUI() = default;

    // The layout keeps it inactive; each portrait is a clone under its parent.
    engine::Ref<HeroIconItem> heroIconTemp;

    HeroIconItem* item() const { return _item.Get(); }

    void heroInBattleChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("heroIconTemp", &HeroIconUI::heroIconTemp);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void rebuild();

    engine::Ref<HeroIconItem> _item;
};
