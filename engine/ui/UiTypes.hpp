/*
 * Small value types shared by UI layout and text, with the traits that let templates read and
 * write them. Enumerations get name tables through EnumNames, while RectOffset gets its own
 * FieldTraits and travels as a four-number array. AnchorFraction turns an anchor into a position
 * along one axis and depends on the numeric order of TextAnchor.
 */
#pragma once

#include <utility>

#include "engine/assets/FieldTraits.hpp"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Where content sits inside a rectangle: text alignment, layout groups' child alignment.
enum class TextAnchor {
    // Row by row, three to a row: value = row * 3 + column. Reordering or inserting values breaks
    // AnchorFraction.
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left or top, 0.5 centre, 1 right or bottom.
inline float AnchorFraction(TextAnchor anchor, RectAxis axis) {
    // For example MiddleRight is 5: 5 % 3 = 2 gives 1.0 horizontally (right), 5 / 3 = 1 gives 0.5
    // vertically (centre).
    const int i = static_cast<int>(anchor);
    return (axis == RectAxis::Horizontal ? i % 3 : i / 3) * 0.5f;
}

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct EnumNames<RectAxis> {
    static constexpr bool defined = true;
    static constexpr std::pair<RectAxis, const char*> values[] = {{RectAxis::Horizontal, "Horizontal"},
                                                                  {RectAxis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static constexpr std::pair<TextAnchor, const char*> values[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};

// Margins in templates: [left, right, top, bottom].
template <>
struct FieldTraits<RectOffset> {
    static void Read(const nlohmann::json& j, RectOffset& out, const FieldContext&) {
        if (!j.is_array() || j.size() != 4)
            detail::BadValue("margins [left, right, top, bottom]", j);
        // The four numbers are gathered here first, so out is assigned in one step after the last
        // of them has been read.
        int v[4];
        for (int i = 0; i < 4; ++i) {
            if (!j[i].is_number_integer())
                detail::BadValue("whole-number margins [left, right, top, bottom]", j);
            v[i] = j[i].get<int>();
        }
        out = RectOffset{v[0], v[1], v[2], v[3]};
    }
    static nlohmann::json Write(const RectOffset& o, const FieldContext&) {
        // The braces build a JSON array in the order Read expects; margins of 4, 6, 0, 2 become
        // [4, 6, 0, 2].
        return {o.left, o.right, o.top, o.bottom};
    }
    static void Clone(const RectOffset& src, RectOffset& dst, const FieldContext&) { dst = src; }
};

}  // namespace engine
