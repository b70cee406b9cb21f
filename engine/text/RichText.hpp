#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

namespace engine {

// Text with a colour per character, from the game's mark-up.
struct StyledText {
    std::u32string characters;
    std::vector<Color> colors;  // one per character
};

// Reads "<color=VALUE>…</color>" (nested; VALUE a colour name such as red or orange, or
// #RGB, #RGBA, #RRGGBB, #RRGGBBAA, optionally in quotes) and removes the tags. A tag that does
// not parse, and a closing tag with nothing open, stay as text; an unclosed tag colours to the
// end. With `richText` off every character is text in the base colour.
class RichText final {
public:
    static StyledText Parse(std::u32string_view text, const Color& base, bool richText);
};

}  // namespace engine
