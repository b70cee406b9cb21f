#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/FieldTraits.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

// Where a piece of text sits on its object: the normalised point of the text's box that lies on
// the object's position ((0.5, 0.5) is the centre). In templates it is one of the nine anchor
// names, "UpperLeft" ... "LowerRight" ("MiddleCenter" is the centre), or [x, y].
struct TextPivot {
    Vector2 value{0.5f, 0.5f};
    friend bool operator==(const TextPivot&, const TextPivot&) = default;
};

template <>
struct FieldTraits<TextPivot> {
    static void Read(const nlohmann::json& j, TextPivot& out, const FieldContext& context);
    static nlohmann::json Write(const TextPivot& value, const FieldContext& context);
    static void Clone(const TextPivot& src, TextPivot& dst, const FieldContext&) { dst = src; }
};

// A text style in templates: an object of any of "fontSize" (raster pixels per em),
// "language" (0..15, the game's language numbers), "bold", "wrap", "lineSpacing", "richText";
// the rest keep their defaults.
template <>
struct FieldTraits<TextStyle> {
    static void Read(const nlohmann::json& j, TextStyle& out, const FieldContext& context);
    static nlohmann::json Write(const TextStyle& value, const FieldContext& context);
    static void Clone(const TextStyle& src, TextStyle& dst, const FieldContext&) { dst = src; }
};

}  // namespace engine
