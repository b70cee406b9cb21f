#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/net/ClientSocket/GameSocketEvent.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/thread/LoomQueue.hpp"

// Records every socket and protocol event the main thread sees, with its data.
struct EventRecorder {
    struct Entry {
        std::string name;
        std::any data;
    };
    std::vector<std::string> names;
    std::vector<Entry> entries;
    std::vector<std::string> watched;

    explicit EventRecorder(std::vector<std::string> eventNames) : watched(std::move(eventNames)) {
        for (const auto& name : watched)
            GameLib::Event::EventCenter::addListener(name, *this, &EventRecorder::On);
    }
    ~EventRecorder() {
        for (const auto& name : watched)
            GameLib::Event::EventCenter::removeListener(name, *this, &EventRecorder::On);
    }
    void On(std::string_view name, const GameLib::Event::EventData& data) {
        names.emplace_back(name);
        entries.push_back({std::string(name), data});
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : names)
            n += e == name;
        return n;
    }
};

inline std::vector<std::string> AllSocketEvents() {
    using GameLib::Net::ClientSocket::GameSocketEvent;
    return {std::string(GameSocketEvent::GameSocketConnectSuccess),
            std::string(GameSocketEvent::GameSocketConnectFail),
            std::string(GameSocketEvent::GameSocketDisconnectSuccess),
            std::string(GameSocketEvent::ProtocolDecodeError),
            std::string(GameSocketEvent::JsonProtocolDecode),
            std::string(GameSocketEvent::ProtobufProtocolDecode),
            "Mobile",
            "Home",
            "Work"};
}

// A world stepped by hand with the main-thread queue in it: socket completions arrive
// through the queue, so tests step frames until what they wait for has happened.
class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoomQueue::Instance().Clear();
        Loom::Current();
    }
    void TearDown() override { LoomQueue::Instance().Clear(); }

    void Step() {
        clock.Advance(1.0 / 30);
        world.Frame(1.0f / 30);
    }

    // Steps frames until the condition holds; generous, since the sanitizer build is slow.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        auto until = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < until) {
            Step();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A few more frames, for checking that something does NOT happen.
    void StepFor(std::chrono::milliseconds span) {
        auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::ManualClock clock;
    engine::World world{clock};
    EventRecorder events{AllSocketEvents()};
};
