/*
 * Keeps tutorial progress as a sorted list of ids and runs step actions looked up by key. Step
 * events and init both go through stepHandlerFun, which needs the two tables that init creates;
 * until then it ignores events. A step passes its condition, runs its action, and then has its id
 * recorded.
 */
#include "game/tutorial/NewPlayerHelpControl.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/tutorial/NewPlayerHelpEvent.hpp"

namespace GameLogic::Help {

using GameLib::Event::EventCenter;

namespace {

// The number of a "step_<n>" key, or none when the text after the first "_" is not one.
std::optional<std::int32_t> StepNumber(std::string_view key) {
    // "step_12" gives 12; "step_", "step_1x" and a number too large for 32 bits give none, since
    // the whole tail must parse.
    const std::size_t underscore = key.find('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = key.substr(underscore + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

}  // namespace

NewPlayerHelpControl& NewPlayerHelpControl::current() {
    if (NewPlayerHelpControl* live = _instance.Get())
        return *live;
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateGameObject("NewPlayerHelpControl");
    world.DontDestroyOnLoad(object);
    return object.AddComponent<NewPlayerHelpControl>();
}

void NewPlayerHelpControl::Awake() {
    // The newest instance to wake becomes the one current() returns.
    _instance = this;
    EventCenter::addListener(NewPlayerHelpEvent::NewPlayerHelp_Step, *this,
                             &NewPlayerHelpControl::stepHandlerFun);
}

void NewPlayerHelpControl::OnDestroy() {
    EventCenter::removeListener(NewPlayerHelpEvent::NewPlayerHelp_Step, *this,
                                &NewPlayerHelpControl::stepHandlerFun);
    // An older instance must not clear the reference once a newer one has taken it over.
    if (_instance.Get() == this)
        _instance = nullptr;
}

void NewPlayerHelpControl::init(std::string_view ids) {
    completeIds.clear();
    std::size_t from = 0;
    while (from <= ids.size()) {
        // The last entry has no comma after it, so npos is cut to the text's length; from then
        // passes the end and the loop stops. For "3,1" from goes 0, 2, 4.
        const std::size_t comma = std::min(ids.find(',', from), ids.size());
        const std::string_view entry = ids.substr(from, comma - from);
        std::int32_t id = 0;
        if (!entry.empty()) {
            const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
            // A stored list is someone else's text: an entry that is not a number is skipped
            // like an empty one rather than ending the restore.
            if (error == std::errc() && end == entry.data() + entry.size())
                addCompleteId(id);
        }
        from = comma + 1;
    }
    stepDics.emplace();
    conditionDics.emplace();

    int step = 1;
    while (step <= kStepCount && checkCompleteId(step))
        ++step;
    if (step <= kStepCount)
        stepHandlerFun(NewPlayerHelpEvent::NewPlayerHelp_Step, StepKey(step));
}

void NewPlayerHelpControl::stepHandlerFun(std::string_view, const GameLib::Event::EventData& data) {
    // The data must hold exactly a std::string; a string_view or a literal gives null here and is
    // ignored.
    const auto* key = std::any_cast<std::string>(&data);
    if (key == nullptr || !stepDics || !conditionDics || !checkCanBeExectued(*key))
        return;
    const auto action = stepDics->find(*key);
    if (action == stepDics->end() || !action->second)
        return;
    action->second();
    // Recorded after the action, so while it runs the step still counts as not done. A key without
    // a number runs but leaves no record.
    if (const std::optional<std::int32_t> id = StepNumber(*key)) {
        engine::Log::Debug(fmt::format("新手步骤完成的id:{}", *id));
        addCompleteId(*id);
    }
}

bool NewPlayerHelpControl::checkCompleteId(std::int32_t id) const {
    return std::binary_search(completeIds.begin(), completeIds.end(), id);
}

bool NewPlayerHelpControl::checkCanBeExectued(const std::string& key) const {
    if (!conditionDics)
        return true;
    const auto condition = conditionDics->find(key);
    // No entry and an empty function both mean the step is allowed; testing for empty first avoids
    // calling an empty std::function, which throws.
    return condition == conditionDics->end() || !condition->second || condition->second();
}

std::string NewPlayerHelpControl::getCompleteIds() const {
    std::string text;
    for (std::size_t i = 0; i < completeIds.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(completeIds[i]);
    return text;
}

void NewPlayerHelpControl::addCompleteId(std::int32_t id) {
    // Inserting at the lower bound keeps the order checkCompleteId's binary search relies on, and
    // skipping a present id keeps checkHelpComplete's count free of duplicates.
    const auto at = std::lower_bound(completeIds.begin(), completeIds.end(), id);
    if (at == completeIds.end() || *at != id)
        completeIds.insert(at, id);
}

}  // namespace GameLogic::Help
