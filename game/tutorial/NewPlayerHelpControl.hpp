#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLogic::Help {

// A first-play tutorial of up to 20 numbered steps ("step_1" to "step_20"), each with an action
// and an optional condition, and the ids of the steps done. The game registers no step and
// sends no step event, so the tutorial stays idle: it is carried so that one can be written
// without touching the game. It neither saves nor loads the ids done; whoever stores them
// exchanges them as text with getCompleteIds and init.
class NewPlayerHelpControl : public engine::Behaviour {
public:
    static constexpr int kStepCount = 20;

    // The tutorial, made on a scene object of its own that survives scene loads on first use.
    static NewPlayerHelpControl& current();

    // Restores the ids done from "3,1,2" (empty entries skipped), starts with empty step and
    // condition tables and runs the first step not done.
    void init(std::string_view ids);
    // Runs the step named by the event's data, when its condition allows and it has an action,
    // and records it done.
    void stepHandlerFun(std::string_view eventName, const GameLib::Event::EventData& data);

    bool checkCompleteId(std::int32_t id) const;
    bool checkHelpComplete() const { return completeIds.size() >= kStepCount; }
    bool checkCanBeExectued(const std::string& key) const;
    std::string getCompleteIds() const;

    static std::string StepKey(int id) { return "step_" + std::to_string(id); }

    std::optional<std::map<std::string, std::function<void()>>> stepDics;
    std::optional<std::map<std::string, std::function<bool()>>> conditionDics;
    // Kept in ascending order.
    std::vector<std::int32_t> completeIds;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void addCompleteId(std::int32_t id);

    inline static engine::Ref<NewPlayerHelpControl> _instance;
};

}  // namespace GameLogic::Help
