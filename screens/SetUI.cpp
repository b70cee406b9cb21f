/*
 * Lets the player pick a language, mute the sound, reset progress or enter the map editor. Awake
 * fills langs and hooks up the controls, Start moves the switches to the saved state, and
 * OnDestroy removes the listeners. Choices are written to the record shared through DataManager
 * and then saved. A language choice comes back as an event to the second langChangeFun, which
 * refreshes the labels. DataManager::init has to run before Start.
 */
#include "screens/SetUI.hpp"

#include <stdexcept>

#include "data/store/DataManager.hpp"
#include "data/store/LanguageType.hpp"
#include "engine/core/Log.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::Data::DataManager;
using GameLib::View::UIManager;

namespace {

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

// Returns the shared record itself, not a copy, so a write through the reference changes it for
// every user. Without a record it throws instead of dereferencing null.
GameLib::Data::GameData& SaveRecord() {
    if (!DataManager::gd)
        throw std::logic_error("the settings screen needs the save record: DataManager::init has not run");
    return *DataManager::gd;
}

}  // namespace

void SetUI::Awake() {
    UIView::Awake();
    // The keys are filled before any listener is added, because langChangeFun reads langs by
    // switch index.
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        langs[i] = std::string(GameLogic::Data::kLanguageKeys[i]);
    // A wrong count is only logged. The loops over ts stop at the smaller of the two counts: with
    // 12 switches they visit indexes 0 to 11, and with 18 they stop after index 15, so langs is
    // never read past its end.
    if (ts.size() != kLanguageCount)
        engine::Log::Warning("the settings screen " + gameObject().name() + " has " +
                             std::to_string(ts.size()) + " language switches; its layout should give " +
                             std::to_string(kLanguageCount));

    for (const engine::Ref<engine::Toggle>& toggle : ts)
        if (engine::Toggle* target = toggle.Get())
            toggleHandlers_.push_back(
                {toggle, target->onValueChanged.AddListener(*this, [this](bool on) { langChangeFun(on); })});
    if (engine::Toggle* target = soundT.Get())
        toggleHandlers_.push_back(
            {soundT, target->onValueChanged.AddListener(*this, [this](bool on) { soundChangeFun(on); })});
    if (engine::Button* target = closeBtn.Get())
        buttonHandlers_.push_back({closeBtn, target->onClick.AddListener(*this, [this] { closeFun(); })});
    if (engine::Button* target = resetBtn.Get())
        buttonHandlers_.push_back({resetBtn, target->onClick.AddListener(*this, [this] { resetFun(); })});
    if (engine::Button* target = editorBtn.Get())
        buttonHandlers_.push_back(
            {editorBtn, target->onClick.AddListener(*this, [this] { openEditorFun(); })});
}

void SetUI::Start() {
    refreshLabels();
    const GameLib::Data::GameData& record = SaveRecord();
    // The switch means muted, hence the negation: a saved volume of 0 gives true, 0.4 gives false.
    // Only the music volume is consulted, not soundV.
    if (engine::Toggle* sound = soundT.Get())
        sound->SetIsOn(!(record.bgV > 0.0f));
    // Turns on the switch whose key equals the current language and stops there. If no key
    // matches, the switches stay as the layout set them.
    for (std::size_t i = 0; i < ts.size() && i < kLanguageCount; ++i)
        if (langs[i] == DataManager::langKey) {
            if (engine::Toggle* current = ts[i].Get())
                current->SetIsOn(true);
            break;
        }
}

void SetUI::OnDestroy() {
    // Each Ref is asked again, since a control may have gone before the screen does.
    for (const ButtonHandler& entry : buttonHandlers_)
        if (engine::Button* button = entry.button.Get())
            button->onClick.RemoveListener(entry.id);
    for (const ToggleHandler& entry : toggleHandlers_)
        if (engine::Toggle* toggle = entry.toggle.Get())
            toggle->onValueChanged.RemoveListener(entry.id);
    buttonHandlers_.clear();
    toggleHandlers_.clear();
    UIView::OnDestroy();
}

// The argument says that a switch came on but not which one, so the switches are searched for the
// one that is on. The call for a switch going off returns early, so moving from one language to
// another does not save for the old one.
void SetUI::langChangeFun(bool on) {
    if (!on)
        return;
    for (std::size_t i = 0; i < ts.size() && i < kLanguageCount; ++i) {
        const engine::Toggle* toggle = ts[i].Get();
        if (toggle == nullptr || !toggle->isOn())
            continue;
        // The record is changed and saved before the language change is announced, so listeners
        // that react to it find the new key already stored.
        SaveRecord().langKey = langs[i];
        save();
        UIManager::changeLangauge(langs[i]);
    }
}

void SetUI::soundChangeFun(bool on) {
    GameLib::Data::GameData& record = SaveRecord();
    // Both volumes become exactly 0 or 1, so a level between them is not kept: a saved 0.4 becomes
    // 0 on muting and 1 on unmuting. The manager's arguments below are inverted because they mean
    // audible, while `on` means muted.
    record.bgV = on ? 0.0f : 1.0f;
    record.soundV = on ? 0.0f : 1.0f;
    // The sound manager keeps its volumes; switching sound on after a muted start brings them
    // back to the configured level there.
    GameLib::Audio::AudioManager::toggleAudio(!on, !on);
    save();
}

void SetUI::resetFun() {
    GameLogic::Control::GameControl::resetGameProgress();
    UIManager::closeUI(UIName::setui);
}

void SetUI::openEditorFun() {
    GameLogic::Control::GameControl::switchMapEditor();
    UIManager::closeUI(UIName::setui);
}

void SetUI::closeFun() {
    UIManager::closeUI(UIName::setui);
}

void SetUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refreshLabels();
}

void SetUI::refreshLabels() {
    Show(titleText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable1));
    Show(soundText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable2));
    Show(langText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable3));
    Show(soundTText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable4));
    Show(resetLabel, UIViewExtended::GetLang(*this, LanguageKey::setui_lable5));
    Show(resetBtnText, UIViewExtended::GetLang(*this, LanguageKey::setui_lable6));
}

void SetUI::save() {
    if (!DataManager::sd)
        throw std::logic_error("the settings screen needs the save store: DataManager::init has not run");
    DataManager::sd->save();
}
