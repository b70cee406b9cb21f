#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Fills the places of a translated text used as a format: "{0}", "{1}", ... take the argument of
// that index, "{{" and "}}" stand for one brace. A text comes from translators, so nothing in it
// is an error: a place whose index has no argument, a brace that opens or closes no place, and
// anything else between braces are kept as written.
class TextFormat final {
public:
    TextFormat() = delete;

    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
    static std::string Format(std::string_view format, std::span<const std::string> args);
};
