/*
 * Replaces numbered places in a text in a single left-to-right pass. Both public overloads share
 * one template, which needs only size() and begin() from the argument list. Inserted arguments are
 * not scanned again, so braces inside them stay as they are.
 */
#include "screens/TextFormat.hpp"

#include <cstddef>

namespace {

template <class Args>
std::string FormatWith(std::string_view format, const Args& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before places, so "{{0}}" gives "{0}" and not an argument in
        // braces.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // A place is "{" digits "}"; an index too large for the arguments stays as written.
            std::size_t end = i + 1;
            std::size_t index = 0;
            bool tooLarge = false;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
                // Stops the index from growing once it exceeds the argument count, so a long run
                // of digits cannot overflow it. With 2 arguments "{123}" reaches 12, and the 3
                // then sets tooLarge.
                if (index > args.size())
                    tooLarge = true;
                else
                    index = index * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            // Needs at least one digit, a closing brace and an existing argument. Otherwise only
            // the "{" is copied below, and the scan goes on with the character after it.
            if (end > i + 1 && end < format.size() && format[end] == '}' && !tooLarge &&
                index < args.size()) {
                out += std::string_view(*(args.begin() + index));
                i = end + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

std::string TextFormat::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    return FormatWith(format, args);
}

std::string TextFormat::Format(std::string_view format, std::span<const std::string> args) {
    return FormatWith(format, args);
}
