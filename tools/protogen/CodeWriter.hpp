#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

namespace Protogen {

// Collects generated source text line by line with the current indentation.
class CodeWriter final {
public:
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        text_.append(static_cast<std::size_t>(indent_) * 4, ' ');
        text_ += fmt::format(format, std::forward<Args>(args)...);
        text_ += '\n';
    }
    void Blank() { text_ += '\n'; }
    void Indent() { ++indent_; }
    void Outdent() { --indent_; }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
    int indent_ = 0;
};

}  // namespace Protogen
