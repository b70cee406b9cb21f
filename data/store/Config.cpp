/*
 * Turns a key=value file into the map that valueOf searches. parseUrl loads the file, parseText
 * empties the map and cuts the text into lines, and splitString, which a subclass may override,
 * stores one trimmed pair per line. Trim works inwards from both ends of a view, one UTF-8 code
 * point at a time.
 */
#include "data/store/Config.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.hpp"

namespace GameLib::Data {
namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The code point whose UTF-8 form is exactly `bytes`; U+FFFF (no white space) otherwise.
char32_t DecodeOne(std::string_view bytes) {
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else {
        return 0xFFFF;  // four-byte code points hold no white space
    }
    // A slice such as 'a' followed by a stray 0xA0 is no single code point, so Trim stops there
    // and keeps both bytes.
    if (bytes.size() != length)
        return 0xFFFF;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return 0xFFFF;
        // Each following byte adds six bits: E3 80 80 starts as 3 and ends as 0x3000, the
        // ideographic space.
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}

// The byte length of the code point that begins `text`, at least 1.
std::size_t LeadLength(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // A stray continuation byte counts as 1, and so does a sequence the text cuts short, which
    // keeps Trim's remove_prefix within the text.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length <= text.size() ? length : 1;
}

// The byte length of the code point that ends `text`, at least 1.
std::size_t TailLength(std::string_view text) {
    std::size_t length = 1;
    // Steps back over continuation bytes, to four bytes at most: with C2 A0 at the end, A0 is one
    // and C2 is not, so the length is 2.
    while (length < 4 && length < text.size() &&
           (static_cast<std::uint8_t>(text[text.size() - length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    std::ifstream file(path, std::ios::binary);
    text.resize(static_cast<std::size_t>(size));
    file.read(text.data(), static_cast<std::streamsize>(size));
    return file && file.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace

std::string_view Config::Trim(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = LeadLength(text);
        if (!IsWhiteSpace(DecodeOne(text.substr(0, length))))
            break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        const std::size_t length = TailLength(text);
        if (!IsWhiteSpace(DecodeOne(text.substr(text.size() - length))))
            break;
        text.remove_suffix(length);
    }
    return text;
}

void Config::parseText(std::string_view text) {
    data.clear();
    // Copied on each parse, so a changed separator takes effect at the next parseText. While the
    // array is empty, splitString finds one part and defines nothing.
    separatorArray = separator;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        engine::Log::Debug(piece);
        if (!piece.empty() && piece.front() != '#')
            splitString(piece);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
}

void Config::parseUrl(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        engine::Log::Warning(fmt::format("cannot read the configuration '{}'; it defines no keys", path));
        // A failed read may already have resized the text. parseText still runs on the empty text,
        // which drops the keys of an earlier parse.
        text.clear();
    }
    // Left in place, the mark would hide a '#' that opens the first line or become part of the
    // first key, as Trim does not count it as white space.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    parseText(text);
}

void Config::splitString(std::string_view str) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = str.find_first_of(separatorArray, start);
        if (end == std::string_view::npos || separatorArray.empty()) {
            parts.push_back(str.substr(start));
            break;
        }
        parts.push_back(str.substr(start, end - start));
        start = end + 1;
    }
    // "a=b" gives two parts; "a=b=c" gives three and is dropped, while "a=" defines a with an
    // empty value.
    if (parts.size() != 2)
        return;
    data.insert_or_assign(std::string(Trim(parts[0])), std::string(Trim(parts[1])));
}

std::optional<std::string> Config::valueOf(std::string_view key) const {
    const auto found = data.find(key);
    if (found == data.end())
        return std::nullopt;
    return found->second;
}

}  // namespace GameLib::Data
