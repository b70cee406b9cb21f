#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextInputService.hpp"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Whether `c` may go in at `at` of `text` (which holds what is kept so far).
bool Allowed(InputContentType type, const std::u32string& text, std::size_t at, char32_t c) {
    if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029)
        return false;
    const bool leadingMinusOk = at == 0 && (text.empty() || text[0] != U'-');
    switch (type) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && leadingMinusOk);
        case InputContentType::DecimalNumber:
            if (c == U'.')
                return text.find(U'.') == std::u32string::npos;
            return IsDigit(c) || (c == U'-' && leadingMinusOk);
        case InputContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    return false;
}

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    // A template's text has not been through the content rules yet.
    Assign(text_, false);
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

int InputField::Length() const {
    return Utf8::CharacterCount(text_);
}

void InputField::SetContentType(InputContentType value) {
    contentType_ = value;
    Assign(text_, true);
}

void InputField::SetCharacterLimit(int value) {
    characterLimit_ = std::max(0, value);
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    Refresh();
}

void InputField::Assign(std::string value, bool notify) {
    const std::u32string source = Utf8::Decode(value);
    std::u32string kept;
    for (char32_t c : source) {
        if (characterLimit_ > 0 && static_cast<int>(kept.size()) >= characterLimit_)
            break;
        if (Allowed(contentType_, kept, kept.size(), c))
            kept.push_back(c);
    }
    std::string result = Utf8::Encode(kept);
    const int length = static_cast<int>(kept.size());
    caret_ = std::clamp(caret_, 0, length);
    anchor_ = std::clamp(anchor_, 0, length);
    if (result == text_) {
        Refresh();
        return;
    }
    text_ = std::move(result);
    Refresh();
    if (notify)
        onValueChanged.Invoke(text_);
}

void InputField::Replace(int from, int to, std::u32string_view inserted) {
    std::u32string chars = Utf8::Decode(text_);
    const int length = static_cast<int>(chars.size());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    std::size_t at = static_cast<std::size_t>(from);
    for (char32_t c : inserted) {
        if (characterLimit_ > 0 && static_cast<int>(chars.size()) >= characterLimit_)
            break;
        if (!Allowed(contentType_, chars, at, c))
            continue;
        chars.insert(at, 1, c);
        ++at;
    }
    caret_ = anchor_ = static_cast<int>(at);
    blinkStart_ = gameObject().world().time().unscaledTime();
    std::string result = Utf8::Encode(chars);
    if (result == text_) {
        Refresh();
        return;
    }
    text_ = std::move(result);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    if (readOnly_)
        return;
    Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), Utf8::Decode(utf8));
}

void InputField::Erase(bool forward) {
    if (readOnly_)
        return;
    if (caret_ != anchor_)
        Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
    else if (forward && caret_ < Length())
        Replace(caret_, caret_ + 1, {});
    else if (!forward && caret_ > 0)
        Replace(caret_ - 1, caret_, {});
}

void InputField::MoveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, Length());
    if (!extend)
        anchor_ = caret_;
    blinkStart_ = gameObject().world().time().unscaledTime();
    Refresh();
}

void InputField::SetCaretPosition(int index) {
    MoveCaret(index, false);
}

void InputField::SetSelection(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, Length());
    MoveCaret(caret, true);
}

void InputField::SelectAll() {
    SetSelection(0, Length());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled())
        return;
    focused_ = true;
    TextInputService::Start();
    // The keyboard goes to the event system's selected object.
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() != &gameObject())
        events->SetSelectedGameObject(&gameObject());
    SelectAll();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    focused_ = false;
    TextInputService::Stop();
    anchor_ = caret_;
    repeatKey_ = Key::None;
    Refresh();
    onEndEdit.Invoke(text_);
}

bool InputField::KeyFires(Key key) {
    const InputSource& input = Input::source();
    const float now = gameObject().world().time().unscaledTime();
    if (input.GetKeyDown(key)) {
        repeatKey_ = key;
        repeatAt_ = now + kRepeatDelay;
        return true;
    }
    if (repeatKey_ == key && input.GetKey(key) && now >= repeatAt_) {
        repeatAt_ = now + kRepeatInterval;
        return true;
    }
    return false;
}

void InputField::OnUpdateSelected() {
    if (!focused_ || !IsInteractable())
        return;
    const InputSource& input = Input::source();
    const bool ctrl = input.GetKey(Key::LeftControl) || input.GetKey(Key::RightControl);
    const bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    const int selectionMin = std::min(caret_, anchor_);
    const int selectionMax = std::max(caret_, anchor_);
    if (ctrl && input.GetKeyDown(Key::A))
        SelectAll();
    if (KeyFires(Key::Backspace))
        Erase(false);
    if (KeyFires(Key::Delete))
        Erase(true);
    if (KeyFires(Key::LeftArrow))
        MoveCaret(selectionMin != selectionMax && !shift ? selectionMin : caret_ - 1, shift);
    if (KeyFires(Key::RightArrow))
        MoveCaret(selectionMin != selectionMax && !shift ? selectionMax : caret_ + 1, shift);
    if (input.GetKeyDown(Key::Home))
        MoveCaret(0, shift);
    if (input.GetKeyDown(Key::End))
        MoveCaret(Length(), shift);
    if (!ctrl && !input.inputString().empty())
        Type(input.inputString());
    if (input.GetKeyDown(Key::Return))
        DeactivateInputField();
}

int InputField::CaretFromScreen(Vector2 screen) {
    Text* text = textComponent_.Get();
    RectTransform* rect = text ? text->rectTransform() : nullptr;
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, local))
        return caret_;
    return text->CharacterIndexAt(local);
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);  // selects it, which starts the edit
    ActivateInputField();
    if (!focused_)
        return;
    MoveCaret(CaretFromScreen(eventData.position), false);
}

void InputField::OnDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !focused_)
        return;
    MoveCaret(CaretFromScreen(eventData.position), true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::LateUpdate() {
    if (focused_)
        Refresh();
}

void InputField::Refresh() {
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty());
    Text* text = textComponent_.Get();
    if (!text)
        return;
    text->SetSupportRichText(false);
    text->SetText(text_);
    if (!focused_) {
        text->SetEditDecoration(std::nullopt);
        return;
    }
    Text::EditDecoration decoration;
    decoration.caret = caret_;
    decoration.selectionStart = std::min(caret_, anchor_);
    decoration.selectionEnd = std::max(caret_, anchor_);
    decoration.caretWidth = caretWidth_;
    decoration.caretColor = caretColor_;
    decoration.selectionColor = selectionColor_;
    if (caretBlinkRate_ > 0.0f) {
        const float period = 1.0f / caretBlinkRate_;
        const float phase = std::fmod(gameObject().world().time().unscaledTime() - blinkStart_, period);
        decoration.caretVisible = phase < period / 2.0f;
    }
    text->SetEditDecoration(decoration);
}

}  // namespace engine
