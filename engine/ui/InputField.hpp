#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.hpp"
#include "engine/input/Key.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class Text;

// Which characters an input field takes (typed or set by code); the others are dropped.
enum class InputContentType {
    Standard,       // anything but line breaks and control characters
    IntegerNumber,  // digits, and a leading minus sign
    DecimalNumber,  // digits, one decimal point, a leading minus sign
    Alphanumeric,   // ASCII letters and digits
};

template <>
struct EnumNames<InputContentType> {
    static constexpr bool defined = true;
    static constexpr std::pair<InputContentType, const char*> values[] = {
        {InputContentType::Standard, "Standard"},
        {InputContentType::IntegerNumber, "IntegerNumber"},
        {InputContentType::DecimalNumber, "DecimalNumber"},
        {InputContentType::Alphanumeric, "Alphanumeric"}};
};

// A one-line text box. A press on it selects it and starts editing (the platform's text input
// is on while it edits): typed text (Input::inputString) goes in at the caret, replacing the
// selection; Backspace and Delete remove, the arrow keys, Home and End move the caret (Shift
// extends the selection; Backspace, Delete and the arrows repeat while held), Ctrl+A selects all
// and Return ends the edit. Pressing anywhere else ends it too. The text is shown through
// textComponent (mark-up off), with a blinking caret; placeholder shows while the text is empty.
//
// onValueChanged runs on every change of the text, typed or set by code; onEndEdit when an edit
// ends. Positions are characters (code points), not bytes.
class InputField final : public Selectable, public IUpdateSelectedHandler, public IDragHandler {
public:
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.05f;

    InputField()
        : onValueChanged(*this, "onValueChanged", &onValueChangedCalls_),
          onEndEdit(*this, "onEndEdit", &onEndEditCalls_) {}

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Characters the content type refuses, and any beyond characterLimit, are dropped.
    void SetText(std::string value) { Assign(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Assign(std::move(value), false); }

    InputContentType contentType() const { return contentType_; }
    void SetContentType(InputContentType value);
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool isFocused() const { return focused_; }
    // Starts editing with everything selected / ends it (onEndEdit runs).
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return caret_; }
    void SetCaretPosition(int index);
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelection(int anchor, int caret);
    void SelectAll();

    // Runs the edit as if the text had been typed at the caret.
    void Type(std::string_view utf8);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSelectableFields<InputField>(fields);
        fields.Add("textComponent", &InputField::textComponent_)
            .Add("placeholder", &InputField::placeholder_)
            .Add("text", &InputField::text_)
            .Add("contentType", &InputField::contentType_)
            .Add("characterLimit", &InputField::characterLimit_)
            .Add("readOnly", &InputField::readOnly_)
            .Add("caretBlinkRate", &InputField::caretBlinkRate_)
            .Add("caretWidth", &InputField::caretWidth_)
            .Add("caretColor", &InputField::caretColor_)
            .Add("selectionColor", &InputField::selectionColor_)
            .Add("onValueChanged", &InputField::onValueChangedCalls_)
            .Add("onEndEdit", &InputField::onEndEditCalls_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Assign(std::string value, bool notify);
    void Replace(int from, int to, std::u32string_view inserted);
    void Erase(bool forward);
    void MoveCaret(int to, bool extend);
    bool KeyFires(Key key);
    void Refresh();
    int Length() const;
    int CaretFromScreen(Vector2 screen);

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    InputContentType contentType_ = InputContentType::Standard;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    float caretBlinkRate_ = 0.85f;  // blinks per second
    float caretWidth_ = 1.0f;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};

    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    float blinkStart_ = 0.0f;
    std::vector<UiCall> onValueChangedCalls_;
    std::vector<UiCall> onEndEditCalls_;
    Key repeatKey_ = Key::None;
    float repeatAt_ = 0.0f;
};

}  // namespace engine
