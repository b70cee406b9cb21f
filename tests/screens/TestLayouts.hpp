/*
 * Builds the JSON of two test screens as text. Widget and Label each produce one node, and the two
 * layout functions join such nodes into a children list and tie them to the screen component's
 * fields through "ref" paths. A ref is the path of a node below the screen's root, so a node's
 * name and the refs to it have to change together. In the format strings doubled braces stand for
 * single ones, while text passed in as an argument is inserted as it is.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "data/store/LanguageType.hpp"

// Small layouts of the main menu and the settings screen: every field the code reads, laid out
// plainly so that a test can click each control (all widgets carry an image, the hit area).
namespace ScreenTest {

// `extra` holds further component objects and `children` whole nodes, both joined by commas but
// without a leading one. With an empty `extra` the node has just its RectTransform and Image, and
// with empty `children` the key is left out. Names are not escaped, so they must not contain
// quotes or backslashes.
inline std::string Widget(const std::string& name, float x, float y, float w, float h,
                          const std::string& extra, const std::string& children = "") {
    std::string node = fmt::format(
        R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
           {{"type": "Image"}}{}]{}}})",
        name, x, y, w, h, extra.empty() ? "" : ", " + extra,
        children.empty() ? "" : R"(, "children": [)" + children + "]");
    return node;
}

// Has no Image and so no hit area, unlike a Widget: it is there to be read, not clicked.
inline std::string Label(const std::string& name) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}})",
                       name);
}

// Sixteen language switches in a 4 x 4 grid left of the middle, in the order of the language
// keys, the first one on; the sound switch, close, reset and editor buttons right of it.
inline std::string SetUILayout() {
    std::string toggles;
    std::string refs;
    // Switches and refs are built in the same pass, which keeps the order of "ts" equal to the
    // order of the nodes.
    for (int i = 0; i < 16; ++i) {
        const std::string name = fmt::format("T{}", i);
        if (i > 0) {
            toggles += ", ";
            refs += ", ";
        }
        // The remainder gives the column and the quotient the row: switch 6 is in column 2 of row
        // 1, at x = -500 + 220 = -280 and y = 150 - 60 = 90. Steps of 110 and 60 leave gaps
        // between the 100 x 40 switches, so a click in the middle of one hits no other.
        toggles += Widget(name, -500.0f + static_cast<float>(i % 4) * 110.0f,
                          150.0f - static_cast<float>(i / 4) * 60.0f, 100.0f, 40.0f,
                          fmt::format(R"({{"type": "Toggle", "isOn": {}, "group": {{"ref": "Langs"}}}})",
                                      i == 0 ? "true" : "false"));
        refs += fmt::format(R"({{"ref": "Langs/{}", "component": "Toggle"}})", name);
    }
    // The arguments fill the placeholders by position: the refs, four labels and the editor
    // button, the switches inside "Langs", then sound, close and reset.
    return fmt::format(
        R"({{"name": "SetUI",
  "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {{"type": "SetUI", "editorBtn": {{"ref": "Editor", "component": "Button"}},
      "titleText": {{"ref": "Title", "component": "Text"}}, "soundText": {{"ref": "SoundText", "component": "Text"}},
      "langText": {{"ref": "LangText", "component": "Text"}}, "soundTText": {{"ref": "Sound/Label", "component": "Text"}},
      "closeBtn": {{"ref": "Close", "component": "Button"}}, "soundT": {{"ref": "Sound", "component": "Toggle"}},
      "ts": [{}], "resetBtn": {{"ref": "Reset", "component": "Button"}},
      "resetBtnText": {{"ref": "Reset/Text", "component": "Text"}}, "resetLabel": {{"ref": "ResetLabel", "component": "Text"}}}}],
  "children": [
    {}, {}, {}, {}, {},
    {{"name": "Langs", "components": [{{"type": "RectTransform", "sizeDelta": [1280, 720]}}, {{"type": "ToggleGroup"}}],
     "children": [{}]}},
    {}, {}, {}]}})",
        refs, Label("Title"), Label("SoundText"), Label("LangText"), Label("ResetLabel"),
        Widget("Editor", 300.0f, 200.0f, 80.0f, 40.0f, R"({"type": "Button"})"), toggles,
        Widget("Sound", 300.0f, 100.0f, 200.0f, 40.0f, R"({"type": "Toggle", "isOn": false})",
               Label("Label")),
        Widget("Close", 300.0f, 0.0f, 80.0f, 40.0f, R"({"type": "Button"})"),
        Widget("Reset", 300.0f, -100.0f, 160.0f, 40.0f, R"({"type": "Button"})", Label("Text")));
}

// The main menu's labels and buttons in one row along the bottom.
inline std::string MainUILayout() {
    const char* buttons[] = {"addDiamondBtn", "setBtn",   "skillBtn", "towerBtn",
                             "heroBtn",       "enemyBtn", "shopBtn",  "wuxingBtn"};
    std::string children = Label("starText") + ", " + Label("diamondText");
    std::string fields =
        R"("starText": {"ref": "starText", "component": "Text"}, "diamondText": {"ref": "diamondText", "component": "Text"})";
    // One name serves as field, node and ref, hence the repeated {0}.
    for (const char* text :
         {"skillBtnText", "towerBtnText", "heroBtnText", "enemyBtnText", "shopBtnText", "wuxingBtnText"}) {
        children += ", " + Label(text);
        fields += fmt::format(R"(, "{0}": {{"ref": "{0}", "component": "Text"}})", text);
    }
    // The bound must match the length of `buttons`. Centres run from x = -560 to 420, and 140
    // between them leaves 20 between buttons 120 wide.
    for (int i = 0; i < 8; ++i) {
        children += ", " + Widget(buttons[i], -560.0f + static_cast<float>(i) * 140.0f, -300.0f, 120.0f,
                                  60.0f, R"({"type": "Button"})");
        fields += fmt::format(R"(, "{0}": {{"ref": "{0}", "component": "Button"}})", buttons[i]);
    }
    return fmt::format(R"({{"name": "MainUI",
  "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 {{"type": "MainUI", {}}}],
  "children": [{}]}})",
                       fields, children);
}

}  // namespace ScreenTest
