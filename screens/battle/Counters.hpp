#pragma once

#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"

// The battle HUD's counters. Each reads the running level (GameControl::currentLevel) when it
// starts and on its event, and shows nothing new when no level runs: the HUD can outlive the
// level for a few frames when the player leaves.

// The battle's gold, on "goldChange". It also publishes where its icon is in the world (the
// point killed monsters' coins fly to), when it starts and on "cameraScale".
class GoldUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Image> goldIcon;

    void goldChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void cameraScaleFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("goldText", &GoldUI::goldText).Add("goldIcon", &GoldUI::goldIcon);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showGold();
    void publishCoinPos();

    engine::Ref<engine::Canvas> _canvas;
};

// The castle's lives, on "life_change".
class CastleHPUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> hpText;

    void lifeChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    // Opens the castle technology screen; for a control of the layout to bind (none is).
    void openCastleTechnologyFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("hpText", &CastleHPUI::hpText);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showLife();
};

// The wave counter, "current/total", on "waveChange".
class TowerNumUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> numText;

    void waveChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &TowerNumUI::icon).Add("numText", &TowerNumUI::numText);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showWaves();
};

// The monster debris counter. Its count follows "monsterDebrisNumChange", which nothing sends,
// and shows nothing; on "cameraScale" and when it starts it publishes where its icon is in the
// world (GameGlobalData::monsterDebrisPos), as the gold counter does for its coins.
class MonsterDebrisUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NumText;
    engine::Ref<engine::Image> Icon;

    void monsterDebrisNumChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void cameraScaleFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("NumText", &MonsterDebrisUI::NumText).Add("Icon", &MonsterDebrisUI::Icon);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void publishDebrisPos();

    engine::Ref<engine::Canvas> _canvas;
};
