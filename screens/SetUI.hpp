#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"

// The settings screen, "setui": sixteen language switches, one sound switch that mutes or
// unmutes music and sound effects together, the progress reset and the map editor's entry.
// Language and sound choices go to the save file at once.
//
// When it starts it shows the saved state: the sound switch on (meaning muted) when the saved
// music volume is not above 0, and the current language's switch on. Those switches run their
// handlers like taps when their value changes, so opening the screen may save and dispatch
// "languageChangeEvent" once.
class SetUI final : public GameLib::View::UIView {
public:
    static constexpr std::size_t kLanguageCount = 16;

    SetUI() = default;

    engine::Ref<engine::Button> editorBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Text> langText;
    engine::Ref<engine::Text> soundTText;
    engine::Ref<engine::Button> closeBtn;
    // On = music and sound effects muted.
    engine::Ref<engine::Toggle> soundT;
    // One switch per language, in the order of langs.
    std::vector<engine::Ref<engine::Toggle>> ts;
    engine::Ref<engine::Button> resetBtn;
    engine::Ref<engine::Text> resetBtnText;
    engine::Ref<engine::Text> resetLabel;
    // The language keys, filled when the screen is made; index = switch index = LanguageType.
    std::array<std::string, kLanguageCount> langs;

    std::string Name() const override { return "SetUI"; }

    // Handler of every language switch: when one came on, that language is saved and made
    // current. Nothing when `on` is false.
    void langChangeFun(bool on);
    // Handler of the sound switch: 0 or 1 to both saved volumes, the sound manager muted or
    // not, then saved.
    void soundChangeFun(bool on);
    // The progress reset, at once and without confirmation; then the screen closes.
    void resetFun();
    // Into the map editor; then the screen closes.
    void openEditorFun();
    void closeFun();
    // Refreshes the labels on every language change.
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("editorBtn", &SetUI::editorBtn)
            .Add("titleText", &SetUI::titleText)
            .Add("soundText", &SetUI::soundText)
            .Add("langText", &SetUI::langText)
            .Add("soundTText", &SetUI::soundTText)
            .Add("closeBtn", &SetUI::closeBtn)
            .Add("soundT", &SetUI::soundT)
            .Add("ts", &SetUI::ts)
            .Add("resetBtn", &SetUI::resetBtn)
            .Add("resetBtnText", &SetUI::resetBtnText)
            .Add("resetLabel", &SetUI::resetLabel);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshLabels();
    // Writes the save record (settings and progress) to the save file.
    static void save();

    struct ButtonHandler {
        engine::Ref<engine::Button> button;
        int id;
    };
    struct ToggleHandler {
        engine::Ref<engine::Toggle> toggle;
        int id;
    };
    std::vector<ButtonHandler> buttonHandlers_;
    std::vector<ToggleHandler> toggleHandlers_;
};
