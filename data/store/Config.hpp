#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GameLib::Data {

// A key=value text: one definition a line, "#" at the very start of a line for a comment.
// The default configuration ("defaultConfig.bytes") is one.
class Config {
public:
    Config() = default;
    virtual ~Config() = default;
    Config(const Config&) = default;
    Config& operator=(const Config&) = default;

    // Key -> value; a key given twice holds its later value.
    std::map<std::string, std::string, std::less<>> data;
    std::string separator = "=";
    // The characters of `separator`, each of which splits a line; set by parseText.
    std::string separatorArray;

    // Replaces `data` with the definitions of `text`. The text is split at every line feed (a
    // carriage return stays with its line, empty pieces count); every piece is logged; an
    // empty piece or one that begins with "#" defines nothing; the others go to splitString.
    void parseText(std::string_view text);
    // parseText of the whole file at `path`, read as UTF-8 (a leading byte-order mark is not
    // text). A file that cannot be read gives the empty text, and a warning.
    void parseUrl(const std::string& path);
    // One line: split at every separator character; exactly two parts define the first as a
    // key and the second as its value, each trimmed of white space at both ends. Any other
    // count defines nothing.
    virtual void splitString(std::string_view str);

    // The value of `key`, or none.
    std::optional<std::string> valueOf(std::string_view key) const;

    // Removes white space (as Unicode defines it: blanks, tabs, line ends, no-break and
    // ideographic spaces) from both ends of UTF-8 text.
    static std::string_view Trim(std::string_view text);
};

}  // namespace GameLib::Data
