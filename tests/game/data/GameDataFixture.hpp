#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "data/config/PBData.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/utils/LocalEnvironment.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"

namespace GameDataTest {

// Records every notice of the given event names, in order.
class EventProbe final {
public:
    struct Notice {
        std::string name;
        std::any data;
    };

    explicit EventProbe(std::initializer_list<std::string_view> names) : names_(names) {
        for (const std::string_view name : names_)
            GameLib::Event::EventCenter::addListener(name, *this, &EventProbe::On);
    }
    ~EventProbe() {
        for (const std::string_view name : names_)
            GameLib::Event::EventCenter::removeListener(name, *this, &EventProbe::On);
    }
    EventProbe(const EventProbe&) = delete;
    EventProbe& operator=(const EventProbe&) = delete;

    int Count(std::string_view name) const {
        int count = 0;
        for (const Notice& notice : notices)
            count += notice.name == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Notice& notice : notices)
            names.push_back(notice.name);
        return names;
    }

    std::vector<Notice> notices;

private:
    void On(std::string_view name, const GameLib::Event::EventData& data) {
        notices.push_back({std::string(name), data});
    }

    std::vector<std::string_view> names_;
};

// The device's local clock at a chosen hour and minute of 2024-07-01 in a chosen zone.
class FakeLocalClock final : public GameLib::Utils::LocalEnvironment {
public:
    std::int64_t utcSeconds = 1719792000;  // 2024-07-01 00:00 UTC
    std::int64_t offsetSeconds = 0;

    void SetLocal(int hour, int minute) {
        utcSeconds = 1719792000 + hour * 3600 + minute * 60 - offsetSeconds;
    }

    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::time_point(std::chrono::seconds(utcSeconds));
    }
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return offsetSeconds; }
    std::string LocaleName() const override { return "en_US.UTF-8"; }
};

// The progress model on a fresh run: an empty config holder of its own (tests add the rows they
// need), a stepped world, a stepped system clock that the game clock follows, and a fixed local
// clock.
class GameDataFixture : public ::testing::Test {
protected:
    GameDataFixture() { GameLogic::Data::GameGlobalData::setPBData(&pb); }

    void SetUp() override {
        GameLib::Utils::LocalEnvironment::Override(&localClock);
        GameLogic::Control::GameControl::SetWallClock(&utcClock);
    }
    // The clocks are the fixture's own: nothing may keep pointing at them once it is gone.
    void TearDown() override {
        GameLogic::Control::GameControl::SetWallClock(nullptr);
        GameLib::Utils::LocalEnvironment::Override(nullptr);
    }

    // A fresh run: the model forgotten, no listeners, this fixture's config holder in use.
    void Reset() {
        GameLogic::Data::GameGlobalData::ResetForTests();
        GameLib::Event::EventCenter::clearup();
        GameLogic::Data::GameGlobalData::setPBData(&pb);
    }

    void AddTechnology(std::int32_t id, std::initializer_list<float> values,
                       std::initializer_list<std::int32_t> prices) {
        GameLib::Data::TechnologyConfig row;
        row.set_Id(id);
        for (const float value : values)
            row.BuffTypesVaule().push_back(value);
        for (const std::int32_t price : prices)
            row.UpgradeCostStar().push_back(price);
        pb.configs.TechnologyConfigs().Set(id, row);
    }
    void AddHeroes(std::initializer_list<std::int32_t> ids) {
        for (const std::int32_t id : ids) {
            GameLib::Data::HeroConfig row;
            row.set_Id(id);
            pb.configs.HeroConfigs().Set(id, row);
        }
    }
    void AddMaps(std::initializer_list<std::int32_t> ids) {
        for (const std::int32_t id : ids) {
            GameLib::Data::MapData map;
            map.set_Id(id);
            pb.mapDatas.Data().Set(id, map);
        }
    }
    // The game clock reads `seconds` now and runs on with the system clock.
    static void SetGameClock(std::int64_t seconds) {
        GameLogic::Control::GameControl::SetServerTime(seconds);
    }
    static std::int64_t GameClock() { return GameLogic::Control::GameControl::ServerTime(); }
    void AdvanceRealTime(double seconds) {
        clock.Advance(seconds);
        utcClock.Advance(seconds);
    }

    engine::ManualClock clock;
    engine::ManualClock utcClock;
    engine::World world{clock};
    GameLogic::Data::PBData pb;
    FakeLocalClock localClock;
};

}  // namespace GameDataTest
