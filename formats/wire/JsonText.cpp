/*
 * Converts floating-point values to JSON, turning non-finite ones into strings because JSON
 * numbers cannot express them, and serializes the result.
 */
#include "formats/wire/JsonText.hpp"

#include <charconv>
#include <cmath>

namespace GameLib::Wire::JsonText {

namespace {

Json NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

Json FromFloat(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = value;
    // Parsing stops at `written.ptr` because to_chars writes no terminating null.
    std::from_chars(text, written.ptr, widened);
    return widened;
}

Json FromDouble(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return value;
}

std::string Dump(const Json& json) {
    // The default handler would throw on invalid UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace GameLib::Wire::JsonText
