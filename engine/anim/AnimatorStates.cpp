/*
 * Turns the states array of a template into a controller and back. ReadStates walks the array
 * through ReadState and ReadTrack, which check each value's JSON type and throw a TemplateError
 * quoting the bad one; the rules on names, lengths and key order are left to AddState. An unknown
 * key is an error, so a misspelt one does not pass unnoticed. WriteStates produces the same shape,
 * so that its output can be read again.
 */
#include "engine/anim/AnimatorStates.hpp"

#include <stdexcept>
#include <string>

#include "engine/assets/TemplateError.hpp"

namespace engine::anim_fields {
namespace {

using nlohmann::json;

// Quoted in the errors for unknown keys; a key added to ReadState or ReadTrack belongs here too.
constexpr const char* kStateKeys = "name, length, loop, speed, tracks";
constexpr const char* kTrackKeys = "path, property, keys";

// Template states are not registered, so their name only appears in warnings.
constexpr const char* kControllerName = "template states";

// Whole numbers pass too, so 2 and 2.0 both give 2.0f; a number in quotes does not.
float Number(const json& j, const char* what) {
    if (!j.is_number())
        throw TemplateError(std::string(what) + ": expected a number, got " + j.dump());
    return j.get<float>();
}

// A value that is not a string equals none of the names and ends in the throw, so no type check is
// needed.
TransformTrack::Property ReadProperty(const json& j) {
    if (j == "position")
        return TransformTrack::Property::LocalPosition;
    if (j == "rotation")
        return TransformTrack::Property::LocalEulerAngles;
    if (j == "scale")
        return TransformTrack::Property::LocalScale;
    throw TemplateError("property: expected \"position\", \"rotation\" or \"scale\", got " + j.dump());
}

// The inverse of ReadProperty; the two must change together, or written states will not read back
// as they were.
const char* PropertyName(TransformTrack::Property property) {
    switch (property) {
        case TransformTrack::Property::LocalPosition:
            return "position";
        case TransformTrack::Property::LocalEulerAngles:
            return "rotation";
        case TransformTrack::Property::LocalScale:
            return "scale";
    }
    return "position";
}

TransformTrack ReadTrack(const json& j) {
    if (!j.is_object())
        throw TemplateError("a track is an object {\"path\": ..., \"property\": ..., \"keys\": ...}, got " +
                            j.dump());
    // Keys left out keep the defaults of TransformTrack: the animated object itself, its local
    // position, no keys.
    TransformTrack track;
    for (const auto& [key, value] : j.items()) {
        if (key == "path") {
            if (!value.is_string())
                throw TemplateError("path: expected a string, got " + value.dump());
            track.path = value.get<std::string>();
        } else if (key == "property") {
            track.property = ReadProperty(value);
        } else if (key == "keys") {
            if (!value.is_array())
                throw TemplateError("keys: expected [[time, x, y, z], ...], got " + value.dump());
            for (const json& k : value) {
                // The size is checked before the elements are used: [0.5, 1, 2, 3] becomes the
                // value (1, 2, 3) at time 0.5.
                if (!k.is_array() || k.size() != 4)
                    throw TemplateError("keys: expected [time, x, y, z], got " + k.dump());
                track.keys.push_back(
                    {Number(k[0], "key time"),
                     Vector3(Number(k[1], "key x"), Number(k[2], "key y"), Number(k[3], "key z"))});
            }
        } else {
            throw TemplateError("track: unknown key \"" + key + "\" (" + kTrackKeys + ")");
        }
    }
    return track;
}

AnimatorState ReadState(const json& j) {
    if (!j.is_object())
        throw TemplateError("a state is an object {\"name\": ..., \"length\": ..., \"tracks\": ...}, got " +
                            j.dump());
    // Only the name is required: {"name": "idle"} gives a looping state of one second at speed 1,
    // without tracks. A missing name stays empty here and is refused by AddState.
    AnimatorState state;
    for (const auto& [key, value] : j.items()) {
        if (key == "name") {
            if (!value.is_string())
                throw TemplateError("name: expected a string, got " + value.dump());
            state.name = value.get<std::string>();
        } else if (key == "length") {
            state.length = Number(value, "length");
        } else if (key == "speed") {
            state.speed = Number(value, "speed");
        } else if (key == "loop") {
            if (!value.is_boolean())
                throw TemplateError("loop: expected true or false, got " + value.dump());
            state.loop = value.get<bool>();
        } else if (key == "tracks") {
            if (!value.is_array())
                throw TemplateError("tracks: expected an array, got " + value.dump());
            for (const json& track : value)
                state.tracks.push_back(ReadTrack(track));
        } else {
            throw TemplateError("state: unknown key \"" + key + "\" (" + kStateKeys + ")");
        }
    }
    return state;
}

}  // namespace

std::shared_ptr<const AnimatorController> ReadStates(const json& j) {
    if (!j.is_array())
        throw TemplateError("states: expected an array of states, got " + j.dump());
    auto controller = std::make_shared<AnimatorController>(kControllerName);
    // An empty array gives a controller whose one layer has no states; an Animator accepts it and
    // poses nothing.
    for (const json& entry : j) {
        AnimatorState state = ReadState(entry);
        // Copied before the move, since the error text below still needs it.
        const std::string name = state.name;
        try {
            controller->AddState(0, std::move(state));
        } catch (const std::invalid_argument& e) {
            throw TemplateError(std::string("state \"") + name + "\": " + e.what());
        }
    }
    return controller;
}

// Writes layer 0 alone, the layer that ReadStates fills. An onSample callback has no JSON form and
// is left out.
json WriteStates(const AnimatorController& controller) {
    json states = json::array();
    for (const AnimatorState& state : controller.states(0)) {
        json tracks = json::array();
        for (const TransformTrack& track : state.tracks) {
            json keys = json::array();
            // Four bare numbers in braces make a JSON array, while the braced lists below, whose
            // elements are pairs starting with a string, become objects.
            for (const Vector3Key& key : track.keys)
                keys.push_back({key.time, key.value.x, key.value.y, key.value.z});
            tracks.push_back(
                {{"path", track.path}, {"property", PropertyName(track.property)}, {"keys", keys}});
        }
        // All five keys are written, even those at their defaults, so the output does not depend
        // on the defaults of AnimatorState.
        states.push_back({{"name", state.name},
                          {"length", state.length},
                          {"loop", state.loop},
                          {"speed", state.speed},
                          {"tracks", tracks}});
    }
    return states;
}

}  // namespace engine::anim_fields
