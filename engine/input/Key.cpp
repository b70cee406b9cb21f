/*
 * Converts between Key values and their names, using a name table indexed by the enum's value and
 * a short list of aliases. Name lookup ignores case and tries the table, then the aliases, then
 * single digits.
 */
#include "engine/input/Key.hpp"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// The order must match enum Key entry for entry. A missing name at the end still compiles and
// leaves an empty string there.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",      "Escape",    "Return",     "Space",       "Backspace",
    "Tab",       "Delete",    "Insert",     "Home",        "End",
    "PageUp",    "PageDown",  "LeftArrow",  "RightArrow",  "UpArrow",
    "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "A",          "B",           "C",
    "D",         "E",         "F",          "G",           "H",
    "I",         "J",         "K",          "L",           "M",
    "N",         "O",         "P",          "Q",           "R",
    "S",         "T",         "U",          "V",           "W",
    "X",         "Y",         "Z",          "Alpha0",      "Alpha1",
    "Alpha2",    "Alpha3",    "Alpha4",     "Alpha5",      "Alpha6",
    "Alpha7",    "Alpha8",    "Alpha9",     "F1",          "F2",
    "F3",        "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",        "F10",        "F11",         "F12",
};

struct Alias {
    std::string_view name;
    Key key;
};

// Names here must be lower case, because they are compared with input that has already been
// lowered.
constexpr Alias kAliases[] = {
    {"esc", Key::Escape},          {"back", Key::Escape},      {"enter", Key::Return},
    {"left", Key::LeftArrow},      {"right", Key::RightArrow}, {"up", Key::UpArrow},
    {"down", Key::DownArrow},      {"shift", Key::LeftShift},  {"ctrl", Key::LeftControl},
    {"control", Key::LeftControl}, {"alt", Key::LeftAlt},      {"del", Key::Delete},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? kNames[static_cast<size_t>(index)] : "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower.empty() || lower == "none")
        return std::nullopt;
    // Starts at 1 to pass over None. A single letter is found here too, as "a" equals the lowered
    // "A".
    for (int i = 1; i < kKeyCount; ++i)
        if (Lower(kNames[static_cast<size_t>(i)]) == lower)
            return static_cast<Key>(i);
    for (const Alias& alias : kAliases)
        if (alias.name == lower)
            return alias.key;
    // Relies on Alpha0 to Alpha9 being consecutive in the enum: "7" gives Alpha0 + 7, which is
    // Alpha7.
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (lower[0] - '0'));
    return std::nullopt;
}

}  // namespace engine
