#pragma once

namespace GameLib::View {

// The names of the events the screen manager dispatches. The four open/close events carry the
// screen key as a std::string; the language change carries nothing.
struct UIEvent final {
    UIEvent() = delete;

    static constexpr const char* LanguageChangeEvent = "languageChangeEvent";
    static constexpr const char* UIOpenStartEvent = "UIOpenStartEvent";
    static constexpr const char* UIOpenEndEvent = "UIOpenEndEvent";
    static constexpr const char* UICloseStartEvent = "UICloseStartEvent";
    static constexpr const char* UICloseEndEvent = "UICloseEndEvent";
};

}  // namespace GameLib::View
