#pragma once

#include <string>
#include <string_view>

#include "framework/view/UIView.hpp"

namespace GameLogic::Data {
class PBData;
}

// What every screen may ask on its own behalf: texts of the current language and the config
// holder, both reached through the screen's config-data access ("LoadPBData").
class UIViewExtended final {
public:
    UIViewExtended() = delete;

    // The text of `key` in the current language. Throws std::logic_error when no config holder
    // is registered yet: a screen that shows texts before the tables are loaded is a start-up
    // fault, not a missing text.
    static std::string GetLang(const GameLib::View::UIView& view, std::string_view key);
    // The config holder registered as "LoadPBData", or null.
    static GameLogic::Data::PBData* GetPBData(const GameLib::View::UIView& view);
};
