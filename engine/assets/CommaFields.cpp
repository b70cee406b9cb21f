/*
 * Cuts a line of a content list at its commas and trims white space from both ends of each piece.
 */
#include "engine/assets/CommaFields.hpp"

namespace engine {

std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Empty pieces are kept, so the result has one field more than the line has commas: "a, b,," gives
// "a", "b", "" and "".
std::vector<std::string> SplitCommaFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(
            TrimSpace(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace engine
