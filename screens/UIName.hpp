#pragma once

#include <array>
#include <string_view>

// The keys under which the screen manager opens and closes every screen of the game. A key is
// also the key of its row in the screen-path table, which names the screen's template; each
// constant's value is its own name. A const char* so that it passes straight to
// GameLib::View::UIManager::openUI and closeUI. A new screen's key joins kChecked with the
// first code that opens it.
struct UIName final {
    UIName() = delete;

    static constexpr const char* adsui = "adsui";
    static constexpr const char* heroui = "heroui";
    static constexpr const char* battlemainui = "battlemainui";
    static constexpr const char* gameoverui = "gameoverui";
    static constexpr const char* mainui = "mainui";
    // No code opens a screen under this key.
    static constexpr const char* colorpicker = "colorpicker";
    static constexpr const char* mapeditorui = "mapeditorui";
    static constexpr const char* monsterui = "monsterui";
    static constexpr const char* messagebox = "messagebox";
    static constexpr const char* promptui = "promptui";
    static constexpr const char* setmenuui = "setmenuui";
    static constexpr const char* setui = "setui";
    static constexpr const char* shopui = "shopui";
    static constexpr const char* chooseskillui = "chooseskillui";
    static constexpr const char* skillui = "skillui";
    static constexpr const char* technologyui = "technologyui";
    static constexpr const char* towerui = "towerui";
    static constexpr const char* wuxingui = "wuxingui";

    // The keys the code opens; the content validator checks that each has its row and that the
    // row's template builds.
    static constexpr std::array<std::string_view, 17> kChecked{
        battlemainui, gameoverui, heroui,  mainui,   mapeditorui, promptui, setmenuui,
        setui,        wuxingui,   technologyui, towerui, monsterui, messagebox, adsui,
        shopui,       skillui,    chooseskillui,
    };
};
