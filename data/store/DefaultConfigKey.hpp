#pragma once

#include <array>
#include <string_view>

namespace GameLib::Data {

// The keys of the default configuration ("defaultConfig.bytes") that the code reads, whichever
// layer reads them; their values belong to the deployment. A new key gets a constant here and
// an entry in kChecked.
struct DefaultConfigKey final {
    DefaultConfigKey() = delete;

    // The asset path of the config tables (the config holder; a default applies when absent).
    static constexpr std::string_view pbPath = "pbPath";
    // The content server's address, or "local" for the read-only assets directory (start-up).
    static constexpr std::string_view cdnPath = "cdnPath";
    // "true" or "false" (start-up).
    static constexpr std::string_view editorLoadCND = "editorLoadCND";
    // The version stamp of the saved progress (the game's controller).
    static constexpr std::string_view gameProVersion = "gameProVersion";

    // Every key above; the content validator checks that the shipped file gives each a value.
    static constexpr std::array kChecked{
        pbPath,
        cdnPath,
        editorLoadCND,
        gameProVersion,
    };
};

}  // namespace GameLib::Data
