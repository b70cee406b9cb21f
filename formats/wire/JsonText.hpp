#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The values of the diagnostic JSON text form, after the standard JSON mapping of the
// encoding: 64-bit integers as strings, non-finite numbers as "NaN" / "Infinity", map keys
// as strings; fields keep declaration order.
namespace GameLib::Wire::JsonText {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float (0.1f is 0.1, not
// 0.10000000149011612).
Json FromFloat(float value);
Json FromDouble(double value);
inline Json FromInt64(std::int64_t value) {
    return std::to_string(value);
}

// Adds a member to a JSON object whose keys the caller knows to be new (field names, map
// keys), without the ordered object's linear search for an existing key.
inline void AppendMember(Json& object, std::string key, Json value) {
    auto& members = object.get_ref<Json::object_t&>();
    members.Json::object_t::Container::emplace_back(std::move(key), std::move(value));
}

// One line; text that is not valid UTF-8 is shown with replacement characters.
std::string Dump(const Json& json);

}  // namespace GameLib::Wire::JsonText
