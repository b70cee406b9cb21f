/*
 * Converts text pivots and text styles to and from template JSON. Pivots go through a table of
 * anchor names and otherwise use the Vector2 form. Styles are read key by key, and an error inside
 * one is rethrown with the key's name so the template's author can find it.
 */
#include "engine/text/TextFields.hpp"

#include <array>
#include <string>
#include <string_view>

namespace engine {
namespace {

struct Anchor {
    std::string_view name;
    Vector2 pivot;
};
// y runs upwards, so "Upper" anchors have y = 1 and "Lower" ones y = 0.
constexpr std::array<Anchor, 9> kAnchors{{{"UpperLeft", {0.0f, 1.0f}},
                                          {"UpperCenter", {0.5f, 1.0f}},
                                          {"UpperRight", {1.0f, 1.0f}},
                                          {"MiddleLeft", {0.0f, 0.5f}},
                                          {"MiddleCenter", {0.5f, 0.5f}},
                                          {"MiddleRight", {1.0f, 0.5f}},
                                          {"LowerLeft", {0.0f, 0.0f}},
                                          {"LowerCenter", {0.5f, 0.0f}},
                                          {"LowerRight", {1.0f, 0.0f}}}};

}  // namespace

// A string has to match an anchor name exactly, including case; other JSON values are read as a
// Vector2.
void FieldTraits<TextPivot>::Read(const nlohmann::json& j, TextPivot& out, const FieldContext& context) {
    if (j.is_string()) {
        for (const Anchor& anchor : kAnchors) {
            if (j.get<std::string>() == anchor.name) {
                out.value = anchor.pivot;
                return;
            }
        }
        detail::BadValue(
            "an anchor (UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, "
            "MiddleRight, LowerLeft, LowerCenter, LowerRight) or [x, y]",
            j);
    }
    FieldTraits<Vector2>::Read(j, out.value, context);
}

// A pivot equal to an anchor is written by name, so one read as [0.5, 0.5] comes back as
// "MiddleCenter", while (0.25, 1) is written as a vector.
nlohmann::json FieldTraits<TextPivot>::Write(const TextPivot& value, const FieldContext& context) {
    for (const Anchor& anchor : kAnchors)
        if (anchor.pivot == value.value)
            return std::string(anchor.name);
    return FieldTraits<Vector2>::Write(value.value, context);
}

// Keys that are absent leave `out` as it was, so a partial object overrides only what it names.
void FieldTraits<TextStyle>::Read(const nlohmann::json& j, TextStyle& out, const FieldContext& context) {
    if (!j.is_object())
        detail::BadValue("a text style {\"fontSize\": ..., \"bold\": ...}", j);
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "fontSize") {
                FieldTraits<float>::Read(value, out.fontSize, context);
            } else if (key == "language") {
                // Read as a plain number first, so the range is checked before the cast: 16 is
                // reported as a bad value.
                int language = 0;
                FieldTraits<int>::Read(value, language, context);
                if (language < 0 || language >= kTextLanguageCount)
                    detail::BadValue("a language number 0..15", value);
                out.language = static_cast<TextLanguage>(language);
            } else if (key == "bold") {
                FieldTraits<bool>::Read(value, out.bold, context);
            } else if (key == "wrap") {
                FieldTraits<bool>::Read(value, out.wrap, context);
            } else if (key == "lineSpacing") {
                FieldTraits<float>::Read(value, out.lineSpacing, context);
            } else if (key == "richText") {
                FieldTraits<bool>::Read(value, out.richText, context);
            } else {
                // Thrown inside the try block, so the message also gains the offending key.
                throw TemplateError("unknown key (fontSize, language, bold, wrap, lineSpacing, richText)");
            }
        } catch (const TemplateError& e) {
            throw TemplateError("style \"" + key + "\": " + e.what());
        }
    }
}

// Writes the same six keys that Read accepts, defaults included; alignment and overflow have no
// key in either direction.
nlohmann::json FieldTraits<TextStyle>::Write(const TextStyle& value, const FieldContext&) {
    return {{"fontSize", value.fontSize},
            {"language", static_cast<int>(value.language)},
            {"bold", value.bold},
            {"wrap", value.wrap},
            {"lineSpacing", value.lineSpacing},
            {"richText", value.richText}};
}

}  // namespace engine
