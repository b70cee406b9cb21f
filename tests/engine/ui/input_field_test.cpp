/*
 * Edits a text field through simulated keys, text events and clicks, and checks its text, caret,
 * selection and callbacks. The fixture builds the field with its label and placeholder and records
 * both callbacks in lists. Type and Tap push input and step the scene so that it is processed, and
 * Focus has to come first wherever a test wants to type after a click. Positions in the text are
 * counted in characters, not bytes.
 */
#include "engine/ui/InputField.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextInputService.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// A 300 x 40 field at the screen's centre with its label and placeholder, recording its events.
class InputFieldTest : public ::testing::Test {
protected:
    // The field sits on the same object as its box image, which gives the pointer something to
    // hit. The listeners are connected before any test sets a text, so changes made by code are
    // recorded too.
    void SetUp() override {
        Image& box = ui.Add<Image>("Count", Vector2::zero, Vector2(300.0f, 40.0f));
        label = &ui.Add<Text>("Label", Vector2::zero, Vector2(280.0f, 30.0f), &box.transform());
        label->SetFontSize(20);
        hint = &ui.Add<Text>("Hint", Vector2::zero, Vector2(280.0f, 30.0f), &box.transform());
        hint->SetText("enter a number");
        field = &box.gameObject().AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        ui.Step();
    }

    // Sends the whole string as one event followed by one step, so onValueChanged runs once per
    // call and not once per character.
    void Type(const std::string& utf8) {
        ui.input.Push(InputEvent::Text(utf8));
        ui.Step();
    }
    // Press and release go into separate steps, so the key is held for one frame, well short of
    // key repeat.
    void Tap(Key key) {
        ui.input.Push(InputEvent::KeyDown(key));
        ui.Step();
        ui.input.Push(InputEvent::KeyUp(key));
        ui.Step();
    }
    // Clicks the field and then puts the caret at the end, so that tests start from a known
    // position whatever the click did to caret or selection. A failed assertion here leaves only
    // this helper; the calling test goes on.
    void Focus() {
        ui.Click(Vector2::zero);
        ASSERT_TRUE(field->isFocused());
        field->SetCaretPosition(Utf8Length());
    }
    int Utf8Length() const { return static_cast<int>(Utf8Count(field->text())); }
    // Counts characters by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. "é" is
    // the bytes C3 A9: C3 is counted, A9 is not, giving 1.
    static std::size_t Utf8Count(const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    }

    std::vector<std::string> changes;  // before the scene: its teardown ends the edit and reports
    std::vector<std::string> ends;
    UiTestScene ui;
    // These point at components owned by the scene and are set in SetUp, so they are valid only
    // while ui lives.
    Text* label = nullptr;
    Text* hint = nullptr;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, APressStartsEditingWithTheTextInputOnAndTypedTextGoesInAtTheCaret) {
    EXPECT_FALSE(TextInputService::active());
    Focus();
    EXPECT_TRUE(TextInputService::active());
    Type("12");
    Type("3");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(label->text(), "123");
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "123"}));
    EXPECT_FALSE(hint->enabled());

    // The caret goes from 3 to 1, so "9" lands after the "1" and leaves the caret at 2. Backspace
    // then takes the "9" before the caret and Delete the "2" after it, leaving "13".
    Tap(Key::LeftArrow);
    Tap(Key::LeftArrow);
    Type("9");
    EXPECT_EQ(field->text(), "1923");
    EXPECT_EQ(field->caretPosition(), 2);
    Tap(Key::Backspace);
    Tap(Key::Delete);
    EXPECT_EQ(field->text(), "13");
    Tap(Key::Home);
    Type("0");
    Tap(Key::End);
    Type("7");
    EXPECT_EQ(field->text(), "0137");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Focus();
    Type("42");
    Tap(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInputService::active());
    EXPECT_EQ(ends, (std::vector<std::string>{"42"}));
    Type("5");  // not editing any more
    EXPECT_EQ(field->text(), "42");

    Focus();
    // The field reaches only from y = -20 to 20, so this click is outside it. The second edit
    // changed nothing, yet its end is reported as well.
    ui.Click(Vector2(0.0f, 200.0f));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, FocusSelectsAllAndTypingReplacesTheSelection) {
    field->SetText("500");
    // Focus given by code, with no click to place the caret: the whole text is selected, from
    // anchor 0 to caret 3.
    field->ActivateInputField();
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->caretPosition(), 3);
    Type("8");
    EXPECT_EQ(field->text(), "8");
    // Shift extends the selection; Backspace removes it whole.
    field->SetText("12345");
    field->SetCaretPosition(1);
    // Shift is pushed without a step of its own; the first Tap processes it together with the
    // arrow key. Two moves from 1 select positions 1 to 3, the characters "23".
    ui.input.Push(InputEvent::KeyDown(Key::LeftShift));
    Tap(Key::RightArrow);
    Tap(Key::RightArrow);
    ui.input.Push(InputEvent::KeyUp(Key::LeftShift));
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "145");
}

struct ContentCase {
    const char* name;
    InputContentType type;
    // In characters; the cases with 0 show that it means no limit.
    int limit;
    const char* typed;
    const char* expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

// InputFieldTest is already a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class InputContentTest : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputContentTest, KeepsOnlyWhatTheContentTypeAndLimitAllow) {
    const ContentCase& c = GetParam();
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    Focus();
    // Types one byte at a time, so each character is judged against the text accepted so far. This
    // works for ASCII input only, since a longer UTF-8 character would be split.
    for (const char* p = c.typed; *p; ++p)
        Type(std::string(1, *p));
    EXPECT_EQ(field->text(), c.expected);
    // Code is held to the same rules.
    field->SetText(c.typed);
    // SetText gets the unfiltered string in one piece and must arrive at the same result, for
    // example "-12a-3" becoming "-123" without the letter and the second minus.
    EXPECT_EQ(field->text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputContentTest,
    ::testing::Values(ContentCase{"integer", InputContentType::IntegerNumber, 0, "-12a-3", "-123"},
                      ContentCase{"integerLimit", InputContentType::IntegerNumber, 4, "99999", "9999"},
                      ContentCase{"decimal", InputContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
                      ContentCase{"alphanumeric", InputContentType::Alphanumeric, 0, "a b_9!", "ab9"},
                      ContentCase{"standard", InputContentType::Standard, 0, "a\tb c", "ab c"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputFieldTest, AMinusSignOnlyLeadsAnInteger) {
    field->SetContentType(InputContentType::IntegerNumber);
    field->SetText("12");
    Focus();
    field->SetCaretPosition(0);
    Type("-");
    EXPECT_EQ(field->text(), "-12");
    // The caret is at the front again, but a minus is already there, so being first is not enough
    // for a second one to be accepted.
    field->SetCaretPosition(0);
    Type("-");
    EXPECT_EQ(field->text(), "-12");
}

TEST_F(InputFieldTest, CodeChangesRunOnValueChangedAndEditsWorkByCharacter) {
    field->SetText("日本");
    EXPECT_EQ(changes, (std::vector<std::string>{"日本"}));
    field->SetTextWithoutNotify("日本語");
    EXPECT_EQ(changes.size(), 1u);
    Focus();
    // Three characters, although the text is nine bytes long. Backspace then removes one whole
    // character, three bytes, and leaves valid UTF-8.
    EXPECT_EQ(field->caretPosition(), 3);
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "日本");
    Type("é");
    EXPECT_EQ(field->text(), "日本é");
}

TEST_F(InputFieldTest, HeldKeysRepeatAfterADelay) {
    field->SetText("abcdefghij");
    Focus();
    ui.input.Push(InputEvent::KeyDown(Key::Backspace));
    // The first deletion comes at once with the press; the delay applies to the repeats.
    ui.Step();
    EXPECT_EQ(field->text(), "abcdefghi");
    // Steps of 1/30 s: 14 of them are about 0.47 s, and the four below bring the total to 0.6 s.
    ui.Step(14);  // under the repeat delay of 0.5 s
    EXPECT_EQ(field->text(), "abcdefghi");
    ui.Step(4);  // past it: one character per repeat interval (one per frame at 30 fps)
    EXPECT_LT(field->text().size(), 9u);
    const std::size_t left = field->text().size();
    ui.input.Push(InputEvent::KeyUp(Key::Backspace));
    // The release takes effect in the first of these steps, before another repeat can remove a
    // character.
    ui.Step(5);
    EXPECT_EQ(field->text().size(), left);
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
    field->SetInteractable(false);
    ui.Click(Vector2::zero);
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->SetReadOnly(true);
    // Read-only stops the user and not the program: the field accepts this text and can be
    // focused, but typing and Backspace leave it alone.
    field->SetText("7");
    Focus();
    Type("8");
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "7");
}

TEST_F(InputFieldTest, TheLabelShowsABlinkingCaretOnlyWhileEditing) {
    field->SetText("12");
    EXPECT_FALSE(label->editDecoration().has_value());
    Focus();
    int visible = 0, hidden = 0;
    // Sixty frames are two seconds. Requiring more than 20 frames of each kind checks that the
    // caret really alternates without fixing the blink rate; the caret position must hold even in
    // the hidden frames.
    for (int i = 0; i < 60; ++i) {
        ui.Step();
        ASSERT_TRUE(label->editDecoration().has_value());
        EXPECT_EQ(label->editDecoration()->caret, 2);
        (label->editDecoration()->caretVisible ? visible : hidden)++;
    }
    EXPECT_GT(visible, 20);
    EXPECT_GT(hidden, 20);
    Tap(Key::Return);
    EXPECT_FALSE(label->editDecoration().has_value());
}

}  // namespace
}  // namespace engine
